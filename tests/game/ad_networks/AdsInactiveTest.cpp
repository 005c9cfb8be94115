// The adapters of networks with no live integration: every load fails at
// once, every show answers false (keeping its second-show flag), nothing is
// loaded; the plain AdMob and the MAX adapters build their placements.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ad_networks/AdsInactive.h"
#include "ads/AD_State.h"
#include "ads/AdsHelper.h"
#include "tests/support/Sandbox.h"

namespace {

using zentrik::sdk::AD_State;
using zentrik::sdk::AdsBase;
using States = std::vector<AD_State>;

class AdsInactiveTest : public SandboxTest {
protected:
    // Sets the type and, if one is given, the facade before EndBuild, so both are in place by the
    // adapter's first frame. Without a facade, advhelper is left as the component itself set it.
    // The step at the end means a test receives an adapter that has already lived through one
    // frame.
    template <typename T>
    T* Make(zentrik::sdk::AdsHelper* facade = nullptr, int type = 0) {
        engine_.BeginBuild();
        auto* adapter = engine::GameObject::Create("Adapter")->AddComponent<T>();
        adapter->adsType = type;
        if (facade) adapter->advhelper = facade;
        engine_.EndBuild();
        engine_.Step();
        return adapter;
    }
    // Runs a build of its own, so it has to be called before Make, not inside it, when an adapter
    // needs the facade.
    zentrik::sdk::AdsHelper* Facade() {
        engine_.BeginBuild();
        auto* facade = engine::GameObject::Create("AdsHelper")->AddComponent<zentrik::sdk::AdsHelper>();
        engine_.EndBuild();
        engine_.Step();
        return facade;
    }
    zentrik::sdk::AdCallBack Note() {
        return [this](AD_State s) { states.push_back(s); };
    }
    States states;
};

TEST_F(AdsInactiveTest, EveryLoadFailsAtOnceAndEveryShowAnswersFalse) {
    const std::vector<std::pair<AdsBase*, std::string>> adapters{
        {Make<zentrik::sdk::AdsAdmob>(), "adsmob"},
        {Make<zentrik::sdk::AdsIron>(), "iron"},
        {Make<zentrik::sdk::AdsMaxMy>(), "adsmaxMy"},
        {Make<zentrik::sdk::AdsToponMe>(), "topon"}};
    for (const auto& [adapter, name] : adapters) {
        SCOPED_TRACE(name);
        EXPECT_EQ(adapter->getname(), name);
        EXPECT_FALSE(adapter->isEnable);
        // The list is shared by all adapters in the loop, so it is emptied to keep one adapter's
        // failures from counting for the next.
        states.clear();
        adapter->loadFull("full_win", Note());
        adapter->loadGift("gift_x2", Note());
        adapter->loadBanner("bn_home", Note());
        // No frame runs between the loads and this check, so each callback must have been called
        // inside its load call.
        EXPECT_EQ(states, (States{AD_State::AD_LOAD_FAIL, AD_State::AD_LOAD_FAIL, AD_State::AD_LOAD_FAIL}));
        // Starting from false shows that the flag comes from the true passed to showFull, even
        // though that show is refused.
        adapter->isFull2 = false;
        EXPECT_FALSE(adapter->showFull("full_win", 0.0f, true, Note()));
        EXPECT_TRUE(adapter->isFull2);
        EXPECT_FALSE(adapter->showGift("gift_x2", 0.0f, Note()));
        EXPECT_EQ(adapter->getFullLoaded("full_win"), 0);
        EXPECT_EQ(adapter->getGiftLoaded("gift_x2"), 0);
        // A pending load hears that it failed, once.
        zentrik::sdk::AdPlacementFull pending;
        pending.cbLoad = Note();
        states.clear();
        // The second call on the same placement must stay silent: the first one has used up the
        // pending callback, so one failure is recorded and not two.
        adapter->tryLoadFull(pending);
        adapter->tryLoadFull(pending);
        EXPECT_EQ(states, States{AD_State::AD_LOAD_FAIL});
    }
}

TEST_F(AdsInactiveTest, TheMaxAdapterBuildsItsPlacementsOncePerProcess) {
    auto* first = Make<zentrik::sdk::AdsMaxMy>();
    // The ids are set before InitAds because the placements are built from them there; until then
    // the network name is empty as well.
    first->nativeId = "max-open-unit";
    first->nativeFullId = "max-ntfull-unit";
    EXPECT_EQ(first->getFullNetName(), "");
    first->InitAds();
    EXPECT_EQ(first->getFullNetName(), "max");
    ASSERT_NE(first->dicPLOpenAd.find("openad_default"), nullptr);
    EXPECT_TRUE(first->dicPLOpenAd.find("openad_default")->adECPM.isContain("max-open-unit"));
    EXPECT_EQ(first->getOpenAdLoaded("openad_default"), 0);
    // Changing the id and initialising again must not rebuild anything, so the placement still
    // holds the unit from the first call.
    first->nativeFullId = "max-other-unit";
    first->InitAds();
    EXPECT_TRUE(first->dicPLNtFull.find("full_default")->adECPM.isContain("max-ntfull-unit")) << "unchanged";
    auto* second = Make<zentrik::sdk::AdsMaxMy>();
    // A fresh adapter gets no placements either, which shows that the guard is shared between
    // instances and not kept in each one.
    second->InitAds();
    EXPECT_TRUE(second->dicPLNtFull.empty());
    // Its banner load tells a pending caller and keeps the callback.
    zentrik::sdk::AdPlacementBanner banner;
    banner.cbLoad = Note();
    first->tryLoadBanner(banner);
    EXPECT_EQ(states, States{AD_State::AD_LOAD_FAIL});
    // Unlike the interstitial path, where a repeated call stays silent, the banner path leaves the
    // callback set after calling it.
    EXPECT_TRUE(static_cast<bool>(banner.cbLoad));
    EXPECT_FALSE(first->showBanner("bn_home", 0, 320, 50, Note(), 0.0f));
    EXPECT_EQ(states, States{AD_State::AD_LOAD_FAIL}) << "its banner show answers no callback";
}

TEST_F(AdsInactiveTest, ThePlainAdmobAdapterBuildsFromTheConfigurationWithItsBuiltInEntriesLast) {
    zentrik::sdk::AdsHelper* facade = Facade();
    facade->currConfig.adCfPlacementBanner.clear();
    // Entries are separated by '#' and their fields by ','. The second entry has "x" where the
    // others have a number, so reading stops there: "full_win" is already built and stays, but the
    // built-in "full_default", which would come after the entries, is never added.
    facade->currConfig.adCfPlacementFull = "full_win,-1,ca-app-pub-9/1#full_bad,x,ca-app-pub-9/2";
    facade->currConfig.adCfPlacementGift = "gift_default,0,ca-app-pub-9/3";
    auto* admob = Make<zentrik::sdk::AdsAdmob>(facade, 0);
    admob->InitAds();
    EXPECT_TRUE(admob->dicPLBanner.empty()) << "no banner entries, not even the built-in one";
    ASSERT_NE(admob->dicPLFull.find("full_win"), nullptr);
    EXPECT_EQ(admob->dicPLFull.find("full_default"), nullptr) << "a broken entry ends the interstitial set-up";
    const auto* gift = admob->dicPLGift.find("gift_default");
    ASSERT_NE(gift, nullptr);
    // The configured id and the built-in one end up in the same placement, since both belong to
    // "gift_default"; their order decides which one is tried last.
    EXPECT_TRUE(gift->adECPM.isContain("ca-app-pub-9/3"));
    EXPECT_EQ(gift->adECPM.list.back().adsId, "ca-app-pub-2718281828459045/1000000103") << "the built-in id last";
    EXPECT_EQ(admob->getGiftNetName(), "admob");

    facade->currConfig.adCfPlacementBanner = "bn_home,-1,ca-app-pub-9/4";
    // This adapter may be initialised repeatedly, and each call reads the configuration again.
    // With one banner entry present, the built-in "bn_default" now joins it.
    admob->InitAds();
    EXPECT_NE(admob->dicPLBanner.find("bn_home"), nullptr);
    EXPECT_NE(admob->dicPLBanner.find("bn_default"), nullptr);
    // A banner loading under the facade's remembered name is left alone.
    admob->dicPLBanner.find("bn_home")->isLoading = true;
    facade->memPlacementBn = "bn_home";
    facade->currConfig.adCfPlacementBanner.clear();
    admob->InitAds();
    EXPECT_TRUE(admob->waitReinitBanner);
    EXPECT_NE(admob->dicPLBanner.find("bn_home"), nullptr);

    // Under another network id its banners come from its own ids.
    auto* other = Make<zentrik::sdk::AdsAdmob>(facade, 2);
    // The banner configuration is still empty at this point, so the placement found below can only
    // have come from bannerId.
    other->bannerId = "banner-unit-1";
    other->InitAds();
    ASSERT_NE(other->dicPLBanner.find("full_default"), nullptr);
    EXPECT_TRUE(other->dicPLBanner.find("full_default")->adECPM.isContain("banner-unit-1"));
}

} // namespace
