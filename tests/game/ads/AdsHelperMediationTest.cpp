// The ad facade's walks over the first scene's networks: interstitial and
// rewarded preloads along the step lists, shows counted against the daily
// caps with their results and the reload after a close, the reporting
// hooks, the banners that wait for the networks, and the myTarget and
// Yandex adapters built from the configuration's floor steps.

#include "plugin_bridge/AdsAdmobMyBridge.h"
#include "plugin_bridge/AdsAdmobMyLowBridge.h"
#include "ads/AdsHelper.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ad_networks/AdsMyTarget.h"
#include "ad_networks/AdsMyYandex.h"
#include "AdsTestSupport.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/SplashScene.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "plugin_bridge/AdsProcessCB.h"
#include "sdk/AnalyticCommonParam.h"
#include "sdk/AppsFlyerHelperScript.h"
#include "sdk/LogEventManager.h"
#include "sdk/SDKManager.h"
#include "tests/support/ingestion_service.h"
#include "tests/support/json_keys.h"

using ads_test::AdsFixture;
using engine::PlayerPrefs;
using platform::ads::SimulatedAdNetwork;
using zentrik::sdk::AD_State;
using zentrik::sdk::AdsHelper;
using States = std::vector<AD_State>;
using Units = std::vector<std::string>;

namespace {

// Scripts and request lists are matched by unit id, so the constants here have to equal the ids
// the scene gives its adapters; with a different id a script would not apply to the ad under test.
constexpr const char* kAdmobFull = "ca-app-pub-2718281828459045/1000000004";
// The AdMob adapter's own interstitial unit, after the configured one.
constexpr const char* kAdmobFullOwn = SplashScene::kAdmobFullUnit;
// The low-floor network's interstitial unit. That network is number 10 in the step lists, while
// AdMob is number 0.
constexpr const char* kLowFull = "ca-app-pub-2718281828459045/1000000010";
constexpr const char* kAdmobGift = "ca-app-pub-2718281828459045/1000000005";

// Fixture for the facade tests. A test scripts the simulated network, calls Scene() for a started
// facade, then moves time with Seconds() and compares the recorded callback states, saved counters
// and events.
class MediationTest : public AdsFixture {
protected:
    MediationTest() : AdsFixture(Sandbox::Options{.androidDevice = true}) {}

    // The first scene's facade with its networks, started, with every
    // interstitial start gate open and generous daily caps.
    AdsHelper* Scene() {
        engine_.BeginBuild();
        engine::GameObject::Create("SDKManager")->AddComponent<zentrik::sdk::SDKManager>();
        engine::GameObject::Create("AdsProcessCB")->AddComponent<zentrik::sdk::AdsProcessCB>();
        // The AdMob adapters reach the plugin through its bridges.
        SplashScene::BuildPluginBridges(nullptr);
        engine::GameObject::Create("AdsAdmobMyLowBridge")->AddComponent<zentrik::sdk::AdsAdmobMyLowBridge>();
        engine::GameObject::Create("Attribution")->AddComponent<zentrik::sdk::AppsFlyerHelperScript>();
        AdsHelper* facade = SplashScene::BuildAds(nullptr);
        engine_.EndBuild();
        engine_.Step();
        // The live configuration is overwritten only after the first step, so these values replace
        // what startup left there. Tests that need other limits change them after Scene() returns.
        auto& cf = facade->currConfig;
        cf.fullSessionStart = cf.fullLevelStart = cf.fullTimeStart = 0;
        // With 1 each request counts as the Nth one. The refusal test raises it to 3 with the
        // counter at 0 and is turned away.
        cf.fullDefaultNumover = 1;
        cf.fullListIntervalShow.clear();
        cf.listSpecialShow.clear();
        // The gap is in milliseconds and is set in the configuration and in the facade's current
        // value alike. At 30000, a second interstitial a few seconds after the first is refused.
        cf.fullDeltatime = facade->fullDeltalTimeCurr = 30000;
        // No gap between rewarded ads, so a request right after a close gets past the time check
        // and can answer -2 for nothing loaded instead of -1.
        cf.giftDeltatime = 0;
        // Keeps the follow-up interstitial out of the ordinary tests; the test of two ads in a row
        // sets this to 4.
        cf.full2TypeShow = 0;
        // Ten shows of each kind are left for the day, so one counted show leaves 9.
        facade->countFullShowOfDay = facade->countGiftShowOfDay = 10;
        return facade;
    }
    // Runs s seconds of game and device time in steps of 0.1 s, letting the
    // network answer before each.
    void Seconds(float s) {
        // For 2.5 s this gives 25 steps, each of 100 ms on the clock and 6 frames. Adding 0.5
        // before the cast rounds to the nearest step, so a product just under a whole number does
        // not lose one. Waiting for the network thread first keeps the results independent of
        // thread timing.
        for (int i = 0; i < static_cast<int>(s * 10.0f + 0.5f); ++i) {
            net.thread().WaitIdle();
            clock.Advance(100);
            engine_.RunFrames(6);
        }
    }
    // The callback holds a reference to the vector, so the vector has to outlive every request it
    // is handed to. States are kept in order of arrival, duplicates included, which lets a test
    // see an answer given twice.
    zentrik::sdk::AdCallBack Record(States& states) {
        return [&states](AD_State state) { states.push_back(state); };
    }
    // Looks through all events the analytics fake has recorded so far, not just recent ones. A
    // false result therefore says the event has not been sent since recording began.
    bool Sent(const std::string& event) const {
        const auto names = analytics.EventNames();
        return std::find(names.begin(), names.end(), event) != names.end();
    }

    // The shared instance that the scene's adapters ask. A script set on it before Scene() also
    // governs the loads the scene starts by itself.
    SimulatedAdNetwork& net = SimulatedAdNetwork::Default();
};

// An ad that fills and, watched by a scripted player, closes as soon as it
// has played showSeconds.
SimulatedAdNetwork::Script Filled(float showSeconds = 2.0f) {
    // Some tests change the returned script further: reportClose = false makes the ad play without
    // telling the game it ended, and paidValue gives the impression a revenue.
    SimulatedAdNetwork::Script script;
    script.showSeconds = showSeconds;
    script.closedByScript = true;
    return script;
}

// The network does answer, but without an ad. That differs from silence: an empty answer lets a
// walk go on to its next step, while a missing one would leave it waiting.
SimulatedAdNetwork::Script Empty() {
    SimulatedAdNetwork::Script script;
    script.fill = false;
    return script;
}

// A walk goes through the circle list first and the rest list second, and a network named in both
// is asked twice. The callback hears only the outcome of the whole walk, not the failure of each
// step.
TEST_F(MediationTest, InterstitialPreloadWalksTheCircleThenTheRest) {
    // Set for the whole format and before Scene(), because the first-open preload starts with the
    // scene and must fail too.
    net.SetFormatScript("full", Empty());
    AdsHelper* facade = Scene();
    Seconds(3.0f);  // the first-open preload of the low-floor network has failed
    EXPECT_EQ(facade->currConfig.fullStepShowCircle, (std::vector<int>{0}));
    EXPECT_EQ(facade->currConfig.fullStepShowRe, (std::vector<int>{0, 10, 20}));
    // Requests made by the scene itself are counted here, so the comparison below can skip them
    // and see only this walk.
    const std::size_t before = net.UnitsAsked("load", "full").size();

    // (20 would ask AdMob for a native full-screen ad, a kind this adapter
    // never answers, so the walk would wait there.)
    facade->currConfig.fullStepShowRe = {0, 10};
    States states;
    facade->loadFull4ThisTurn("default", false, 5, 0, true, Record(states));
    Seconds(10.0f);
    const Units asked = net.UnitsAsked("load", "full");
    // AdMob's waterfall from the circle, AdMob's and the low-floor
    // network's from the rest.
    EXPECT_EQ(Units(asked.begin() + static_cast<long>(before), asked.end()),
              (Units{kAdmobFull, kAdmobFullOwn, kAdmobFull, kAdmobFullOwn, kLowFull}));
    EXPECT_EQ(states, States{AD_State::AD_LOAD_FAIL}) << "a walk that ran out answers once";

    // A network that fills ends the walk at once.
    net.SetScript("full", kAdmobFull, Filled());
    // The recorded states are cleared so that the next check sees the second walk alone. Its first
    // unit now has an ad, and the answer changes from one failure to one success.
    states.clear();
    facade->loadFull4ThisTurn("full_default", false, 5, 0, false, Record(states));
    Seconds(2.0f);
    EXPECT_EQ(states, States{AD_State::AD_LOAD_OK});
    EXPECT_EQ(facade->adsAdmobMy->getFullLoaded("full_default"), 1);
}

// Each case breaks one condition and expects the same outcome: a failure reported before the call
// returns, and no request of any kind to the network.
TEST_F(MediationTest, InterstitialPreloadRefusals) {
    AdsHelper* facade = Scene();
    Seconds(1.0f);
    struct Case {
        const char* what;
        std::function<void(AdsHelper&)> set;
    };
    const std::vector<Case> cases{
        {"daily count used up", [](AdsHelper& f) { f.countFullShowOfDay = 0; }},
        {"every-Nth not reached", [](AdsHelper& f) { f.deltaloverCountFull = 0, f.currConfig.fullDefaultNumover = 3; }},
        {"level below the start", [](AdsHelper& f) { f.currConfig.fullLevelStart = 6; }},
        {"preload 31 s before the start time", [](AdsHelper& f) { f.currConfig.fullTimeStart = 31; }},
        {"interstitials off", [](AdsHelper& f) { f.currConfig.maskAdsStatus = 13; }},
    };
    for (const Case& c : cases) {
        // The whole configuration and both counters are saved and put back after the case, so each
        // refusal has a single cause and cannot be explained by the case before it.
        const zentrik::sdk::ObjectAdsCf cf = facade->currConfig;
        const int day = facade->countFullShowOfDay, nth = facade->deltaloverCountFull;
        c.set(*facade);
        const std::size_t asked = net.Requests().size();
        States states;
        facade->loadFull4ThisTurn("full_default", false, 5, 0, true, Record(states));
        // No time is run between the call and this check, so a refusal has to reach the callback
        // from inside loadFull4ThisTurn.
        EXPECT_EQ(states, States{AD_State::AD_LOAD_FAIL}) << c.what;
        EXPECT_EQ(net.Requests().size(), asked) << c.what;
        facade->currConfig = cf;
        facade->countFullShowOfDay = day;
        facade->deltaloverCountFull = nth;
    }
    // 30 s of play before the start time the preload goes ahead.
    facade->currConfig.fullTimeStart = 30;
    States states;
    // The table refuses a start time of 31 and this call passes with 30, so the two together pin
    // the edge of the lead a preload is given. An accepted preload answers through the network,
    // hence the two seconds that follow.
    facade->loadFull4ThisTurn("full_default", false, 5, 0, true, Record(states));
    Seconds(2.0f);
    EXPECT_EQ(states, States{AD_State::AD_LOAD_OK});
}

// Follows one interstitial through its life: load, show, the counting at the start, the close, and
// the reload that prepares the next one.
TEST_F(MediationTest, AShownInterstitialIsCountedReportedAndReloadedAfterItsClose) {
    net.SetScript("full", kAdmobFull, Filled(2.0f));
    AdsHelper* facade = Scene();
    facade->loadFull4ThisTurn("full_default", false, 5, 0, false);
    Seconds(2.0f);
    ASSERT_EQ(facade->adsAdmobMy->getFullLoaded("full_default"), 1);

    States states;
    int raised = 0;
    // The event passes 1 for an interstitial; the rewarded test below receives 2 from the same
    // event.
    AdsHelper::CBShowFullGift.Subscribe([&raised](int kind) { raised = kind; });
    ASSERT_TRUE(facade->showFull("full_default", 5, 0, 0, 0, false, false, true, Record(states)));
    EXPECT_EQ(raised, 1);
    // No frame has run since showFull returned, so the count must go down within the call itself
    // and not on a later report from the network. The daily count goes from 10 to 9 in memory and
    // in the saved preferences.
    EXPECT_EQ(facade->countFullShowOfDay, 9);
    EXPECT_EQ(PlayerPrefs::GetInt(AdsHelper::kKeyCountShowFull), 9);
    // A separate saved count that goes up with each show. checkLogVipAds reads it to work out the
    // engagement points.
    EXPECT_EQ(PlayerPrefs::GetInt(AdsHelper::kKeyCountFullPoint), 1);
    EXPECT_EQ(facade->count4AdShowing(), 1);
    EXPECT_TRUE(facade->isShowFulled());
    // The show sets the every-Nth counter back to 0, so the count towards the next allowed
    // interstitial starts again.
    EXPECT_EQ(facade->deltaloverCountFull, 0);
    for (const char* event : {"show_ads_full_call", "show_ads_total", "show_ads_full", "show_ads_total_001"})
        EXPECT_TRUE(Sent(event)) << event;
    EXPECT_FALSE(Sent("show_ads_full_0")) << "network 0 has no type event";
    // A second request while it is on screen is refused.
    EXPECT_FALSE(facade->showFull("full_default", 5, 0, 0, 0, false, false, true, nullptr));

    // Taken while the ad is still on screen, so a load seen above this number belongs to the
    // reload after the close.
    const std::size_t loadsBefore = net.UnitsAsked("load", "full").size();
    // The ad plays for 2 s, so 2.5 s ends just after its close and before the reload, which comes
    // two seconds after that close. The next 2.5 s go past the reload.
    Seconds(2.5f);
    EXPECT_EQ(states, (States{AD_State::AD_SHOW, AD_State::AD_CLOSE}));
    EXPECT_EQ(facade->count4AdShowing(), 0);
    EXPECT_TRUE(facade->dicforTimeShow.empty()) << "the show's end met its start";
    // Two seconds after the close the network is asked again.
    Seconds(2.5f);
    const Units asked = net.UnitsAsked("load", "full");
    EXPECT_GT(asked.size(), loadsBefore);
    EXPECT_EQ(asked.back(), kAdmobFull);
    // The minimum gap now refuses the next request and preloads instead.
    EXPECT_FALSE(facade->showFull("full_default", 5, 0, 0, 0, false, false, false, nullptr));
}

// A refused show leaves no trace in the counters: the daily count stays at 10, and the failed
// request itself starts the load that may serve the next one.
TEST_F(MediationTest, NothingLoadedEndsTheRequestWithAPreload) {
    net.SetScript("full", kAdmobFull, Empty());
    AdsHelper* facade = Scene();
    Seconds(1.0f);
    States states;
    EXPECT_FALSE(facade->showFull("full_default", 5, 0, 0, 0, false, false, true, Record(states)));
    EXPECT_TRUE(states.empty()) << "a request that shows nothing calls no callback";
    EXPECT_EQ(facade->countFullShowOfDay, 10);
    // The facade must not keep the callback of a request that showed nothing, or a later show
    // could report to a caller that has already moved on.
    EXPECT_FALSE(facade->cbFullShow);
    // Only the network thread is waited for and no frame is run. The preload was thus started
    // inside showFull, and its waterfall still stands at the first unit.
    net.thread().WaitIdle();
    EXPECT_EQ(net.UnitsAsked("load", "full").back(), kAdmobFull);
}

// Besides the counting, this test covers the result codes of showGift: 0 for a started show, -1
// within the gap, -2 when nothing is loaded and -3 while another ad is on screen.
TEST_F(MediationTest, RewardedPreloadShowAndReward) {
    net.SetScript("gift", kAdmobGift, Filled(2.0f));
    // Seeded with 7 so the two ways of counting can be told apart. Adding one would give 8, while
    // taking over the facade's own count gives the 1 expected after the show.
    zentrik::sdk::AnalyticCommonParam::Instance().countShowAdsGift(7);
    AdsHelper* facade = Scene();
    EXPECT_EQ(facade->currConfig.giftStepShowCircle, (std::vector<int>{0}));
    // The load names the placement "default", yet the ad is found under "gift_default": the facade
    // puts its own prefix on the short name before it reaches the adapter.
    facade->loadGift4ThisTurn("default", 3);
    Seconds(2.0f);
    ASSERT_EQ(facade->adsAdmobMy->getGiftLoaded("gift_default"), 1);

    States states;
    int raised = 0;
    AdsHelper::CBShowFullGift.Subscribe([&raised](int kind) { raised = kind; });
    ASSERT_EQ(facade->showGift("default", 3, false, Record(states)), 0);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(facade->countGiftShowOfDay, 9);
    EXPECT_EQ(PlayerPrefs::GetInt(AdsHelper::kKeyCountShowGift), 9);
    EXPECT_EQ(PlayerPrefs::GetInt(AdsHelper::kKeyCountGiftPoint), 1);
    // The analytics counter takes the count over, here from an older value.
    EXPECT_EQ(zentrik::sdk::AnalyticCommonParam::Instance().countShowAdsGift(), 1);
    EXPECT_EQ(facade->typeFullGift, 1);
    // Unlike the interstitial events, the rewarded ones include a type event for network 0,
    // show_ads_reward_0.
    for (const char* event : {"show_ads_reward_call", "show_ads_reward", "show_ads_reward_0", "show_ads_total_001"})
        EXPECT_TRUE(Sent(event)) << event;
    EXPECT_EQ(facade->showGift("default", 3, false, nullptr), -3) << "another ad is on screen";
    Seconds(2.5f);
    // The reward comes before the close, so a caller that waits for the close already knows
    // whether the player earned it.
    EXPECT_EQ(states, (States{AD_State::AD_SHOW, AD_State::AD_REWARD_OK, AD_State::AD_CLOSE}));
    EXPECT_EQ(facade->count4AdShowing(), 0);

    // Nothing loaded: -2, no callback, and a preload; the first such
    // failure online is reported once.
    net.SetScript("gift", kAdmobGift, Empty());
    // The show above used up the loaded ad, and the unit now answers empty, so the next request
    // finds nothing to show.
    states.clear();
    const std::size_t asked = net.UnitsAsked("load", "gift").size();
    EXPECT_EQ(facade->showGift("default", 3, false, Record(states)), -2);
    EXPECT_TRUE(states.empty());
    EXPECT_TRUE(Sent("show_ads_reward_first_notok"));
    // The flag is cleared with the first failure, which is what limits show_ads_reward_first_notok
    // to a single event.
    EXPECT_FALSE(facade->isFirstShowGift);
    net.thread().WaitIdle();
    EXPECT_GT(net.UnitsAsked("load", "gift").size(), asked);

    // Within the rewarded gap: -1.
    facade->currConfig.giftDeltatime = 60000;
    // The last rewarded show was only seconds ago, well within 60000 ms, and the gap is reported
    // as -1 although nothing is loaded either: the time check comes before the look for an ad.
    EXPECT_EQ(facade->showGift("default", 3, false, nullptr), -1);
    facade->countGiftShowOfDay = 0;
    EXPECT_EQ(facade->checkShowGift(), -1);
}

// When the network never says how a rewarded ad ended, the facade itself has to release the
// caller. It reports AD_SHOW_MISS_CB, so the caller is not left waiting and does not mistake the
// silence for a reward.
TEST_F(MediationTest, ARewardedShowThatNeverReportsIsGivenUpAfterThreeSeconds) {
    SimulatedAdNetwork::Script silent = Filled(1.0f);
    silent.reportClose = false;
    net.SetScript("gift", kAdmobGift, silent);
    AdsHelper* facade = Scene();
    facade->loadGift4ThisTurn("gift_default", 3);
    Seconds(2.0f);
    States states;
    ASSERT_EQ(facade->showGift("gift_default", 3, false, Record(states)), 0);
    // 2.8 s and then 0.4 s place one check on each side of the three-second limit: still waiting
    // at 2.8 s, given up by 3.2 s.
    Seconds(2.8f);
    EXPECT_EQ(states, States{AD_State::AD_SHOW});
    Seconds(0.4f);
    EXPECT_EQ(states, (States{AD_State::AD_SHOW, AD_State::AD_SHOW_MISS_CB}));
    EXPECT_TRUE(facade->isGiftCallMissCB);
}

// statuschekAdsFullCloseErr follows the show: 1 once the interstitial is up, 2 when the
// application pauses during it, and 0 after the lost close has been made good.
TEST_F(MediationTest, AnInterstitialCloseLostAcrossAPauseIsReportedOnResume) {
    SimulatedAdNetwork::Script silent = Filled(1.0f);
    silent.reportClose = false;
    net.SetScript("full", kAdmobFull, silent);
    AdsHelper* facade = Scene();
    facade->loadFull4ThisTurn("full_default", false, 5, 0, false);
    Seconds(2.0f);
    States states;
    ASSERT_TRUE(facade->showFull("full_default", 5, 0, 0, 0, false, false, true, Record(states)));
    EXPECT_EQ(facade->statuschekAdsFullCloseErr, 1);
    engine_.SendApplicationPause(true);
    EXPECT_EQ(facade->statuschekAdsFullCloseErr, 2);
    // Called directly while the application is still paused, so the check does not depend on when
    // the facade would run it. The caller gets an ordinary AD_CLOSE, as if the network had
    // reported it.
    facade->waitStatusAdsCloseErr();
    EXPECT_EQ(states.back(), AD_State::AD_CLOSE);
    EXPECT_EQ(facade->statuschekAdsFullCloseErr, 0);
    engine_.SendApplicationPause(false);
}

TEST_F(MediationTest, ReportingHooksTimeLoadsAndShows) {
    AdsHelper* facade = Scene();
    engine::LogCapture log;
    auto logged = [&log](const std::string& text) { return log.Contains(text); };
    // Two loads with the same placement, format and network differ only in their unit. The timing
    // entry has to include the unit id, or the result for unit-a would end the timing of unit-b.
    AdsHelper::onAdLoad("full_home", "interstitial", "unit-a", "admob");
    AdsHelper::onAdLoad("full_home", "interstitial", "unit-b", "admob");
    clock.Advance(1500);
    AdsHelper::onAdLoadResult("full_home", "interstitial", "unit-a", "admob", "admob", true);
    EXPECT_TRUE(logged("id=unit-a loadResult=True t=1500"));
    // The first result removed the entry for unit-a, so a repeated result finds no start time. It
    // is logged with a duration of 0 and an error naming the key, built from format, network and
    // unit.
    AdsHelper::onAdLoadResult("full_home", "interstitial", "unit-a", "admob", "admob", true);
    EXPECT_TRUE(logged("t=0"));
    EXPECT_TRUE(logged("onAdLoadResult key=interstitial_admob_unit-a errrrrrrrrrrrr!!!!!"));
    EXPECT_EQ(facade->dicforTimeLoad.size(), 1u) << "unit-b still loads";

    // The first-open interstitial adds exactly one event per hook.
    const std::size_t events = analytics.EventNames().size();
    // These five hook calls add three events in all, so two of the calls send nothing to
    // analytics.
    AdsHelper::onAdLoad("full_splash", "native_full", "zentrik-admob-ntfull-default", "admob");
    AdsHelper::onAdLoadResult("full_splash", "native_full", "zentrik-admob-ntfull-default", "admob", "admob", true);
    // The impression names a different unit from the load, and its splash event is sent all the
    // same.
    AdsHelper::onAdImpresstion("full_splash", "other-unit", "native_full", "admob", "admob", 0.01f);
    AdsHelper::onAdShowStart("full_splash", "native_full", "admob", "zentrik-admob-ntfull-default");
    AdsHelper::onAdShowEnd("full_splash", "native_full", "admob", "admob", "zentrik-admob-ntfull-default", true, "");
    EXPECT_EQ(analytics.EventNames().size(), events + 3);
    EXPECT_TRUE(Sent("splash_load_native_full_1_0_0_t"));
    EXPECT_TRUE(Sent("splash_imp_native_full_0"));
    EXPECT_TRUE(Sent("splash_showend_native_full_1_0"));

    // Engagement points: 2 per interstitial, 3 per rewarded ad.
    const std::vector<std::pair<std::pair<int, int>, std::string>> points{
        {{6, 1}, ""}, {{5, 2}, "SR_015"}, {{8, 1}, ""}, {{7, 2}, "SR_020"}};
    // The totals are 6*2 + 1*3 = 15 with no event, 5*2 + 2*3 = 16 with SR_015, 8*2 + 1*3 = 19 with
    // no event and 7*2 + 2*3 = 20 with SR_020. Passing a threshold is therefore not reported again
    // at each later total.
    for (const auto& [counts, event] : points) {
        const std::size_t before = analytics.EventNames().size();
        // The counts are written straight into the saved preferences, which is where
        // checkLogVipAds reads them, so no ads have to be shown to reach a total.
        PlayerPrefs::SetInt(AdsHelper::kKeyCountFullPoint, counts.first);
        PlayerPrefs::SetInt(AdsHelper::kKeyCountGiftPoint, counts.second);
        facade->checkLogVipAds();
        if (event.empty()) {
            EXPECT_EQ(analytics.EventNames().size(), before) << counts.first;
        } else {
            EXPECT_EQ(analytics.EventNames().back(), event);
        }
    }

    // 0.0008 is the answer while no value has been stored. After 2000 and 4000 the average is
    // 3000, returned divided by a million as 0.003. The saved current value is the last one given,
    // not the average.
    EXPECT_FLOAT_EQ(facade->getFbNtFullEcpmAverage(), 0.0008f);
    facade->setEcpmNtFull4Fb(2000);
    facade->setEcpmNtFull4Fb(4000);
    EXPECT_FLOAT_EQ(facade->getFbNtFullEcpmAverage(), 0.003f);
    EXPECT_EQ(PlayerPrefs::GetInt(AdsHelper::kKeyNtFullEcpmCurr), 4000);
    EXPECT_EQ(PlayerPrefs::GetInt(AdsHelper::kKeyNtFullEcpmCount), 2);
}

// Checks that a real load and show pass through the same hooks the previous test calls by hand,
// once each and in order.
TEST_F(MediationTest, TheNetworksReportEveryLoadAndShowThroughTheHooks) {
    net.SetScript("full", kAdmobFull, Filled(1.0f));
    AdsHelper* facade = Scene();
    engine::LogCapture log;
    facade->loadFull4ThisTurn("full_default", false, 5, 0, false);
    Seconds(2.0f);
    ASSERT_TRUE(facade->showFull("full_default", 5, 0, 0, 0, false, false, true, nullptr));
    Seconds(1.5f);
    std::vector<std::string> hooks;
    // Keeps the log lines that carry this unit's id and cuts each at " pl=", leaving just the
    // hook's name. Loads of other units, such as the scene's own, do not disturb the expected
    // order.
    for (const auto& line : log.Lines())
        if (line.text.find("id=" + std::string(kAdmobFull)) != std::string::npos)
            hooks.push_back(line.text.substr(0, line.text.find(" pl=")));
    EXPECT_EQ(hooks, (std::vector<std::string>{"travok: ads onAdLoad", "travok: ads onAdLoadResult",
                                               "travok: ads onAdImpresstion", "travok: ads onAdShowEnd"}));
    // The AdMob adapter reports its show start before the plugin names the ad.
    bool showStart = false;
    for (const auto& line : log.Lines())
        showStart = showStart || line.text.starts_with("travok: ads onAdShowStart pl=full_default");
    EXPECT_TRUE(showStart);
    // Every load that was started has met its result, including those the scene began on its own.
    EXPECT_TRUE(facade->dicforTimeLoad.empty());
}

// A banner asked for before the networks are ready is remembered with its placement and shown once
// the ready signal arrives.
TEST_F(MediationTest, TheReadySignalReplaysWaitingCollapsibleAndRectBanners) {
    AdsHelper* facade = Scene();
    facade->useNativeCollapse = 0;
    facade->currConfig.fullFlagFor2vscl |= 16;  // placement rules drive collapsible banners
    // The short name "home" turns into "cl_home" for the collapsible banner and "bn_home" for the
    // plain one that later replaces it. The last argument, 4, comes back below as the rule's
    // lv4countShow.
    facade->showBanner("home", zentrik::sdk::AD_BANNER_POS::BOTTOM, zentrik::sdk::App_Open_ad_Orien::Orien_Portraid,
                       1, 320, 50, 0.0f, 1, 4);
    EXPECT_TRUE(facade->isWaitShowCollapseBanner);
    EXPECT_EQ(facade->memPlacementCl, "cl_home");
    facade->isWaitShowRectBanner = true;
    facade->memPlacementRect = "rect_splash";
    // The ready signal is raised by hand, which fixes the moment at which the waiting requests are
    // replayed.
    facade->onAdsInitSuc();
    EXPECT_FALSE(facade->isWaitShowCollapseBanner);
    EXPECT_FALSE(facade->isWaitShowRectBanner);
    // AdMob has no collapsible banner to show: the plain banner takes its place.
    const zentrik::sdk::AdCfPlacement* rule = facade->getCfAdsPlacement("cl_home", -1);
    ASSERT_NE(rule, nullptr);
    // The rule counts the request as a show even though a plain banner takes the collapsible one's
    // place, so the gap before the next collapsible request starts here too.
    EXPECT_EQ(rule->countshow, 1);
    EXPECT_EQ(rule->lv4countShow, 4);
    EXPECT_TRUE(facade->bnIsCl);
    EXPECT_EQ(facade->memPlacementBn, "bn_home");
    EXPECT_TRUE(facade->isShowBanner());

    // Within the rule's gap the request falls back to the plain banner.
    facade->bnIsCl = false;
    EXPECT_FALSE(facade->showBannerCollapse("cl_home", zentrik::sdk::AD_BANNER_POS::BOTTOM,
                                            zentrik::sdk::App_Open_ad_Orien::Orien_Portraid, 320, 50, 0.0f, 1, 4));
    // The pointer fetched earlier is read again and must reflect the facade's current state. The
    // refused request leaves the count at 1.
    EXPECT_EQ(rule->countshow, 1);
}

TEST_F(MediationTest, MyTargetAndYandexServeTheirFloorSteps) {
    AdsHelper* facade = Scene();
    // The order of the registry is compared as well as its content; it is not sorted by id, since
    // 10 comes before 3. In it 8 is myTarget and 9 is Yandex.
    std::vector<int> registry;
    for (const auto& [id, adapter] : facade->listAds) registry.push_back(id);
    EXPECT_EQ(registry, (std::vector<int>{0, 1, 10, 3, 60, 8, 9, 12}));
    auto* myTarget = dynamic_cast<zentrik::sdk::AdsMyTarget*>(facade->adsMyTarget.get());
    auto* yandex = dynamic_cast<zentrik::sdk::AdsMyYandex*>(facade->adsMyYandex.get());
    // The casts give null for any other adapter type, so the test stops here before using either
    // pointer.
    ASSERT_TRUE(myTarget && yandex);
    EXPECT_TRUE(myTarget->isInit() && myTarget->isEnable && yandex->isEnable);
    EXPECT_EQ(myTarget->getname(), "mytarget");
    EXPECT_EQ(yandex->getname(), "myYandex");
    EXPECT_EQ(yandex->getFullNetName(), "yandex");

    auto& cf = facade->currConfig;
    cf.mytargetStepFloorECPMFull = "ab";  // too short: the built-in id, kept in the configuration
    cf.mytargetStepFloorECPMGift = "abc";  // no step
    // The list is split at semicolons. Empty entries, the too short "abc" and the second
    // "yandex-one" are dropped, which leaves the two steps checked below in their original order.
    cf.yandexStepFloorECPMBanner = ";abc;yandex-one;;yandex-one;yandex-two";
    // This call turns the configured strings into the adapters' steps, so the strings must be set
    // before it.
    facade->configWithRegion(false);
    EXPECT_EQ(cf.mytargetStepFloorECPMFull, zentrik::sdk::ObjectAdsCf::kDefaultMytargetFull);
    const zentrik::sdk::AdPlacementFull* full = myTarget->getPlFull("full_default", false);
    ASSERT_NE(full, nullptr);
    ASSERT_EQ(full->adECPM.list.size(), 1u);
    EXPECT_EQ(full->adECPM.list[0].adsId, zentrik::sdk::ObjectAdsCf::kDefaultMytargetFull);
    std::vector<std::string> banner;
    for (const auto& item : yandex->getPlBanner("bn_default", 0)->adECPM.list) banner.push_back(item.adsId);
    EXPECT_EQ(banner, (std::vector<std::string>{"yandex-one", "yandex-two"}));
    States states;
    myTarget->loadGift("gift_default", Record(states));
    EXPECT_EQ(states, States{AD_State::AD_LOAD_FAIL}) << "no step: an answer at once";

    // An interstitial list naming myTarget then Yandex reaches both networks.
    net.SetScript("full", zentrik::sdk::ObjectAdsCf::kDefaultMytargetFull, Empty());
    // myTarget answers empty and Yandex fills, so the single success shows that the walk moved
    // from 8 to 9.
    net.SetScript("full", zentrik::sdk::ObjectAdsCf::kDefaultYandexFull, Filled(1.0f));
    cf.fullStepShowCircle = {8, 9};
    cf.fullStepShowRe.clear();
    states.clear();
    facade->loadFull4ThisTurn("full_default", false, 5, 0, false, Record(states));
    Seconds(4.0f);
    EXPECT_EQ(states, States{AD_State::AD_LOAD_OK});
    const Units asked = net.UnitsAsked("load", "full");
    EXPECT_NE(std::find(asked.begin(), asked.end(), zentrik::sdk::ObjectAdsCf::kDefaultMytargetFull), asked.end());
    EXPECT_EQ(asked.back(), zentrik::sdk::ObjectAdsCf::kDefaultYandexFull);
    // Yandex counts its interstitial as used as soon as the show is accepted.
    EXPECT_EQ(yandex->getFullLoaded("full_default"), 1);
    // The call goes to the adapter directly, past the facade's caps and gaps. The loaded state
    // drops to 0 without any frame having run.
    ASSERT_TRUE(yandex->showFull("full_default", 0.5f, false, nullptr));
    EXPECT_EQ(yandex->getFullLoaded("full_default"), 0);
}

// With a follow-up ad configured, the caller sees one continuous show: the close of the first ad
// is held back, and only the end of the second is reported, as AD_CLOSE2.
TEST_F(MediationTest, ASecondInterstitialAfterTheFirstClosesReportsTheLastClose) {
    net.SetScript("full", kAdmobFull, Filled(1.0f));
    net.SetScript("full", kLowFull, Filled(1.0f));
    AdsHelper* facade = Scene();
    auto& cf = facade->currConfig;
    cf.full2TypeShow = 4;  // after an interstitial closes
    cf.fullFlagFor2vscl = 1;
    // Zero opens the start gates of the second interstitial, as Scene() does for the first.
    cf.full2LevelStart = cf.full2CountFull = cf.full2Starttime = cf.full2Sessiontime = cf.full2Deltatime = 0;
    // The second ad comes from the low-floor network and the first from AdMob, so both can be
    // loaded at the same time without competing for one unit.
    cf.full2StepShowCircle = {10};
    cf.full2StepShowRe.clear();
    facade->loadFull4ThisTurn("full_default", false, 5, 0, false);
    // The second ad is stored under its own placement: "full_default" becomes "full_2_default".
    // Both loads have to be finished before the show, since the second ad starts when the first
    // closes.
    facade->loadFull2("full_default", 5);
    Seconds(2.0f);
    ASSERT_EQ(facade->adsAdmobMyLower->getFullLoaded("full_2_default"), 1);
    EXPECT_TRUE(facade->isFull24Show("full_default"));

    States states;
    ASSERT_TRUE(facade->showFull("full_default", 5, 0, 0, 0, false, false, true, Record(states)));
    // The first ad lasts 1 s, so after 1.5 s it has closed and the second is on screen. Another
    // 1.5 s covers the end of the second.
    Seconds(1.5f);
    EXPECT_EQ(states, (States{AD_State::AD_SHOW, AD_State::AD_SHOW2})) << "the first close waits for the second ad";
    EXPECT_EQ(facade->statusAds2, 1);
    EXPECT_TRUE(Sent("show_ads_full2"));
    EXPECT_TRUE(Sent("show_ads_full2_10"));
    Seconds(1.5f);
    EXPECT_EQ(states, (States{AD_State::AD_SHOW, AD_State::AD_SHOW2, AD_State::AD_CLOSE2}));
    EXPECT_EQ(facade->count4AdShowing(), 0);
}

// Names match when they belong to the same known family, such as liftoff and vungle. Equal
// spelling alone is not enough: unity against unity gives false.
TEST_F(MediationTest, NetworkFamilies) {
    struct Case {
        const char* first;
        const char* net;
        bool same;
    };
    for (const Case& c : {Case{"admob", "Google AdManager", true}, Case{"applovin_max", "max", true},
                          Case{"meta", "admob", false}, Case{"fb", "Facebook", true}, Case{"x", "fb", false},
                          Case{"unity", "unity", false}, Case{"liftoff", "vungle", true}})
        EXPECT_EQ(AdsHelper::checkAdShowIsSame(c.first, c.net), c.same) << c.first << " / " << c.net;
}

TEST_F(MediationTest, TheDelayedStartInitialisesAgainHalfASecondLater) {
    // Saved before Scene(), so the value is already there when the facade starts up.
    PlayerPrefs::SetInt("cf_open_ad_level_show", 0);  // first-open ads from level 0
    net.SetScript("full", kLowFull, Empty());
    AdsHelper* facade = Scene();
    Seconds(3.0f);  // the first-open preload of the low-floor network failed
    // Counts the requests for the low-floor unit alone, since other networks may be asked during
    // the same time.
    auto lowAsks = [this] {
        const Units asked = net.UnitsAsked("load", "full");
        return std::count(asked.begin(), asked.end(), std::string(kLowFull));
    };
    const auto before = lowAsks();
    facade->StartCoroutine(facade->waitIosInitAds());
    // The two waits bracket the repeated preload: not yet asked after 0.6 s, asked exactly once by
    // 0.8 s.
    Seconds(0.6f);
    EXPECT_EQ(lowAsks(), before);
    Seconds(0.2f);
    EXPECT_EQ(lowAsks(), before + 1) << "the first-open preload is asked again";
    EXPECT_TRUE(facade->isinitCall);
}

// The first scene's facade beside the game's event log, whose records go to
// a loopback ingestion service.
class AdRecordsTest : public MediationTest {
protected:
    // The service has to be answering and the game pointed at it before LogEventManager is
    // created. Because this happens ahead of Scene(), records of the scene's first loads are
    // posted as well.
    void SetUp() override {
        MediationTest::SetUp();
        server.StartAnswering();
        server.Trust();
        server.PointGameAt("ad-records-key");
        engine::GameObject::Create("LogEventManager")->AddComponent<zentrik::sdk::LogEventManager>();
    }
    // The service is shut down before the base fixture goes, the reverse of the order in SetUp.
    void TearDown() override {
        server.Shut();
        MediationTest::TearDown();
    }
    // The event data of every posted record of that name, in order.
    std::vector<nlohmann::ordered_json> PostedNamed(const std::string& name) {
        // Reads all pushes again on each call, so it can be polled while records are still
        // arriving and returns copies that stay valid afterwards.
        std::vector<nlohmann::ordered_json> found;
        for (const auto& push : server.RequestsTo(testnet::IngestionService::kPushPath))
            for (auto& record : testnet::IngestionService::BodyRecords(push.body))
                if (record["eventName"] == name) found.push_back(record["eventData"]);
        return found;
    }

    testnet::IngestionService server;
};

TEST_F(AdRecordsTest, AShownInterstitialIsPostedAsLoadShowAndRevenueRecordsAndFillsTheRevenueBucket) {
    SimulatedAdNetwork::Script paid = Filled(2.0f);
    paid.paidValue = 2.5;  // USD: 2,500,000 micros
    net.SetScript("full", kAdmobFull, paid);
    AdsHelper* facade = Scene();
    facade->loadFull4ThisTurn("full_default", false, 5, 0, false);
    Seconds(2.0f);
    ASSERT_TRUE(facade->showFull("full_default", 5, 0, 0, 0, false, false, true, nullptr));
    Seconds(2.5f);
    // Posting takes further frames after the close, so the engine is stepped until the show record
    // arrives. The load and revenue checks below read what has been posted by then.
    ASSERT_TRUE(testnet::StepUntil(engine_, [this] { return !PostedNamed("ad_show").empty(); }));

    bool loaded = false;
    // Other loads are posted too, so only successful AdMob ones are examined. The flag makes sure
    // at least one was found, as the loop would otherwise pass without checking anything.
    for (const auto& load : PostedNamed("ad_load"))
        if (load["ad_platform"] == "admob" && load["is_load"] == 1) {
            loaded = true;
            // The records are parsed with their key order kept, so this checks the order of the
            // fields as well as their names.
            EXPECT_EQ(JsonKeys(load), (std::vector<std::string>{"ad_format", "ad_platform", "ad_network", "position",
                                                                 "load_time", "is_load"}));
            EXPECT_EQ(load["ad_format"], "interstitial");
            EXPECT_EQ(load["ad_network"], "admob");
            EXPECT_NEAR(load["load_time"].get<double>(), 1.0, 0.15);
        }
    EXPECT_TRUE(loaded);

    const auto shows = PostedNamed("ad_show");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0]["position"], "full_default");
    EXPECT_EQ(shows[0]["ad_format"], "interstitial");
    EXPECT_EQ(shows[0]["ad_network"], "admob");
    EXPECT_EQ(shows[0]["ad_platform"], "admob");
    EXPECT_EQ(shows[0]["is_show"], 1);
    EXPECT_EQ(shows[0]["reason"], "");
    // The duration matches the two seconds the script plays. The tolerance leaves room for the 0.1
    // s steps in which time advances.
    EXPECT_NEAR(shows[0]["duration"].get<double>(), 2.0, 0.15);

    const auto revenues = PostedNamed("ad_revenue");
    ASSERT_EQ(revenues.size(), 1u);
    EXPECT_EQ(revenues[0]["position"], "full_default");
    EXPECT_EQ(revenues[0]["ad_platform"], "admob");
    // AdMob's micros reach the revenue hook divided by 10^9.
    EXPECT_NEAR(revenues[0]["value"].get<double>(), 0.0025, 1e-7);

    // The analytics service hears the impression; the bucket holds it below
    // its threshold, and the lifetime counter grew by it.
    EXPECT_TRUE(Sent("ad_impression"));
    EXPECT_FALSE(Sent("Daily_Ads_Revenue"));
    EXPECT_NEAR(PlayerPrefs::GetFloat(zentrik::sdk::FIRhelper::kKeyPaidAdmob, 0.0f), 0.0025, 1e-7);
    EXPECT_NEAR(PlayerPrefs::GetFloat(zentrik::sdk::FIRhelper::kKeyLtvTop, 0.0f), 0.0025, 1e-7);

    // The show is counted for the analytics' counters as well.
    EXPECT_EQ(zentrik::sdk::AnalyticCommonParam::Instance().countShowAdsFull(), 1);
    EXPECT_EQ(zentrik::sdk::AnalyticCommonParam::Instance().countShowAdsGift(), 0);
}

// Both networks are given the same paid value, so the difference in what is recorded comes from
// their adapters.
TEST_F(AdRecordsTest, MetaPaysIntoItsOwnBucketAndMyTargetReportsNoRevenue) {
    SimulatedAdNetwork::Script paid = Filled(1.0f);
    paid.paidValue = 0.003;
    net.SetScript("full", SplashScene::kMetaFullUnit, paid);
    net.SetScript("full", zentrik::sdk::ObjectAdsCf::kDefaultMytargetFull, paid);
    AdsHelper* facade = Scene();
    // The adapters are driven directly, one after the other, and remain owned by the facade. The
    // time run after each show lets it close before the next network begins.
    for (zentrik::sdk::AdsBase* adapter : {facade->adsMyTarget.get(), facade->adsFb.get()}) {
        ASSERT_NE(adapter, nullptr);
        adapter->loadFull("full_default", nullptr);
        Seconds(1.5f);
        ASSERT_TRUE(adapter->showFull("full_default", 0.0f, false, nullptr)) << adapter->getname();
        Seconds(1.5f);
    }
    // Both show records must be in before the revenue is counted; otherwise a missing myTarget
    // revenue could simply mean it had not been posted yet.
    ASSERT_TRUE(testnet::StepUntil(engine_, [this] { return PostedNamed("ad_show").size() >= 2; }));
    const auto revenue = PostedNamed("ad_revenue");
    ASSERT_EQ(revenue.size(), 1u) << "none from myTarget";
    EXPECT_EQ(revenue[0]["ad_network"], "facebook");
    EXPECT_EQ(revenue[0]["ad_platform"], "facebook");
    // Meta's amount arrives unscaled, 0.003 in and 0.003 out, unlike AdMob's, which the test above
    // sees divided.
    EXPECT_NEAR(revenue[0]["value"].get<double>(), 0.003, 1e-7);
    EXPECT_NEAR(PlayerPrefs::GetFloat(zentrik::sdk::FIRhelper::kKeyPaidFb, 0.0f), 0.003, 1e-7);
    // The AdMob bucket still returns its default, so the revenue went only to the bucket of the
    // network that paid.
    EXPECT_EQ(PlayerPrefs::GetFloat(zentrik::sdk::FIRhelper::kKeyPaidAdmob, 0.0f), 0.0f);
    const auto names = analytics.EventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), std::string("ad_impression")), 1);
}

} // namespace
