// The myTarget and Yandex adapters over their bridges and the plugin's
// simulated objects: placements from the configuration's floor steps, the
// walk down a waterfall, the sequences a caller's callbacks see, the twins'
// one difference in what "loaded" means during a show, and a configuration
// applied during a load.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "ad_networks/AdsMyTarget.h"
#include "ad_networks/AdsMyYandex.h"
#include "ads/AD_State.h"
#include "ads/AdsHelper.h"
#include "platform/android/SimulatedAdObject.h"
#include "plugin_bridge/AdsMyTargetBridge.h"
#include "plugin_bridge/AdsMyYandexBridge.h"
#include "tests/game/plugin_bridge/PluginBridgeWorld.h"

namespace {

using platform::ads::SimulatedAdNetwork;
using platform::android::SimulatedAdObject;
using zentrik::sdk::AD_State;
using zentrik::sdk::AdsMyTarget;
using zentrik::sdk::AdsMyYandex;
using States = std::vector<AD_State>;
using Ids = std::vector<std::string>;

// What differs between the twins, for the tests.
template <typename A>
struct Twin;
// Twin collects what differs between the adapters, so that one test body serves both. The primary
// template is only declared, so an adapter without a specialisation fails to compile. The step
// accessors return references, which lets a test write the right configuration field as well as
// read it.
template <>
struct Twin<AdsMyTarget> {
    using Bridge = zentrik::sdk::AdsMyTargetBridge;
    static SimulatedAdObject& Plugin(platform::android::AndroidSimulation& d) { return d.adsMyTarget(); }
    static std::string& FullSteps(zentrik::sdk::ObjectAdsCf& cf) { return cf.mytargetStepFloorECPMFull; }
    static std::string& GiftSteps(zentrik::sdk::ObjectAdsCf& cf) { return cf.mytargetStepFloorECPMGift; }
    static std::string& BannerSteps(zentrik::sdk::ObjectAdsCf& cf) { return cf.mytargetStepFloorECPMBanner; }
    static constexpr const char* kDefaultFull = zentrik::sdk::ObjectAdsCf::kDefaultMytargetFull;
    // What getFullLoaded is expected to say while the interstitial is on screen: this adapter
    // still answers 1, its twin 0.
    static constexpr bool kLoadedWhileShown = true;
};
template <>
struct Twin<AdsMyYandex> {
    using Bridge = zentrik::sdk::AdsMyYandexBridge;
    static SimulatedAdObject& Plugin(platform::android::AndroidSimulation& d) { return d.adsMyYandex(); }
    static std::string& FullSteps(zentrik::sdk::ObjectAdsCf& cf) { return cf.yandexStepFloorECPMFull; }
    static std::string& GiftSteps(zentrik::sdk::ObjectAdsCf& cf) { return cf.yandexStepFloorECPMGift; }
    static std::string& BannerSteps(zentrik::sdk::ObjectAdsCf& cf) { return cf.yandexStepFloorECPMBanner; }
    static constexpr const char* kDefaultFull = zentrik::sdk::ObjectAdsCf::kDefaultYandexFull;
    static constexpr bool kLoadedWhileShown = false;
};

// The adapter with the passes over a waterfall the scene may set.
template <typename A>
class Tried : public A {
public:
    // The this-> is required: the base class depends on the template parameter, so a plain
    // toTryLoad would not be looked up in it.
    void SetTries(int tries) { this->toTryLoad = tries; }
};

template <typename A>
class AdsMyTargetPluginTest : public plugin_bridge_world::PluginBridgeWorld {
protected:
    using T = Twin<A>;

    // The facade, the bridge and the adapter; then the facade applies a
    // configuration with the given floor steps.
    void Start(const std::string& full, const std::string& gift = "gift-unit-1",
               const std::string& banner = "bn-unit-1;bn-unit-2") {
        engine_.BeginBuild();
        facade = engine::GameObject::Create("AdsHelper")->template AddComponent<zentrik::sdk::AdsHelper>();
        engine::GameObject::Create("Bridge")->template AddComponent<typename T::Bridge>();
        adapter = engine::GameObject::Create("Adapter")->template AddComponent<Tried<A>>();
        // The facade is linked before EndBuild, so the adapter has it from its first frame.
        adapter->advhelper = facade;
        adapter->adsType = std::is_same_v<A, AdsMyYandex> ? 9 : 8;
        engine_.EndBuild();
        engine_.Step();
        // The order matters. InitAds comes first, then the steps are written, and only the three
        // init calls below turn them into placements; a change to the steps without such a call
        // would leave the former placements in use.
        adapter->InitAds();
        // The facade applies an ad configuration with these floor steps.
        T::FullSteps(facade->currConfig) = full;
        T::GiftSteps(facade->currConfig) = gift;
        T::BannerSteps(facade->currConfig) = banner;
        adapter->initBanner();
        adapter->initFull();
        adapter->initGift();
    }

    SimulatedAdObject& Plugin() { return T::Plugin(device); }
    SimulatedAdNetwork& Network() { return Plugin().network(); }

    // Each round is 0.1 s of device time, so 0.3 means three rounds. The plugin is settled on both
    // sides of the clock's advance and again between the two frames, so a request made in the
    // first frame can be answered and heard in the second without more time passing.
    void PassSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i) {
            Plugin().Settle();
            clock.Advance(100);
            Plugin().Settle();
            engine_.Step();
            Plugin().Settle();
            engine_.Step();
        }
    }

    zentrik::sdk::AdCallBack Note() {
        // The callback refers to the fixture and not to the adapter, so it can still record a call
        // made after the adapter has been destroyed.
        return [this](AD_State s) { states.push_back(s); };
    }

    zentrik::sdk::AdsHelper* facade = nullptr;
    Tried<A>* adapter = nullptr;
    States states;
};

using Adapters = ::testing::Types<AdsMyTarget, AdsMyYandex>;
// Every test below runs once per adapter. Because the fixture is a template, its members are
// reached through this-> and its types through TestFixture.
TYPED_TEST_SUITE(AdsMyTargetPluginTest, Adapters);

TYPED_TEST(AdsMyTargetPluginTest, PlacementsComeFromTheFloorStepsOrTheBuiltInIds) {
    // Too short: the built-in id, kept in the configuration. "abc" stays and
    // names no id, so its load fails at once without a request.
    this->Start("x", "abc");
    EXPECT_TRUE(this->adapter->isInit());
    // "x" was written to the configuration by Start, so finding the built-in id there shows that
    // initFull replaces a value that is too short in the configuration itself and not just in its
    // own placement.
    EXPECT_EQ(TestFixture::T::FullSteps(this->facade->currConfig), TestFixture::T::kDefaultFull);
    ASSERT_NE(this->adapter->dicPLFull.find("full_default"), nullptr);
    EXPECT_EQ(this->adapter->dicPLFull.find("full_default")->adECPM.list.size(), 1u);
    const std::string word = std::is_same_v<TypeParam, AdsMyYandex> ? "yandex" : "mytarget";
    EXPECT_EQ(this->adapter->fullAdNetwork, word);
    this->adapter->loadGift("gift_x2", this->Note());
    // No time has passed since loadGift, so the failure is delivered inside the call, and the
    // empty request list below shows that the plugin was not asked.
    EXPECT_EQ(this->states, States{AD_State::AD_LOAD_FAIL});
    EXPECT_TRUE(this->Network().UnitsAsked("load", "gift").empty());
    // InitAds and the three init calls have all run, yet the plugin is initialised a single time.
    EXPECT_EQ(this->Plugin().java().CallsOf("Initialize").size(), 1u);
}

TYPED_TEST(AdsMyTargetPluginTest, AFailingWaterfallIsWalkedAndItsLastIdAskedAgainASecondLater) {
    this->Start("full-unit-1;full-unit-2");
    this->Network().SetFormatScript("full", {.fill = false, .loadSeconds = 0.1f});
    // Two passes over two ids do not make four requests. The first pass asks both; the second asks
    // only the last id again, about a second later, which makes three.
    this->adapter->SetTries(2);
    this->adapter->loadFull("full_win", this->Note());
    this->PassSeconds(0.5f);
    EXPECT_EQ(this->Network().UnitsAsked("load", "full"), (Ids{"full-unit-1", "full-unit-2"}));
    // Both ids have failed by now, but the caller hears nothing while another pass is due.
    EXPECT_TRUE(this->states.empty());
    this->PassSeconds(1.0f);
    EXPECT_EQ(this->Network().UnitsAsked("load", "full"), (Ids{"full-unit-1", "full-unit-2", "full-unit-2"}));
    // By 3 s in total the repeated request has failed too and no pass is left, so the caller gets
    // its single failure.
    this->PassSeconds(1.5f);
    EXPECT_EQ(this->states, States{AD_State::AD_LOAD_FAIL}) << "once, after the last pass";
    EXPECT_EQ(this->adapter->fullidLoad, "full-unit-2");
}

TYPED_TEST(AdsMyTargetPluginTest, AnInterstitialLoadsShowsAndClosesAndTheTwinsDifferOnlyInItsLoadedFlag) {
    this->Start("full-unit-1");
    this->Network().SetFormatScript("full", {.loadSeconds = 0.1f, .showSeconds = 1.0f, .closedByScript = true});
    this->adapter->loadFull("full_lose", this->Note());
    this->PassSeconds(0.3f);
    EXPECT_EQ(this->states, States{AD_State::AD_LOAD_OK});
    EXPECT_EQ(this->adapter->getFullLoaded("full_lose"), 1);
    this->states.clear();
    EXPECT_TRUE(this->adapter->showFull("full_lose", 0.0f, false, this->Note()));
    // Checked straight after showFull, before any frame, so it catches the state at the start of
    // the show, where the twins differ.
    EXPECT_EQ(this->adapter->getFullLoaded("full_lose"), TestFixture::T::kLoadedWhileShown ? 1 : 0);
    this->PassSeconds(0.3f);
    EXPECT_EQ(this->states, States{AD_State::AD_SHOW});
    // The waits since the show add up to 1.5 s, past the scripted 1 s, so the close arrives in
    // this stretch.
    this->PassSeconds(1.2f);
    EXPECT_EQ(this->states, (States{AD_State::AD_SHOW, AD_State::AD_CLOSE}));
    EXPECT_EQ(this->adapter->getFullLoaded("full_lose"), 0);
    // The ad was requested as "full_lose" but lives in the "full_default" placement, the one built
    // from the floor steps; showPl keeps the name the caller used.
    EXPECT_EQ(this->adapter->dicPLFull.find("full_default")->showPl(), "full_lose");
}

TYPED_TEST(AdsMyTargetPluginTest, ARewardedAdRewardsOnlyWhenEarnedAndAFailedShowSaysSo) {
    this->Start("full-unit-1");
    // The earned round comes first on purpose of order: both rounds use one adapter, so a reward
    // mark left over from it would turn the second round's expected failure into a reward.
    for (const bool earned : {true, false}) {
        SCOPED_TRACE(earned);
        this->Network().SetFormatScript(
            "gift", {.loadSeconds = 0.1f, .reward = earned, .showSeconds = 1.0f, .closedByScript = true});
        this->adapter->loadGift("gift_x2", this->Note());
        this->PassSeconds(0.3f);
        ASSERT_EQ(this->adapter->getGiftLoaded("gift_x2"), 1);
        // Drops the load's report, so the comparison below covers only what the show produces.
        this->states.clear();
        EXPECT_TRUE(this->adapter->showGift("gift_x2", 0.0f, this->Note()));
        this->PassSeconds(1.6f);
        // The reward result arrives between the show and the close, whether or not the reward was
        // earned.
        EXPECT_EQ(this->states, (States{AD_State::AD_SHOW, earned ? AD_State::AD_REWARD_OK : AD_State::AD_REWARD_FAIL,
                                        AD_State::AD_CLOSE}));
        EXPECT_FALSE(this->adapter->isRewardCom);
    }
    this->Network().SetFormatScript("gift", {.loadSeconds = 0.1f, .showFails = true});
    this->adapter->loadGift("gift_x2", this->Note());
    this->PassSeconds(0.3f);
    ASSERT_EQ(this->adapter->getGiftLoaded("gift_x2"), 1);
    this->states.clear();
    // The show is accepted and returns true; the failure follows through the callback. A caller
    // waiting for a reward is told first that there is none and then that the show failed, with no
    // AD_SHOW before.
    EXPECT_TRUE(this->adapter->showGift("gift_x2", 0.0f, this->Note()));
    this->PassSeconds(0.5f);
    EXPECT_EQ(this->states, (States{AD_State::AD_REWARD_FAIL, AD_State::AD_SHOW_FAIL}));
}

TYPED_TEST(AdsMyTargetPluginTest, ABannerWalksItsStepsAndShowsALoadedIdAgainWithoutALoad) {
    this->Start("full-unit-1");
    // The scripts are set per unit here, so the first id fails and the second fills, which forces
    // one step down the waterfall.
    this->Network().SetScript("banner", "bn-unit-1", {.fill = false, .loadSeconds = 0.1f});
    this->Network().SetScript("banner", "bn-unit-2", {.loadSeconds = 0.1f});
    EXPECT_FALSE(this->adapter->showBanner("bn_home", 1, 320, 100, this->Note(), 0.5f));
    // A show during the load moves the banner that is coming.
    EXPECT_FALSE(this->adapter->showBanner("bn_home", 0, 300, 100, this->Note(), 0.0f));
    // The second show is passed on as a change of position and not as a new load. The request list
    // below confirms it, with each id asked once.
    EXPECT_EQ(this->Plugin().java().CallsOf("setBannerPos").size(), 1u);
    this->PassSeconds(0.5f);
    // Two shows were made, each with a callback, but the load they share is reported once.
    EXPECT_EQ(this->states, States{AD_State::AD_LOAD_OK});
    EXPECT_EQ(this->Network().UnitsAsked("load", "banner"), (Ids{"bn-unit-1", "bn-unit-2"}));
    EXPECT_EQ(this->adapter->bnidLoad, "bn-unit-2");

    this->adapter->hideBanner();
    this->states.clear();
    EXPECT_TRUE(this->adapter->showBanner("bn_home", 1, 320, 100, this->Note(), 0.0f));
    // Read before any frame runs: with a banner already loaded, showBanner returns true and
    // reports AD_SHOW within the call.
    EXPECT_EQ(this->states, States{AD_State::AD_SHOW});
    this->PassSeconds(0.3f);
    const auto shows = this->Plugin().java().CallsOf("showBanner");
    // Three plugin calls in all: two for the walk over the two ids and one for showing the loaded
    // banner again. The show made during the load added none, as it only moved the banner.
    ASSERT_EQ(shows.size(), 3u);
    EXPECT_EQ(shows.back().args.at(0).AsString(), "bn-unit-2") << "the id that loaded, shown directly";
}

TYPED_TEST(AdsMyTargetPluginTest, AConfigurationAppliedDuringALoadTellsItsCallerTheLoadFailed) {
    this->Start("full-unit-1");
    // The load takes a full second, so the new configuration below arrives while the request is
    // still open.
    this->Network().SetFormatScript("full", {.loadSeconds = 1.0f});
    this->adapter->loadFull("full_win", this->Note());
    TestFixture::T::FullSteps(this->facade->currConfig) = "full-unit-9";
    this->adapter->initFull();
    this->PassSeconds(0.2f);
    // Only 0.2 s have passed, well before the network's answer is due, so this failure comes from
    // the rebuild and not from the plugin.
    EXPECT_EQ(this->states, States{AD_State::AD_LOAD_FAIL});
    // The late answer lands on the new placement without a second answer.
    this->PassSeconds(1.2f);
    EXPECT_EQ(this->states, States{AD_State::AD_LOAD_FAIL});
    // At 1.4 s in total the old request has been answered. The ad counts as loaded on the rebuilt
    // placement, while the former caller, already told of the failure, hears nothing further.
    EXPECT_EQ(this->adapter->getFullLoaded("full_win"), 1);
}

TYPED_TEST(AdsMyTargetPluginTest, ADestroyedAdapterHearsNothingMore) {
    this->Start("full-unit-1");
    this->Network().SetFormatScript("full", {.loadSeconds = 0.5f});
    this->adapter->loadFull("full_win", this->Note());
    engine::GameObject::Destroy(this->adapter->gameObject());
    // This frame lets the destruction take effect long before the scripted 0.5 s are over, so the
    // plugin's answer comes when the adapter is gone.
    this->engine_.Step();
    this->PassSeconds(1.0f);
    EXPECT_TRUE(this->states.empty());
}

} // namespace
