// The start scene's loading bar: its fill curve, the game scene's load at
// 20 % with activation held back, activation at 85 %, the slow-down while the
// scene activates, the game scene's wait flags and the hand-over.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiBuilder.h"
#include "flow/SplashLoadingCtr.h"
#include "ads/AdsHelper.h"
#include "sdk/SDKManager.h"
#include "tests/support/NullAdsAdapter.h"
#include "tests/support/Sandbox.h"

namespace {

constexpr float kSplashDt = 1.0f / 60.0f;

// The AdMob network of the facade, counting the rect banner's hides.
class SplashRectAdapter final : public NullAdsAdapter {
    COMPONENT(, SplashRectAdapter)
public:
    int rectHides = 0;
    void hideRectBanner() override { ++rectHides; }
};

class SplashLoadingTest : public SandboxTest {
protected:
    void SetUp() override {
        handOvers_ = {zentrik::sdk::SDKManager::CBFinishShowLanAge, [this](int) {
                          ++handOvers;
                          textAtHandOver = Text();
                          rectHidesAtHandOver = ads ? ads->rectHides : -1;
                      }};
        engine::GameObject* sdkObject = engine::GameObject::Create("SDKManager");
        sdk = sdkObject->AddComponent<zentrik::sdk::SDKManager>();
        // The ad facade beside it, kept across the change of scene with it.
        engine_.BeginBuild();
        engine::GameObject* adsObject = engine::GameObject::Create("AdsHelper", sdkObject->transform());
        auto* facade = adsObject->AddComponent<zentrik::sdk::AdsHelper>();
        ads = engine::GameObject::Create("AdsAdmobMy", adsObject->transform())->AddComponent<SplashRectAdapter>();
        facade->adsAdmobMy = ads;
        facade->adsFb = ads;
        engine_.EndBuild();
        canvas = engine::ui::Canvas("LoadingCanvas", {1080.0f, 1920.0f}, 0.0f, 0, sdkObject->transform()).go();
    }

    void TearDown() override {
        engine_.sceneManager().UnloadAll();
    }

    // Seconds of game time since the engine started.
    float Now() const { return static_cast<float>(engine_.time().time); }

    // The game scene, loading for loadFrames frames; its creation can set
    // the wait flags as the game manager does.
    void RegisterGameScene(int loadFrames, bool setsWaitMain = false) {
        engine_.sceneManager().RegisterScene(
            SplashLoadingCtr::kGameSceneIndex, "Game",
            [this, setsWaitMain](engine::Scene&) {
                engine::GameObject::Create("GameManager");
                gameCreatedAt = Now();
                if (setsWaitMain) SplashLoadingCtr::WaitMainState = true;
            },
            loadFrames);
    }

    SplashLoadingCtr* ShowSplash(float time) {
        engine::ui::Node root(canvas, "PopupSplashLoading");
        root.Stretch();
        engine::ui::Node bar(root, "Fill");
        bar.Stretch().Image();
        engine::ui::Node label(root, "Text");
        label.Stretch().Text("");
        splash = root.go()->AddComponent<SplashLoadingCtr>();
        splash->imgFill = bar.image();
        splash->txtFill = label.text();
        splash->showLoading(time, false, 2.0f);
        return splash.get();
    }

    std::string Text() const { return splash ? splash->txtFill->text() : std::string("(gone)"); }

    engine::Scene* Active() { return engine_.sceneManager().GetActiveScene(); }

    engine::Ref<zentrik::sdk::SDKManager> sdk;
    engine::GameObject* canvas = nullptr;
    engine::Ref<SplashLoadingCtr> splash;
    engine::Ref<SplashRectAdapter> ads;
    int handOvers = 0;
    std::string textAtHandOver;
    // The rect banner is hidden before the hand-over.
    int rectHidesAtHandOver = -1;
    float gameCreatedAt = -1.0f;
    engine::ScopedSubscription<int> handOvers_;
};

TEST_F(SplashLoadingTest, FillRisesToNinetyPercentOverTheFirst65PercentOfTheTime) {
    SplashLoadingCtr* bar = ShowSplash(4.0f);
    struct Row {
        float time;
        float fill;
    };
    for (const Row& row : {Row{0.0f, 0.0f}, Row{1.3f, 0.45f}, Row{2.6f, 0.9f}, Row{3.3f, 0.95f}, Row{4.0f, 1.0f}})
        EXPECT_NEAR(bar->FillAt(row.time), row.fill, 1e-5f) << "at " << row.time << " s";
    EXPECT_FLOAT_EQ(bar->timestep1, 2.6f);
    EXPECT_FLOAT_EQ(bar->timestep2, 1.4f);
}

TEST_F(SplashLoadingTest, DurationsUnderTwoSecondsBecomeTwoAndAnUpdateKeepsTheProgressTime) {
    SplashLoadingCtr* bar = ShowSplash(1.0f);
    EXPECT_FLOAT_EQ(bar->toTimeWait, 2.0f);
    EXPECT_EQ(Text(), "0%");
    bar->updateTimeSplash(1);
    EXPECT_FLOAT_EQ(bar->toTimeWait, 2.0f);

    // No game scene is registered: the load is asked for and nothing starts.
    engine::LogCapture log;
    for (int i = 0; i < 60; ++i) engine_.Step(kSplashDt);
    const float before = bar->FillAt(bar->timeRun);
    bar->updateTimeSplash(10);
    EXPECT_FLOAT_EQ(bar->toTimeWait, 10.0f);
    EXPECT_FLOAT_EQ(bar->timestep1, 6.5f);
    // The bar jumps back to the fill of the longer duration.
    EXPECT_NEAR(bar->FillAt(bar->timeRun), before / 5.0f, 1e-4f);
}

TEST_F(SplashLoadingTest, FastLoadStartsAt20ActivatesAt85AndHandsOverRightAfterTheScene) {
    RegisterGameScene(3);
    ShowSplash(2.0f);
    EXPECT_FALSE(sdk->isAllowShowFirstOpen);
    EXPECT_EQ(sdk->currPlacement, "splash");

    float loadStartedAt = -1.0f;
    std::string textAtLoad;
    float activationAt = -1.0f;
    std::string textAtActivation;
    float goneAt = -1.0f;
    for (int frame = 0; frame < 200 && goneAt < 0.0f; ++frame) {
        engine_.Step(kSplashDt);
        if (!splash) {
            goneAt = Now();
            break;
        }
        if (loadStartedAt < 0.0f && splash->asyncLoadNext) {
            loadStartedAt = Now();
            textAtLoad = Text();
            EXPECT_FALSE(splash->asyncLoadNext->allowSceneActivation);
        }
        if (activationAt < 0.0f && splash->asyncLoadNext && splash->asyncLoadNext->allowSceneActivation) {
            activationAt = Now();
            textAtActivation = Text();
        }
    }
    EXPECT_EQ(textAtLoad, "20%");
    EXPECT_NEAR(loadStartedAt, 0.29f, 0.02f);
    EXPECT_EQ(textAtActivation, "85%");
    EXPECT_NEAR(activationAt, 1.23f, 0.02f);
    // The scene was held until activation was allowed.
    EXPECT_GT(gameCreatedAt, activationAt);
    ASSERT_GT(goneAt, 0.0f);
    EXPECT_LE(goneAt - gameCreatedAt, 2.5f * kSplashDt);
    EXPECT_EQ(Active()->name(), "Game");
    EXPECT_EQ(handOvers, 1);
    EXPECT_EQ(rectHidesAtHandOver, 2) << "the bar and the SDK manager each hide the rect banner";
    // The first-open wait does not go on past the splash unless the ad rules say 2.
    EXPECT_FALSE(sdk->isAllowShowFirstOpen);
}

TEST_F(SplashLoadingTest, SlowLoadStopsTheBarAt99AndHandsOverWhenTheSceneIsIn) {
    // About 3.3 s of loading for a 2 s bar.
    RegisterGameScene(200);
    ShowSplash(2.0f);
    float slowedAt = -1.0f;
    bool slowSeen = false;
    for (int frame = 0; frame < 180; ++frame) {
        const float before = splash->timeRun;
        engine_.Step(kSplashDt);
        if (splash->asyncLoadNext && splash->asyncLoadNext->allowSceneActivation && !splash->isFinishSplash &&
            slowedAt < 0.0f && splash->kTime < 1.0f) {
            slowedAt = Now();
            EXPECT_NEAR(splash->timeRun - before, kSplashDt * SplashLoadingCtr::kSlowSpeed, 1e-5f);
            slowSeen = true;
        }
    }
    EXPECT_TRUE(slowSeen);
    // The bar has run out: it shows 99 %, stands still, and waits for the scene.
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isFinishSplash);
    EXPECT_EQ(Text(), "99%");
    const float stopped = splash->timeRun;
    engine_.Step(kSplashDt);
    EXPECT_FLOAT_EQ(splash->timeRun, stopped);
    EXPECT_EQ(handOvers, 0);
    EXPECT_TRUE(sdk->isAllowShowFirstOpen);

    std::string lastText;
    for (int frame = 0; frame < 100 && splash; ++frame) {
        lastText = Text();
        engine_.Step(kSplashDt);
    }
    EXPECT_FALSE(splash);
    EXPECT_EQ(lastText, "100%");
    EXPECT_EQ(textAtHandOver, "100%");
    EXPECT_EQ(handOvers, 1);
    EXPECT_EQ(Active()->name(), "Game");
}

TEST_F(SplashLoadingTest, WaitFlagsHoldTheBarAtItsNinetyPercentMarkWhileItRuns) {
    RegisterGameScene(600);
    ShowSplash(2.0f);
    SplashLoadingCtr::WaitUIState = true;
    for (int frame = 0; frame < 150; ++frame) engine_.Step(kSplashDt);
    ASSERT_TRUE(splash);
    EXPECT_FALSE(splash->isFinishSplash);
    EXPECT_NEAR(splash->timeRun, splash->timestep1, kSplashDt);
    EXPECT_EQ(Text(), "90%");

    SplashLoadingCtr::WaitUIState = false;
    SplashLoadingCtr::WaitMainState = true;
    for (int frame = 0; frame < 30; ++frame) engine_.Step(kSplashDt);
    EXPECT_EQ(Text(), "90%");

    SplashLoadingCtr::WaitMainState = false;
    for (int frame = 0; frame < 30; ++frame) engine_.Step(kSplashDt);
    EXPECT_GT(splash->timeRun, splash->timestep1 + 0.2f);
    EXPECT_NE(Text(), "90%");
}

TEST_F(SplashLoadingTest, WithoutSceneLoadingTheBarEndsItselfAtFullTime) {
    RegisterGameScene(3);
    sdk->IndexSceneLoading = 0;
    ShowSplash(2.0f);
    int frames = 0;
    for (; frames < 300 && splash; ++frames) {
        EXPECT_FALSE(splash->asyncLoadNext);
        engine_.Step(kSplashDt);
    }
    EXPECT_FALSE(splash);
    EXPECT_EQ(textAtHandOver, "100%");
    EXPECT_NEAR(static_cast<float>(frames) * kSplashDt, 2.0f, 2.5f * kSplashDt);
    EXPECT_EQ(handOvers, 1);
    EXPECT_EQ(rectHidesAtHandOver, 2);
    EXPECT_LT(gameCreatedAt, 0.0f);
}

TEST_F(SplashLoadingTest, AFrameSpikePastTheEndFinishesOnce) {
    RegisterGameScene(3);
    sdk->IndexSceneLoading = 0;
    ShowSplash(2.0f);
    engine_.Step(kSplashDt);
    // One frame far longer than the bar (the engine caps the frame time, so
    // the spike is several capped frames in a row).
    for (int frame = 0; frame < 8 && splash; ++frame) engine_.Step(1.0f);
    engine_.Step(kSplashDt);
    EXPECT_FALSE(splash);
    EXPECT_EQ(handOvers, 1);
}

} // namespace
