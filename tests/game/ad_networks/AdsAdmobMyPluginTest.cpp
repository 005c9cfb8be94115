// The AdMob adapter's full-screen formats over the AdMob bridge and the
// plugin's simulated AdMob object: the walk down a waterfall with its 1-s
// retries of the last id, the sequences a caller's callbacks see, and the
// loads that cannot be sent.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ad_networks/AdsAdmobMy.h"
#include "ad_networks/AdsAdmobMyLow.h"
#include "engine/prefs/PlayerPrefs.h"
#include "plugin_bridge/AdsAdmobMyLowBridge.h"
#include "ads/AD_State.h"
#include "platform/android/SimulatedAdObject.h"
#include "plugin_bridge/AdsAdmobMyBridge.h"
#include "tests/game/plugin_bridge/PluginBridgeWorld.h"

namespace {

using platform::ads::SimulatedAdNetwork;
using platform::android::SimulatedAdObject;
using zentrik::sdk::AD_State;
using States = std::vector<AD_State>;

// All three carry the prefix the adapter asks for, and they differ at the end so that the order of
// requests can be read from the network's record.
constexpr const char* kId1 = "ca-app-pub-1/1";
constexpr const char* kId2 = "ca-app-pub-1/2";
constexpr const char* kId3 = "ca-app-pub-1/3";

// The adapter with its placements given as the ad configuration gives them.
class ConfiguredAdmob : public zentrik::sdk::AdsAdmobMy {
public:
    // An entry is a name, a number and a list of ids split by semicolons, such as
    // "full_win,-1,id1;id2". The flag puts it in the table of rewarded ads instead of the
    // full-screen one.
    void Entry(const std::string& entry, bool gift = false) {
        if (gift)
            addAdPlacement(dicPLGift, entry, true);
        else
            addAdPlacement(dicPLFull, entry, true);
    }
    // Sets how often the last id is asked for: 1 means no retry, 2 one retry, and 0 sends no
    // request at all.
    void SetTries(int tries) { toTryLoad = tries; }
};

// Sets up the bridge and the adapter and initialises it, but adds no placements, so a test gives
// its own entries first. Answers to loads and shows go to the same list in the order they arrive,
// and tests clear it when they want to look at one phase alone.
class AdsAdmobMyPluginTest : public plugin_bridge_world::PluginBridgeWorld {
protected:
    AdsAdmobMyPluginTest() {
        engine_.BeginBuild();
        engine::GameObject::Create("AdsAdmobMyBridge")->AddComponent<zentrik::sdk::AdsAdmobMyBridge>();
        admob = engine::GameObject::Create("AdsAdmobMy")->AddComponent<ConfiguredAdmob>();
        engine_.EndBuild();
        // A frame passes after the build, so the bridge and the adapter are running before the ads
        // are initialised.
        engine_.Step();
        admob->InitAds();
    }

    SimulatedAdObject& Plugin() { return device.adsAdmobMy(); }
    SimulatedAdNetwork& Network() { return Plugin().network(); }

    // Time passes on the device; the plugin's due answers and the queue run.
    void Pass(std::int64_t ms) {
        // Answers already due go out before the clock moves, then those that the new time makes
        // due. The second settle and step let a request sent during the first step, such as the
        // next id after a failure, reach the plugin within the same call.
        Plugin().Settle();
        clock.Advance(ms);
        Plugin().Settle();
        engine_.Step();
        Plugin().Settle();
        engine_.Step();
    }
    void PassSeconds(float seconds) {
        // Goes in steps of 100 ms, so timers that follow from each other run in turn instead of in
        // one jump. Parts of a second below a tenth are cut off.
        for (int i = 0; i < static_cast<int>(seconds * 10.0f); ++i) Pass(100);
    }

    zentrik::sdk::AdCallBack Note() {
        return [this](AD_State s) { states.push_back(s); };
    }

    ConfiguredAdmob* admob = nullptr;
    States states;
};

TEST_F(AdsAdmobMyPluginTest, AFailingWaterfallIsWalkedAtOnceAndItsLastIdRetriedEverySecond) {
    struct Case {
        int tries;
        std::vector<std::string> asked;
    };
    for (const Case& c : {Case{1, {kId1, kId2, kId3}}, Case{2, {kId1, kId2, kId3, kId3}}, Case{0, {}}}) {
        SCOPED_TRACE(c.tries);
        // Clears the record of requests, so each case counts just its own.
        Network().Reset();
        states.clear();
        Network().SetFormatScript("full", {.fill = false, .loadSeconds = 0.1f});
        admob->dicPLFull.clear();
        admob->Entry(std::string("full_win,-1,") + kId1 + ";" + kId2 + ";" + kId3);
        admob->SetTries(c.tries);
        admob->loadFull("full_win", Note());
        // With no tries the failure arrives inside loadFull, before any time has passed.
        if (c.tries == 0) {
            EXPECT_EQ(states, States{AD_State::AD_LOAD_FAIL}) << "no request at all";
            EXPECT_TRUE(Network().UnitsAsked("load", "full").empty());
            continue;
        }
        // Each id as soon as the one before failed.
        PassSeconds(0.3f);
        // Three failures of 0.1 s each fit in the 0.3 s, so there is no wait between different
        // ids.
        EXPECT_EQ(Network().UnitsAsked("load", "full"), (std::vector<std::string>{kId1, kId2, kId3}));
        EXPECT_TRUE(states.empty());
        // Now at 1.1 s. The last id failed at about 0.3 s, so the next step is due at about 1.3 s.
        PassSeconds(0.8f);
        EXPECT_TRUE(states.empty()) << "the end waits a second after the last failure";
        // One try waits 0.4 s more, to 1.5 s, past the end at about 1.3 s. Two tries wait 1.8 s,
        // to 2.9 s: the retry goes out at about 1.3 s, fails at 1.4 s, and the end follows at
        // about 2.4 s.
        PassSeconds(0.4f * static_cast<float>(c.tries) + 1.0f * static_cast<float>(c.tries - 1));
        EXPECT_EQ(states, States{AD_State::AD_LOAD_FAIL});
        // Long enough for a further retry or a second callback to show itself.
        PassSeconds(3.0f);
        EXPECT_EQ(Network().UnitsAsked("load", "full"), c.asked);
        EXPECT_EQ(states, States{AD_State::AD_LOAD_FAIL}) << "once";
    }
}

TEST_F(AdsAdmobMyPluginTest, ALoadWithNoAdMobIdToAskForFailsAtOnce) {
    // An id without the AdMob prefix, and a waterfall left without ids.
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty);
        admob->dicPLFull.clear();
        states.clear();
        admob->Entry("full_win,-1,zentrik-unit-1");
        zentrik::sdk::AdPlacementFull* pl = admob->dicPLFull.find("full_win");
        ASSERT_NE(pl, nullptr);
        // The placement is still in the table but has nothing to ask for, unlike the case further
        // down where the table itself is empty.
        if (empty) pl->adECPM.list.clear();
        admob->loadFull("full_win", Note());
        EXPECT_EQ(states, States{AD_State::AD_LOAD_FAIL});
        // The flag must be down again, because a load on a busy placement is not answered.
        EXPECT_FALSE(pl->isLoading);
    }
    EXPECT_TRUE(Network().UnitsAsked("load", "full").empty());
    // No placement at all.
    admob->dicPLFull.clear();
    states.clear();
    admob->loadFull("full_win", Note());
    EXPECT_EQ(states, States{AD_State::AD_LOAD_FAIL});
}

TEST_F(AdsAdmobMyPluginTest, NewIdsRestartTheWalkAtTheFirstIdOnce) {
    Network().SetFormatScript("full", {.fill = false, .loadSeconds = 0.1f});
    admob->Entry(std::string("full_win,-1,") + kId1 + ";" + kId2 + ";" + kId3);
    admob->loadFull("full_win", Note());
    admob->fullisnew = true;  // the remote check found new ids meanwhile
    PassSeconds(0.6f);
    // The first id was already asked when the flag was set. Its failure leads back to the first id
    // instead of the second, and the next failure goes on as usual. Four requests take about 0.4
    // s, and 0.6 s is too short for a retry of the last id.
    EXPECT_EQ(Network().UnitsAsked("load", "full"), (std::vector<std::string>{kId1, kId1, kId2, kId3}));
}

TEST_F(AdsAdmobMyPluginTest, AnInterstitialLoadsShowsUnderItsOwnNameAndCloses) {
    Network().SetFormatScript("full", {.loadSeconds = 0.1f, .showSeconds = 1.0f, .closedByScript = true});
    // A name the table lacks is served by "full_default".
    admob->Entry(std::string("full_default,-1,") + kId1);
    admob->loadFull("full_lose", Note());
    admob->loadFull("full_lose", Note());  // busy: never answered
    PassSeconds(0.2f);
    // One answer for two calls: the second load came while the first was running and its callback
    // hears nothing.
    EXPECT_EQ(states, States{AD_State::AD_LOAD_OK});
    EXPECT_EQ(admob->getFullLoaded("full_lose"), 1);
    states.clear();
    // True means that the show was accepted. AD_SHOW comes later through the callback, once time
    // has passed.
    EXPECT_TRUE(admob->showFull("full_lose", 0.0f, false, Note()));
    EXPECT_FALSE(admob->showFull("full_lose", 0.0f, false, Note())) << "already on screen";
    PassSeconds(0.2f);
    // A single AD_SHOW, so the refused second call adds nothing to the list.
    EXPECT_EQ(states, States{AD_State::AD_SHOW});
    PassSeconds(1.2f);
    EXPECT_EQ(states, (States{AD_State::AD_SHOW, AD_State::AD_CLOSE}));
    // The close used up the ad, so the placement has to be loaded again before another show.
    EXPECT_EQ(admob->getFullLoaded("full_lose"), 0);
    // The plugin was asked under the placement's own name.
    const auto shows = Plugin().java().CallsOf("showFull");
    // The second show was turned away by the adapter itself and did not reach the plugin.
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].args.at(0).AsString(), "full_default");
}

TEST_F(AdsAdmobMyPluginTest, ARefusedDelayedShowTellsTheCaller) {
    Network().SetFormatScript("full", {.loadSeconds = 0.1f});
    SimulatedAdObject::Answer refuse;
    refuse.refuseShow = true;
    Plugin().SetFormatAnswer(SimulatedAdObject::kFull, refuse);
    admob->Entry(std::string("full_win,-1,") + kId1);
    admob->loadFull("full_win", Note());
    PassSeconds(0.2f);
    states.clear();
    EXPECT_FALSE(admob->showFull("full_win", 0.0f, false, Note())) << "an immediate refusal is the result alone";
    EXPECT_TRUE(states.empty());
    // With a delay the method returns before the plugin is asked, so it can only say true. The
    // refusal then has to come through the callback.
    EXPECT_TRUE(admob->showFull("full_win", 2.0f, false, Note()));
    PassSeconds(1.5f);
    EXPECT_TRUE(states.empty());
    // 1.5 + 0.7 = 2.2 s, just past the delay of 2 s.
    PassSeconds(0.7f);
    EXPECT_EQ(states, States{AD_State::AD_SHOW_FAIL});
}

TEST_F(AdsAdmobMyPluginTest, ARewardedAdGivesItsRewardOnlyWhenEarnedBeforeTheClose) {
    admob->Entry(std::string("gift_default,-1,") + kId1, true);
    // Both rounds use the same placement. The second load works because the first ad was closed.
    for (const bool earned : {true, false}) {
        SCOPED_TRACE(earned);
        Network().SetFormatScript(
            "gift", {.loadSeconds = 0.1f, .reward = earned, .showSeconds = 1.0f, .closedByScript = true});
        states.clear();
        admob->loadGift("gift_x2", Note());
        PassSeconds(0.2f);
        ASSERT_EQ(states, States{AD_State::AD_LOAD_OK});
        EXPECT_TRUE(admob->showGift("gift_x2", 0.0f, Note()));
        PassSeconds(1.5f);
        // The reward answer comes before the close in both cases, so a caller can settle the
        // reward when it hears AD_CLOSE.
        EXPECT_EQ(states, (States{AD_State::AD_LOAD_OK, AD_State::AD_SHOW,
                                  earned ? AD_State::AD_REWARD_OK : AD_State::AD_REWARD_FAIL, AD_State::AD_CLOSE}));
        EXPECT_FALSE(admob->isRewardCom) << "cleared for the next show";
    }
}

TEST_F(AdsAdmobMyPluginTest, AShowTheNetworkFailsGivesRewardFailThenShowFail) {
    Network().SetFormatScript("gift", {.loadSeconds = 0.1f, .showFails = true});
    admob->Entry(std::string("gift_default,-1,") + kId1, true);
    admob->loadGift("gift_x2", Note());
    PassSeconds(0.2f);
    states.clear();
    EXPECT_TRUE(admob->showGift("gift_x2", 0.0f, Note()));
    PassSeconds(0.5f);
    EXPECT_EQ(states, (States{AD_State::AD_REWARD_FAIL, AD_State::AD_SHOW_FAIL}));
    // A failed show also uses up the loaded ad.
    EXPECT_EQ(admob->getGiftLoaded("gift_x2"), 0);
}

} // namespace

namespace {

using zentrik::sdk::AdsAdmobMyLow;

// The same kind of world for the low adapter, but set up by a call to Start and not in the
// constructor, because each test has to supply its placements before the adapter exists.
class AdsAdmobMyLowPluginTest : public plugin_bridge_world::PluginBridgeWorld {
protected:
    void Start(const std::string& placements) {
        // Written before the adapter is created, since it builds its placements from this key when
        // it starts. An empty string leaves the stored value alone.
        if (!placements.empty()) engine::PlayerPrefs::SetString(AdsAdmobMyLow::kKeyPlacementLow, placements);
        engine_.BeginBuild();
        // Keep the order of the two bridges: the first test below expects the low bridge's AdMob
        // object to be the second one made.
        engine::GameObject::Create("AdsAdmobMyBridge")->AddComponent<zentrik::sdk::AdsAdmobMyBridge>();
        engine::GameObject::Create("AdsAdmobMyLowBridge")->AddComponent<zentrik::sdk::AdsAdmobMyLowBridge>();
        low = engine::GameObject::Create("AdsAdmobMyLow")->AddComponent<AdsAdmobMyLow>();
        engine_.EndBuild();
        engine_.Step();
    }
    SimulatedAdObject& Plugin() { return device.adsAdmobMy(); }
    void PassSeconds(float seconds) {
        // One round for each 100 ms, so what a callback sends during the step is handled in the
        // next round.
        for (int i = 0; i < static_cast<int>(seconds * 10.0f); ++i) {
            Plugin().Settle();
            clock.Advance(100);
            Plugin().Settle();
            engine_.Step();
        }
    }
    zentrik::sdk::AdCallBack Note() {
        return [this](AD_State s) { states.push_back(s); };
    }

    AdsAdmobMyLow* low = nullptr;
    States states;
};

TEST_F(AdsAdmobMyLowPluginTest, ItsStartBuildsThePlacementsAndItsInterstitialsGoToTheSecondObject) {
    // Entries are split by "#". The first id of full_default lacks the AdMob prefix on purpose,
    // for the failing load further down.
    Start(std::string("full_splash,-1,") + kId2 + "#full_default,0,zentrik-short-id;" + kId1);
    EXPECT_EQ(low->getname(), "adsmobMyLow");
    // No entry has this name; the adapter adds it from full_default when it starts.
    ASSERT_NE(low->dicPLFull.find("full_2_default"), nullptr) << "the copy of full_default";
    Plugin().network().SetFormatScript("full", {.loadSeconds = 0.1f, .showSeconds = 1.0f, .closedByScript = true});
    low->loadFull("full_splash", Note());
    PassSeconds(0.3f);
    EXPECT_EQ(states, States{AD_State::AD_LOAD_OK});
    // The second AdMob object made (the low-floor bridge's) was asked.
    const auto loads = Plugin().java().CallsOf("loadFull");
    ASSERT_EQ(loads.size(), 1u);
    // For loadFull the ad id is the second argument.
    EXPECT_EQ(loads[0].args.at(1).AsString(), kId2);
    states.clear();
    EXPECT_TRUE(low->showFull("full_splash", 0.0f, false, Note()));
    PassSeconds(1.5f);
    EXPECT_EQ(states, (States{AD_State::AD_SHOW, AD_State::AD_CLOSE}));

    // An id without the AdMob prefix ends the load with a failure.
    states.clear();
    low->loadFull("full_default", Note());
    // Fails at once, although the valid kId1 comes second in this placement's list.
    EXPECT_EQ(states, States{AD_State::AD_LOAD_FAIL});
    // Rewarded ads and banners are not served.
    states.clear();
    low->loadGift("gift_default", Note());
    low->loadBanner("bn_default", Note());
    // One failure for each of the two calls, both given before any time passes, so a caller is not
    // left waiting.
    EXPECT_EQ(states, (States{AD_State::AD_LOAD_FAIL, AD_State::AD_LOAD_FAIL}));
    EXPECT_FALSE(low->showGift("gift_default", 0.0f, Note()));
}

TEST_F(AdsAdmobMyLowPluginTest, ARefusedDelayedShowTellsTheCallerAndARefusedShowDropsTheLastCallback) {
    Start(std::string("full_splash,-1,") + kId2);
    Plugin().network().SetFormatScript("full", {.loadSeconds = 0.1f});
    SimulatedAdObject::Answer refuse;
    refuse.refuseShow = true;
    Plugin().SetFormatAnswer(SimulatedAdObject::kFull, refuse);
    low->loadFull("full_splash", Note());
    PassSeconds(0.3f);
    states.clear();
    // True despite the coming refusal, because the plugin is not asked until the second is over.
    EXPECT_TRUE(low->showFull("full_splash", 1.0f, false, Note()));
    PassSeconds(1.2f);
    EXPECT_EQ(states, States{AD_State::AD_SHOW_FAIL});
    // The placement stays loaded; a show of a placement not loaded drops
    // the earlier callback.
    low->clearCurrFull("full_splash");
    // The placement is no longer loaded, so this returns false at once without a callback.
    EXPECT_FALSE(low->showFull("full_splash", 0.0f, false, Note()));
    // Neither the callback of the earlier show nor the one just passed is kept, so no late event
    // can reach a caller who was already told no.
    EXPECT_EQ(low->dicPLFull.find("full_splash")->cbShow, nullptr);
}

} // namespace
