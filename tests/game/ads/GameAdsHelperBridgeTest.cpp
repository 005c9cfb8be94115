// The plugin's message object: named for the plugin; every message handled
// on the main thread in arrival order; the resume ad chosen by the app-open
// show type, freezing the game until it ends; the reports that need a
// number of fields; revenue in micros; the tracking answer.

#include "ads/GameAdsHelperBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ads/AdsHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/android/NativeMessageRouter.h"
#include "sdk/GameHelper.h"
#include "sdk/SDKManager.h"
#include "sdk/MainThreadDispatcher.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ads_world.h"

namespace {

using platform::android::NativeMessageRouter;
using zentrik::sdk::SDKManager;

// The plugin addresses its messages to an object name, so the first bridge to wake renames its
// game object from "Bridge" to "GameAdsHelperBridge". A second bridge neither replaces Instance
// nor takes the name, so messages keep one receiver.
TEST(GameAdsHelperBridgeTest, FirstInstanceTakesThePluginName) {
    Sandbox sandbox;
    auto* first = engine::GameObject::Create("Bridge")->AddComponent<GameAdsHelperBridge>();
    auto* second = engine::GameObject::Create("Other")->AddComponent<GameAdsHelperBridge>();
    EXPECT_EQ(GameAdsHelperBridge::Instance.get(), first);
    EXPECT_EQ(first->gameObject()->name(), "GameAdsHelperBridge");
    EXPECT_EQ(second->gameObject()->name(), "Other");
}

// No bridge object is made here: the event and the call are static and work without an instance.
// The second call comes after Unsubscribe, so a single pair in the list also shows that the token
// ended the subscription.
TEST(GameAdsHelperBridgeTest, NotShownConsentIsStateZero) {
    std::vector<std::pair<int, std::string>> heard;
    const auto token = GameAdsHelperBridge::CBRequestGDPR.Subscribe(
        [&heard](int state, std::string text) { heard.emplace_back(state, std::move(text)); });
    GameAdsHelperBridge::onNotShowCMP();
    GameAdsHelperBridge::CBRequestGDPR.Unsubscribe(token);
    GameAdsHelperBridge::onNotShowCMP();
    EXPECT_EQ(heard, (std::vector<std::pair<int, std::string>>{{0, "0"}}));
}

class BridgeWorld : public SandboxTest {
protected:
    BridgeWorld() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    void SetUp() override { Build(); }
    // A fresh device with the ad objects, the device component, the SDK
    // manager and the bridge; the splash's block of app-open ads lifted.
    void Relaunch() {
        // The ad world goes first, while the engine and the clock it was built from are still in
        // use. Only then does the sandbox quit, lose its stored state and launch again for Build.
        ads.reset();
        sandbox.Quit();
        sandbox.Wipe();
        sandbox.Launch();
        Build();
    }
    // SetUp and Relaunch both end here, so each case starts from the same scene. It replaces the
    // raw pointers sdk and bridge; a copy kept from before a Relaunch points to an object that is
    // gone.
    void Build() {
        ads.emplace(engine_, clock);
        // Components added between BeginBuild and EndBuild wake only once the scene is complete,
        // so the bridge and the SDK manager can find each other and the dispatcher whatever the
        // order of creation.
        engine_.BeginBuild();
        // The plugin's answers reach the game through the scene's main-thread queue, as in the game.
        engine::GameObject::Create("MainThreadDispatcher")->AddComponent<zentrik::sdk::MainThreadDispatcher>();
        engine::GameObject::Create("GameHelper")->AddComponent<zentrik::sdk::GameHelper>();
        sdk = engine::GameObject::Create("SDKManager")->AddComponent<SDKManager>();
        bridge = engine::GameObject::Create("Bridge")->AddComponent<GameAdsHelperBridge>();
        engine_.EndBuild();
        engine_.Step();
        facade()->currConfig.OpenadLvshow = 0;
        // Start-up calls are answered on the plugin's thread and then handled on the main thread.
        // The wait and the two frames let those answers land before the app-open block is lifted,
        // so none of them arrives in the middle of a test.
        sandbox.device().gameUtil().pluginThread().WaitIdle();
        engine_.RunFrames(2, 0.02f);
        zentrik::sdk::GameHelper::Instance->isAlowShowAppOpenAd = true;
    }
    // No plugin answer may still be on its way while the scene goes.
    void TearDown() override {
        sandbox.device().gameUtil().pluginThread().WaitIdle();
        ads.reset();
    }

    zentrik::sdk::AdsHelper* facade() { return zentrik::sdk::AdsHelper::Instance.get(); }
    platform::android::SimulatedJavaClass& GameUtil() { return sandbox.device().gameUtil().java(); }
    // The plugin's answers reach the game.
    void Drain() {
        // The wait comes before the frames: once the plugin thread is idle its answers are queued,
        // and the frames then handle them. The other way round, the frames could run before an
        // answer exists.
        sandbox.device().gameUtil().pluginThread().WaitIdle();
        engine_.RunFrames(2, 0.02f);
    }

    // Optional, so that Relaunch can destroy the ad world and build a new one within a single
    // test.
    std::optional<ads_world::AdsWorld> ads;
    SDKManager* sdk = nullptr;
    GameAdsHelperBridge* bridge = nullptr;
};

TEST_F(BridgeWorld, MessagesFromThePluginThreadAreHandledOnTheMainThreadInArrivalOrder) {
    std::vector<std::pair<int, std::string>> heard;
    std::vector<std::thread::id> threads;
    // Declared after the two vectors it captures by reference, so it is destroyed, and the handler
    // unsubscribed, before they are.
    engine::ScopedSubscription<int, std::string> consent{
        GameAdsHelperBridge::CBRequestGDPR, [&](int state, std::string text) {
            heard.emplace_back(state, std::move(text));
            threads.push_back(std::this_thread::get_id());
        }};
    engine::PlayerPrefs::DeleteKey(GameAdsHelperBridge::kKeyShowCmp);
    std::thread plugin([] {
        NativeMessageRouter::Send("GameAdsHelperBridge", "AndroidCBOnShowCMP", "shown");
        NativeMessageRouter::Send("GameAdsHelperBridge", "requestIDFACallBack", "3");
        NativeMessageRouter::Send("GameAdsHelperBridge", "AndroidCBCMP", "consent-text");
    });
    // After the join all three sends have returned. The empty list below therefore shows that Send
    // only queues, and not that the thread was slow.
    plugin.join();
    EXPECT_TRUE(heard.empty()) << "nothing acts on the plugin's thread";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(GameAdsHelperBridge::kKeyAllowTrack));
    engine_.Step();
    // One step handles the whole queue. The consent messages arrive as state 0 for "shown" and
    // state 1 for the answer's text; the tracking answer sent between them does not reach this
    // event, only the preferences.
    EXPECT_EQ(heard, (std::vector<std::pair<int, std::string>>{{0, "shown"}, {1, "consent-text"}}));
    for (const auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameAdsHelperBridge::kKeyShowCmp, 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameAdsHelperBridge::kKeyAllowTrack, 0), 1);
}

TEST_F(BridgeWorld, TheTrackingAnswerStoresItsStatusAndStartsTheAdsEitherWay) {
    // Status "3" is stored as 1 and is the one case that also looks up the advertising id. Status
    // "2" is stored as -1, and an empty status stores nothing, so the read falls back to 0.
    struct Case {
        const char* status;
        int stored;  // 0: nothing stored
    } cases[] = {{"3", 1}, {"2", -1}, {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        engine::PlayerPrefs::DeleteKey(GameAdsHelperBridge::kKeyAllowTrack);
        // Cleared for each case, so that the true expected below must come from this answer and
        // not from start-up or the case before.
        facade()->isinitCall = false;
        // The call count runs on over the whole test, so each case compares against the count
        // taken just before its own answer.
        const int idLookups = GameUtil().CallCount("getAdsIdentify");
        bridge->requestIDFACallBack(c.status);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(GameAdsHelperBridge::kKeyAllowTrack, 0), c.stored);
        EXPECT_EQ(GameUtil().CallCount("getAdsIdentify") - idLookups, c.stored == 1 ? 1 : 0);
        EXPECT_TRUE(facade()->isinitCall);
    }
}

TEST_F(BridgeWorld, ReportsNeedTheirFieldsAndRevenueIsMicrosOverABillion) {
    // Arguments are fields split at semicolons: a load result needs three, a paid event five, a
    // dismissal two and a failure three; with one fewer there is no report. Revenue 2500000 is
    // reported as 2500000 / 1000000000 = 0.0025. An amount that is not a number is still reported,
    // as 0, and the space after "va=0 " keeps that from matching 0.0025.
    struct Case {
        const char* message;
        const char* argument;
        const char* expectedLine;  // null: no report
    } cases[] = {
        {"onAppOpenAdLoadResult", "1;unit-a;admob", "onAdLoadResult pl=splash adformat=openad adplatform=admob net=admob id=unit-a loadResult=True"},
        {"onAppOpenAdLoadResult", "0;unit-a;admob", "id=unit-a loadResult=False"},
        {"onAppOpenAdLoadResult", "1;unit-a", nullptr},
        {"onAppOpenAdPaidEvent", "unit-b;admob;1;USD;2500000", "onAdImpresstion pl=splash adformat=openad adplatform=admob net=admob id=unit-b va=0.0025"},
        {"onAppOpenAdPaidEvent", "unit-b;admob;x;USD;lots", "id=unit-b va=0 "},
        {"onAppOpenAdPaidEvent", "unit-b;admob;1;USD", nullptr},
        {"onAppOpenAdDismiss", "unit-c;admob", "onAdShowEnd pl=splash adformat=openad"},
        {"onAppOpenAdDismiss", "unit-c", nullptr},
        {"onAppOpenAdShowFailed", "unit-d;admob;no fill", "id=unit-d-is=False"},
        {"onAppOpenAdShowFailed", "unit-d;admob", nullptr},
    };
    // The messages carry no placement; the pl= part of each report comes from this field.
    sdk->currPlacement = "splash";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.message) + " " + c.argument);
        // A frozen game is released by a dismissal or a failure even without its report.
        sdk->flagTimeScale = 1;
        // Every case starts frozen, with the flag at 1 and the scale at 0, so a release shows as a
        // change, and a load result or paid event can be seen to leave the freeze alone.
        engine::Time::set_timeScale(0.0f);
        engine::LogCapture log;
        ASSERT_TRUE(NativeMessageRouter::Send("GameAdsHelperBridge", c.message, c.argument));
        engine_.Step();
        // Each message is looked up by the name of its own report; a dismissal and a failure share
        // onAdShowEnd. Wrapping one side in std::string makes this compare text, where two plain
        // char pointers would compare addresses.
        const bool reported = log.Contains(c.message == std::string("onAppOpenAdPaidEvent") ? "onAdImpresstion"
                                           : c.message == std::string("onAppOpenAdLoadResult") ? "onAdLoadResult"
                                                                                                : "onAdShowEnd");
        EXPECT_EQ(reported, c.expectedLine != nullptr);
        if (c.expectedLine) {
            EXPECT_TRUE(log.Contains(c.expectedLine));
        }
        // The release depends on the message alone, not on its fields: "unit-c" is too short for a
        // report, yet it still brings the flag back to 0.
        const bool releases = std::string(c.message).starts_with("onAppOpenAdDismiss") ||
                              std::string(c.message).starts_with("onAppOpenAdShowFailed");
        EXPECT_EQ(sdk->flagTimeScale > 0, !releases);
        engine::Time::set_timeScale(1.0f);
    }
}

TEST_F(BridgeWorld, TheResumeAdFollowsTheShowTypeAndFreezesTheGameUntilItEnds) {
    enum class Shows { None, AppOpen, Interstitial };
    // As the cases show, type 0 knows only the app-open ad, type 2 prefers it and falls back to
    // the interstitial, and type 3 prefers the interstitial and falls back to the app-open ad.
    // Type 4 shows nothing when only an app-open ad is loaded. Types 2 and 3 ask for a new
    // app-open ad when they wanted one and found none; type 0 does not.
    struct Case {
        int type;
        bool appOpenLoaded;
        bool interstitialReady;
        Shows shows;
        int appOpenLoads;  // loadAppOpenAd calls the decision and its end make
    } cases[] = {
        {0, true, true, Shows::AppOpen, 0},       {0, false, true, Shows::None, 0},
        {2, true, true, Shows::AppOpen, 0},       {2, false, true, Shows::Interstitial, 1},
        {3, true, false, Shows::AppOpen, 0},      {3, false, false, Shows::None, 1},
        {3, true, true, Shows::Interstitial, 0},  {1, true, true, Shows::Interstitial, 0},
        {4, true, true, Shows::Interstitial, 0},  {4, true, false, Shows::None, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.appOpenLoaded ? " app-open" : "") +
                     (c.interstitialReady ? " interstitial" : ""));
        // An ad shown in one case leaves a block, timers and loaded ads behind, so every case gets
        // a device of its own.
        Relaunch();
        // The outcome is scripted before the load that uses it, and the run afterwards gives the
        // load time to finish. The app-open ad below follows the same order: script, load, drain.
        ads->Script("full", c.interstitialReady ? ads_world::Shows(1.0f) : ads_world::NoFill());
        facade()->loadFull4ThisTurn("full_default", false, 1, 0, false);
        ads->Run(1.0f);
        sandbox.device().gameUtil().ScriptAppOpenAd(c.appOpenLoaded);
        zentrik::sdk::GameHelper::Instance->loadAppOpenAd();
        Drain();
        facade()->currConfig.OpenAdShowtype = c.type;
        // Both baselines are taken after the loads of the preparation, so only what the resume
        // message causes is counted.
        const int loadsBefore = GameUtil().CallCount("loadAppOpenAd");
        const auto shownBefore = ads->Shown("full").size();

        ASSERT_TRUE(NativeMessageRouter::Send("GameAdsHelperBridge", "showOpenAd", "resume"));
        engine_.Step();
        const bool appOpen = sandbox.device().gameUtil().appOpenAdShowing();
        const bool interstitial = ads->Shown("full").size() > shownBefore;
        EXPECT_EQ(appOpen, c.shows == Shows::AppOpen);
        EXPECT_EQ(interstitial, c.shows == Shows::Interstitial);
        if (interstitial) {
            EXPECT_EQ(ads->Shown("full").back(), "full_default");
        }
        const bool frozen = c.shows != Shows::None;
        // A freeze has two parts that must agree: a flag above 0 in the SDK manager and an engine
        // time scale of 0.
        EXPECT_EQ(sdk->flagTimeScale > 0, frozen);
        EXPECT_EQ(engine::Time::timeScale(), frozen ? 0.0f : 1.0f);

        // The ad ends: the game runs again.
        if (appOpen) sandbox.device().gameUtil().CloseAppOpenAd();
        // Drain brings the app-open dismissal back to the game; the two seconds that follow
        // outlast an interstitial scripted with 1.0f. The cases that show nothing pass through
        // here too and must stay unfrozen.
        Drain();
        ads->Run(2.0f);
        EXPECT_EQ(sdk->flagTimeScale, 0);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(GameUtil().CallCount("loadAppOpenAd") - loadsBefore, c.appOpenLoads);
    }
}

TEST_F(BridgeWorld, NoResumeAdOverAnotherAdOrRightAfterABlock) {
    // A long show, so that the ad is still on screen after the half second run below.
    ads->Script("full", ads_world::Shows(5.0f));
    ads->Ready();
    facade()->currConfig.OpenAdShowtype = 4;
    // A block (an ad click, the splash) costs this one resume ad, and is lifted.
    zentrik::sdk::GameHelper::Instance->isAlowShowAppOpenAd = false;
    // Called directly instead of through the router, so its effect can be checked at once, without
    // a step.
    bridge->showOpenAd("resume");
    EXPECT_TRUE(ads->Shown("full").empty());
    EXPECT_TRUE(zentrik::sdk::GameHelper::Instance->isAlowShowAppOpenAd);
    bridge->showOpenAd("resume");
    ASSERT_EQ(ads->Shown("full"), std::vector<std::string>{"full_default"});
    EXPECT_FALSE(zentrik::sdk::GameHelper::Instance->isAlowShowAppOpenAd) << "blocked while the ad is on screen";
    ads->Run(0.5f);
    // While it is on screen, another return shows nothing.
    clock.Advance(120'000);
    bridge->showOpenAd("resume");
    EXPECT_EQ(ads->Shown("full").size(), 1u);
}

} // namespace
