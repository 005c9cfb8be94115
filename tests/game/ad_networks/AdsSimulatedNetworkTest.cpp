// An adapter over the simulated ad network: loads that take time and walk
// the waterfall, shows whose results arrive from the network's thread on
// the main thread, rewards granted only by a shown ad, closes that never
// come, paid values, and the AdMob adapters' placements.

#include "ad_networks/AdsSimulatedNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ad_networks/AdsAFbMy.h"
#include "ad_networks/AdsAdmobMy.h"
#include "ad_networks/AdsAdmobMyLow.h"
#include "ads/AdsHelper.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "plugin_bridge/AdsProcessCB.h"
#include "tests/support/Sandbox.h"

using platform::ads::SimulatedAdNetwork;
using zentrik::sdk::AD_State;
using zentrik::sdk::AdsSimulatedNetwork;
using States = std::vector<AD_State>;

namespace {

// Drives an adapter against a simulated network the test scripts itself, and checks both ends: the
// AD_State values a caller hears and the requests the network noted. A test builds its adapter
// with MakeAdapter, sets a script, asks for a load or a show, then moves time with Pass. Whatever
// the adapter reports lands in states through Note, in the order it came. Scripts are set before
// the load or show they shape.
class AdsSimulatedNetworkTest : public SandboxTest {
protected:
    // gtest runs this before the test body, so the AdsProcessCB object stands before an adapter is
    // made or an answer arrives.
    void SetUp() override {
        engine::GameObject::Create("AdsProcessCB")->AddComponent<zentrik::sdk::AdsProcessCB>();
    }

    template <typename T = AdsSimulatedNetwork>
    T* MakeAdapter(const std::string& full = "unit-a;unit-b", const std::string& gift = "gift-unit") {
        // The ids and the network pointer are filled in between BeginBuild and EndBuild, and
        // InitAds comes last, when they are all in place. An id text such as "unit-a;unit-b" is a
        // waterfall, asked from left to right.
        engine_.BeginBuild();
        T* adapter = engine::GameObject::Create("Network")->AddComponent<T>();
        adapter->adsType = 1;
        adapter->android_full_id = full;
        adapter->android_gift_id = gift;
        adapter->android_bn_id = "banner-unit";
        adapter->network = &network;
        engine_.EndBuild();
        adapter->InitAds();
        return adapter;
    }

    // Lets the network answer, then moves the wall clock and runs a frame.
    void Pass(std::int64_t ms) {
        // The first wait lets the network's thread finish what the test has just asked before the
        // clock moves; without it the checks on single milliseconds would hang on thread timing.
        // The second wait does the same for what the frame itself asked, so the network's records
        // can be read on return. Pass(0) runs a frame at the same clock time.
        network.thread().WaitIdle();
        clock.Advance(ms);
        engine_.Step();
        network.thread().WaitIdle();
    }

    // The callback holds this fixture's pointer and writes to its fields, so it may be called only
    // while the fixture lives. Every callback made here shares the one states vector.
    zentrik::sdk::AdCallBack Note() {
        return [this](AD_State s) {
            states.push_back(s);
            // One call from another thread turns the flag off for good; later calls on the main
            // thread do not turn it back on.
            onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
        };
    }

    SimulatedAdNetwork network;
    States states;
    // Taken while the fixture is constructed, on the same thread that runs the test body.
    std::thread::id mainThread = std::this_thread::get_id();
    // Stays true when no callback came at all, so it means something only beside a check of
    // states.
    bool onMainThread = true;
};

TEST_F(AdsSimulatedNetworkTest, ALoadTakesTimeAndWalksTheWaterfall) {
    AdsSimulatedNetwork* adapter = MakeAdapter();
    EXPECT_TRUE(adapter->isEnable);
    // unit-a refuses at 500 ms and unit-b, asked only then, needs 1000 ms more, so the load ends
    // at 1500 ms. The passes of 499, 1, 999 and 1 ms stop just before and right on each edge.
    network.SetScript("full", "unit-a", {.fill = false, .loadSeconds = 0.5f});
    network.SetScript("full", "unit-b", {.fill = true, .loadSeconds = 1.0f, .paidValue = 0.02});
    adapter->loadFull("full_win", Note());
    Pass(499);
    EXPECT_TRUE(states.empty());
    Pass(1);  // unit-a answers: no fill, unit-b is asked
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(network.UnitsAsked("load", "full"), (std::vector<std::string>{"unit-a", "unit-b"}));
    Pass(999);
    EXPECT_TRUE(states.empty());
    Pass(1);
    EXPECT_EQ(states, States{AD_State::AD_LOAD_OK});
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(adapter->getFullLoaded("full_win"), 1);
    const auto* pl = adapter->getPlFull("full_win", false);
    EXPECT_EQ(pl->loadPl(), "full_win");
    // The index counts from 0, so 1 is unit-b, the entry that filled; its paid value is in the
    // list before any show.
    EXPECT_EQ(pl->adECPM.idxCurrEcpm, 1);
    EXPECT_DOUBLE_EQ(pl->adECPM.list[1].revenue, 0.02);
    // A loaded placement does not load again.
    adapter->loadFull("full_win", Note());
    // 2000 ms is longer than the whole 1500 ms walk, so a second load would have asked its units
    // by now.
    Pass(2000);
    EXPECT_EQ(network.UnitsAsked("load", "full").size(), 2u);
}

TEST_F(AdsSimulatedNetworkTest, AWaterfallWithoutFillFailsAfterItsPass) {
    AdsSimulatedNetwork* adapter = MakeAdapter();
    // The script covers the whole format, so both units refuse after 100 ms each and the pass is
    // over at 200 ms.
    network.SetFormatScript("full", {.fill = false, .loadSeconds = 0.1f});
    adapter->loadFull("full_default", Note());
    Pass(100);
    Pass(100);
    EXPECT_TRUE(states.empty());  // the pause after the pass
    // The constant is in seconds and Pass takes milliseconds. The failure is held back until this
    // pause has run out.
    Pass(AdsSimulatedNetwork::kPassPauseSeconds * 1000);
    EXPECT_EQ(states, States{AD_State::AD_LOAD_FAIL});
    EXPECT_EQ(adapter->getFullLoaded("full_default"), 0);
    // Two requests for two ids: the pause ends in a failure, not in another walk.
    EXPECT_EQ(network.UnitsAsked("load", "full").size(), 2u);
}

TEST_F(AdsSimulatedNetworkTest, InterstitialShowAndClose) {
    AdsSimulatedNetwork* adapter = MakeAdapter("unit-a");
    // Nothing loaded: refused, no callback.
    EXPECT_FALSE(adapter->showFull("full_default", 0.0f, false, Note()));
    // A load may go without a callback; the first entry in states then comes from the show.
    adapter->loadFull("full_default", nullptr);
    Pass(1000);
    // The ad was loaded as "full_default" but is shown as "full_win": a name with no placement of
    // its own is served from the default one. The third argument ends up in isFull2.
    ASSERT_TRUE(adapter->showFull("full_win", 0.0f, true, Note()));
    EXPECT_TRUE(adapter->isFull2);
    // On screen: a second show is refused.
    EXPECT_FALSE(adapter->showFull("full_default", 0.0f, false, Note()));
    Pass(0);
    EXPECT_EQ(states, States{AD_State::AD_SHOW});
    // The default script does not close the ad, so even a minute brings no further state.
    Pass(60000);
    EXPECT_EQ(states, States{AD_State::AD_SHOW}) << "it stays until the player closes it";
    const auto ad = network.OnScreen();
    ASSERT_TRUE(ad);
    EXPECT_TRUE(network.CloseShow(ad->showId));
    Pass(0);
    EXPECT_EQ(states, (States{AD_State::AD_SHOW, AD_State::AD_CLOSE}));
    EXPECT_TRUE(onMainThread);
    // A closed ad is spent: the default placement must load again before its next show.
    EXPECT_EQ(adapter->getFullLoaded("full_default"), 0);
    // The default placement remembers the name the show was asked under, not its own.
    EXPECT_EQ(adapter->getPlFull("full_default", false)->showPl(), "full_win");
}

TEST_F(AdsSimulatedNetworkTest, RewardedResults) {
    struct Case {
        const char* name;
        SimulatedAdNetwork::Script script;
        States expected;
        bool rewardPending = false;
    };
    // The order within each list counts: the reward result comes before the close, and a show that
    // fails reports the lost reward before the failure itself.
    const Case cases[] = {
        // A scripted player closes each ad as soon as it may.
        {"rewarded", {.closedByScript = true}, {AD_State::AD_SHOW, AD_State::AD_REWARD_OK, AD_State::AD_CLOSE}},
        {"closed early",
         {.reward = false, .closedByScript = true},
         {AD_State::AD_SHOW, AD_State::AD_REWARD_FAIL, AD_State::AD_CLOSE}},
        {"failed to show", {.showFails = true}, {AD_State::AD_REWARD_FAIL, AD_State::AD_SHOW_FAIL}},
        {"close never reported", {.reportClose = false, .closedByScript = true}, {AD_State::AD_SHOW}, true},
    };
    // Kept outside the loop because the checks after it use the last case's adapter. The "close
    // never reported" case must therefore stay last in the table.
    AdsSimulatedNetwork* adapter = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        network.Reset();
        states.clear();
        adapter = MakeAdapter();
        network.SetScript("gift", "gift-unit", c.script);
        adapter->loadGift("gift_revive", nullptr);
        Pass(1000);
        ASSERT_TRUE(adapter->showGift("gift_revive", 0.0f, Note()));
        Pass(0);
        // An unscripted show length is 5 s, so this pass reaches the moment the scripted player
        // closes the ad.
        Pass(5000);
        EXPECT_EQ(states, c.expected);
        // A reward notice whose close never came is still pending.
        EXPECT_EQ(adapter->isRewardCom, c.rewardPending);
    }
    // The unreported close: the placement stops counting as showing 11 s
    // after the show began, and its ad was used up.
    AdsSimulatedNetwork& last = *adapter;
    EXPECT_TRUE(last.getPlGift("gift_revive")->getShowing());
    // 5000 ms went by in the loop and 6000 ms here, which makes the 11 s after which the placement
    // stops waiting for its close.
    Pass(6000);
    EXPECT_FALSE(last.getPlGift("gift_revive")->getShowing());
    // Refused for want of an ad, no longer because one is showing.
    EXPECT_FALSE(last.showGift("gift_revive", 0.0f, Note()));
    EXPECT_EQ(last.getGiftLoaded("gift_revive"), 0);
}

TEST_F(AdsSimulatedNetworkTest, AnAdClosedByThePlayerReportsItsRewardAndCloseOnce) {
    struct Case {
        const char* name;
        SimulatedAdNetwork::Script script;
        States expected;
    };
    // None of these scripts closes the ad by itself; the test does it through CloseShow. In the
    // last case the network accepts the close but tells the adapter neither the reward nor the
    // close.
    const Case cases[] = {
        {"rewarded", {}, {AD_State::AD_SHOW, AD_State::AD_REWARD_OK, AD_State::AD_CLOSE}},
        {"no reward", {.reward = false}, {AD_State::AD_SHOW, AD_State::AD_REWARD_FAIL, AD_State::AD_CLOSE}},
        {"close never reported", {.reportClose = false}, {AD_State::AD_SHOW}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        network.Reset();
        states.clear();
        AdsSimulatedNetwork* adapter = MakeAdapter();
        network.SetScript("gift", "gift-unit", c.script);
        adapter->loadGift("gift_default", nullptr);
        Pass(1000);
        EXPECT_FALSE(network.OnScreen()) << "nothing shown yet";
        ASSERT_TRUE(adapter->showGift("gift_win_game_x2", 0.0f, Note()));
        Pass(0);
        const auto ad = network.OnScreen();
        ASSERT_TRUE(ad);
        EXPECT_EQ(ad->format, "gift");
        EXPECT_EQ(ad->placement, "gift_win_game_x2") << "the placement the facade asked for";
        EXPECT_FLOAT_EQ(ad->showSeconds, 5.0f);
        // Only the newest request is compared. It pairs the unit that was loaded with the
        // placement named in the show, although the load was asked under "gift_default".
        EXPECT_EQ(network.Requests().back(),
                  (SimulatedAdNetwork::Request{"show", "gift", "gift-unit", "gift_win_game_x2"}));

        // The player closes it after a second; its scripted time runs out later.
        Pass(1000);
        // A show id can be closed once; the second call changes nothing and returns false.
        EXPECT_TRUE(network.CloseShow(ad->showId));
        EXPECT_FALSE(network.CloseShow(ad->showId)) << "closed already";
        EXPECT_FALSE(network.OnScreen());
        Pass(0);
        EXPECT_EQ(states, c.expected);
        // 1 s before the close and 5 s now make 6 s, past the ad's 5 s, so a timer still running
        // would have reported by this point.
        Pass(5000);
        EXPECT_EQ(states, c.expected) << "the timed reward and close are not reported again";
    }
}

TEST_F(AdsSimulatedNetworkTest, OnlyAShownFullScreenAdIsOnScreen) {
    AdsSimulatedNetwork* adapter = MakeAdapter("unit-a");
    network.SetScript("full", "unit-a", {.showFails = true});
    adapter->loadFull("full_default", nullptr);
    adapter->loadBanner("bn_default", nullptr);
    Pass(1000);
    ASSERT_TRUE(adapter->showFull("full_win_game", 0.0f, false, Note()));
    EXPECT_TRUE(adapter->showBanner("bn_default", 0, -2, -2, nullptr, 0.0f));
    Pass(0);
    // A failed interstitial reports one state; a failed rewarded ad reports AD_REWARD_FAIL ahead
    // of it.
    EXPECT_EQ(states, States{AD_State::AD_SHOW_FAIL});
    EXPECT_FALSE(network.OnScreen()) << "neither a failed show nor a banner takes the screen";

    // A scripted player's close takes the ad off the screen; the latest
    // show is on top.
    network.SetScript("full", "unit-a", {.showSeconds = 2.0f, .closedByScript = true});
    adapter->loadFull("full_default", nullptr);
    Pass(1000);
    ASSERT_TRUE(adapter->showFull("full_lose_game", 0.0f, false, Note()));
    Pass(0);
    ASSERT_TRUE(network.OnScreen());
    EXPECT_EQ(network.OnScreen()->placement, "full_lose_game");
    Pass(2000);
    EXPECT_FALSE(network.OnScreen());
    // states still holds the failure from the first half, so only its last entry is looked at.
    EXPECT_EQ(states.back(), AD_State::AD_CLOSE);
}

TEST_F(AdsSimulatedNetworkTest, ADelayedShowStartsLater) {
    AdsSimulatedNetwork* adapter = MakeAdapter("unit-a");
    adapter->loadFull("full_default", nullptr);
    Pass(1000);
    ASSERT_TRUE(adapter->showFull("full_default", 2.0f, false, Note()));
    // The placement counts as showing from the moment the show is accepted, though the network
    // hears nothing of it until the 2 s are over.
    EXPECT_TRUE(adapter->getPlFull("full_default", false)->getShowing());
    Pass(1999);
    EXPECT_EQ(network.UnitsAsked("show", "full").size(), 0u);
    // 1999 + 1 ms reaches the delay of 2.0 s. The empty pass after it gives the network's show
    // notice a frame to come back in.
    Pass(1);
    Pass(0);
    EXPECT_EQ(network.UnitsAsked("show", "full").size(), 1u);
    EXPECT_EQ(states, States{AD_State::AD_SHOW});
}

TEST_F(AdsSimulatedNetworkTest, BannerGoesUpOnceLoadedAndStaysLoadedWhenHidden) {
    AdsSimulatedNetwork* adapter = MakeAdapter();
    // False says that nothing is up yet, but the wish is kept, with its position and placement,
    // and met when the load ends.
    EXPECT_FALSE(adapter->showBanner("bn_home", 1, 320, 50, Note(), 0.0f));
    EXPECT_TRUE(network.BannerViews().empty()) << "nothing is up before the load";
    Pass(1000);  // loaded, and put up as it was still wanted
    Pass(0);
    EXPECT_EQ(states, States{AD_State::AD_LOAD_OK}) << "the caller hears the load, not a show";
    auto* banner = adapter->getPlBanner("bn_home", 0);
    EXPECT_TRUE(banner->isRealShow);
    EXPECT_EQ(banner->posBanner, 1);
    using View = SimulatedAdNetwork::BannerView;
    // Exactly one view is up, and it carries the unit, the placement and the position 1 given in
    // the first call.
    EXPECT_EQ(network.BannerViews(), (std::vector<View>{{"simulated/banner", "banner", "banner-unit", "bn_home", 1}}));
    adapter->hideBanner();
    EXPECT_FALSE(banner->isRealShow);
    EXPECT_TRUE(network.BannerViews().empty());

    // Shown again from the ad it holds: at once, with no new load.
    states.clear();
    EXPECT_TRUE(adapter->showBanner("bn_level", 0, 320, 50, Note(), 0.0f));
    // No Pass stands between the call and this check: with an ad in hand the callback runs inside
    // showBanner.
    EXPECT_EQ(states, States{AD_State::AD_SHOW});
    EXPECT_EQ(network.UnitsAsked("load", "banner").size(), 1u);
    ASSERT_EQ(network.BannerViews().size(), 1u);
    // The held ad goes up under the placement of the new call, not the one it was loaded for.
    EXPECT_EQ(network.BannerViews()[0].placement, "bn_level");
    adapter->destroyBanner();
    EXPECT_TRUE(network.BannerViews().empty());
    EXPECT_FALSE(banner->isloaded) << "a destroyed banner loads again";
}

TEST_F(AdsSimulatedNetworkTest, ABannerWaterfallIsWalkedOnceWithoutAPause) {
    // Built by hand because MakeAdapter sets a single banner id, and this test needs a waterfall
    // of three.
    engine_.BeginBuild();
    AdsSimulatedNetwork* adapter = engine::GameObject::Create("Network")->AddComponent<AdsSimulatedNetwork>();
    adapter->android_bn_id = "bn-a;bn-b;bn-c";
    adapter->network = &network;
    engine_.EndBuild();
    adapter->InitAds();
    network.SetFormatScript("banner", {.fill = false, .loadSeconds = 0.1f});
    adapter->loadBanner("bn_home", Note());
    // A second caller while the load is under way takes the answer over.
    States first = std::move(states);
    // A moved-from vector has no promised content, so it is emptied before reuse. Both callbacks
    // write to states; the single failure checked below thus shows that only one of them was
    // called.
    states.clear();
    adapter->loadBanner("bn_home", Note());
    for (int i = 0; i < 3; ++i) Pass(100);
    Pass(0);
    EXPECT_EQ(network.UnitsAsked("load", "banner"), (std::vector<std::string>{"bn-a", "bn-b", "bn-c"}));
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(states, States{AD_State::AD_LOAD_FAIL}) << "one failure, after the last id";
    Pass(2000);
    EXPECT_EQ(network.UnitsAsked("load", "banner").size(), 3u) << "no second pass";
}

TEST_F(AdsSimulatedNetworkTest, AdmobTakesItsPlacementsFromTheConfiguration) {
    engine_.BeginBuild();
    auto* facade = engine::GameObject::Create("AdsHelper")->AddComponent<zentrik::sdk::AdsHelper>();
    engine_.EndBuild();
    // Entries are parted by "#", and each holds names, an index and units, parted by commas. The
    // first makes two placements over the same two units; the "x" in the second is no number, so
    // reading stops there and "full_late" is never reached.
    facade->currConfig.adCfPlacementFull = "full_win;full_lose,0,unit-w1;unit-w2#full_bad,x,unit-bad1#full_late,-1,unit-l";
    auto* admob = MakeAdapter<zentrik::sdk::AdsAdmobMy>("built-in-full");
    admob->advhelper = facade;
    // MakeAdapter has already run InitAds once, but without the facade; this second run is the one
    // that finds the configuration.
    admob->InitAds();
    EXPECT_NE(admob->dicPLFull.find("full_win"), nullptr);
    EXPECT_NE(admob->dicPLFull.find("full_lose"), nullptr);
    // A bad index gives up the rest of the list and makes no placement of
    // its own; the built-in entry stays.
    EXPECT_EQ(admob->dicPLFull.find("full_bad"), nullptr);
    EXPECT_EQ(admob->dicPLFull.find("full_late"), nullptr);
    ASSERT_NE(admob->dicPLFull.find("full_default"), nullptr);
    EXPECT_TRUE(admob->dicPLFull.find("full_default")->adECPM.isContain("built-in-full"));

    facade->currConfig.adCfPlacementNtFull = "full_default,-1,new-native-unit";
    // Only the text for the "ntfull" format is new here; the call reads the configuration again
    // and marks that format as having new ids.
    admob->checkFloorInitRemote();
    EXPECT_EQ(facade->isNtfullNewId, 1);
    EXPECT_TRUE(admob->formatsWithNewIds.contains("ntfull"));
    EXPECT_TRUE(admob->formatsWithNewIds.contains("full"));

    admob->setCfNtFull("1,x,3,4");  // 4 parts: nothing
    EXPECT_EQ(admob->cfNtFull, (std::array<int, 6>{30, 105, 70, 2, 10, 1}));
    // Five parts are enough. The "x" leaves the second value at 105, the other four are taken
    // over, and the sixth keeps its 1 since the text does not reach it.
    admob->setCfNtFull("1,x,3,4,5");
    EXPECT_EQ(admob->cfNtFull, (std::array<int, 6>{1, 105, 3, 4, 5, 1}));
    // The leading 1 sets the child tag and the closing 3 the rating; neither the empty part nor
    // the 0 turns tagUnderAge on.
    admob->targetTing("1,,0,3");
    EXPECT_TRUE(admob->tagChildDirected);
    EXPECT_FALSE(admob->tagUnderAge);
    EXPECT_EQ(admob->maxContentRating, 3);
}

TEST_F(AdsSimulatedNetworkTest, LowFloorAdmobKeepsASecondDefault) {
    // Stored before the adapter exists, because the placements are built from it when the adapter
    // starts.
    engine::PlayerPrefs::SetString(zentrik::sdk::AdsAdmobMyLow::kKeyPlacementLow,
                                   "full_default,-1,low-1;low-2#full_x,-1,low-x-unit");
    auto* low = MakeAdapter<zentrik::sdk::AdsAdmobMyLow>();
    engine_.Step();  // its start builds the placements
    const auto* full = low->dicPLFull.find("full_default");
    const auto* full2 = low->dicPLFull.find("full_2_default");
    ASSERT_NE(full, nullptr);
    ASSERT_NE(full2, nullptr);
    // Two units from the stored text and the built-in one make 3. The second default is a
    // placement of its own with as many units.
    EXPECT_EQ(full->adECPM.list.size(), 3u);  // the built-in id joins at the end
    EXPECT_EQ(full2->adECPM.list.size(), 3u);
    EXPECT_EQ(full2->placement, "full_2_default");
    EXPECT_NE(low->dicPLFull.find("full_x"), nullptr);
    EXPECT_TRUE(low->dicPLGift.empty());
    EXPECT_FLOAT_EQ(zentrik::sdk::AdsAFbMy::FbPerPost, 5.0f);
}

} // namespace
