// The SDK manager's singleton and the shared fields others read.

#include "sdk/SDKManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/device/SystemInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/TrackingController.h"
#include "tests/support/Sandbox.h"

using zentrik::sdk::SDKManager;

namespace {

TEST(SDKManagerTest, FirstManagerStaysAndASecondCopyRemovesItself) {
    Sandbox sandbox;
    engine::Engine& engine = sandbox.engine();
    auto* first = engine::GameObject::Create("SDK")->AddComponent<SDKManager>();
    ASSERT_EQ(SDKManager::Instance.get(), first);
    EXPECT_EQ(first->flagTimeScale, 0);
    EXPECT_FALSE(first->CBPauseGame);
    EXPECT_FLOAT_EQ(first->fontSize, 1.0f);
    EXPECT_EQ(first->timeOnline, -1);
    EXPECT_EQ(first->timeWhenGetOnline, -1);
    EXPECT_EQ(first->gameObject()->scene()->name(), engine::SceneManager::kPersistentSceneName);

    engine::GameObject* copyObject = engine::GameObject::Create("SDK copy");
    copyObject->AddComponent<SDKManager>();
    engine::Ref<engine::GameObject> copy(copyObject);
    engine.Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(SDKManager::Instance.get(), first);
}

TEST(SDKManagerTest, TheLogSwitchKeepsOnlyExceptionsOnTheConsole) {
    Sandbox sandbox;
    const engine::LogLevel before = engine::Log::ConsoleLevel();
    for (const bool disable : {true, false}) {
        sandbox.engine().BeginBuild();
        auto* sdk = engine::GameObject::Create("SDK")->AddComponent<SDKManager>();
        sdk->isDisableLog = disable;  // a scene setting, in place before the manager wakes
        sandbox.engine().EndBuild();
        EXPECT_EQ(engine::Log::ConsoleLevel(), disable ? engine::LogLevel::Exception : engine::LogLevel::Debug);
        engine::Object::Destroy(sdk->gameObject());
        sandbox.engine().Step();
        SDKManager::Instance = nullptr;
    }
    engine::Log::SetConsoleLevel(before);
}

TEST(SDKManagerTest, NoChallengeLevelIsTrackedAtFirst) {
    EXPECT_FLOAT_EQ(TrackingController::PeriodLevelChallenge, -1.0f);
}

} // namespace

namespace {

using engine::PlayerPrefs;

class SDKManagerSessionTest : public SandboxTest {
protected:
    SDKManager* Start() {
        auto* sdk = engine::GameObject::Create("SDK")->AddComponent<SDKManager>();
        return sdk;
    }
    // Ends this launch and starts the next one ms later on the same device.
    SDKManager* RestartAfter(std::int64_t ms) {
        sandbox.Quit();
        clock.Advance(ms);
        sandbox.Launch();
        engine::SystemInfo::SetBaseUtcOffsetMs(utcOffsetMs);
        return Start();
    }
    std::int64_t utcOffsetMs = 0;
};

TEST_F(SDKManagerSessionTest, FirstLaunchIsSessionOneOnANewDay) {
    SDKManager* sdk = Start();
    EXPECT_EQ(sdk->counSessionGame, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("mem_gl_count_play"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("mem_ver_app_ins"), 5);
    EXPECT_TRUE(sdk->flagNewDay);
    EXPECT_EQ(sdk->activeDay, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("mem_gl_count_acdy"), 1);
    EXPECT_EQ(sdk->mediaCampain, "unknow");
    EXPECT_EQ(PlayerPrefs::GetInt("mem_gl_time_session_play"), static_cast<int>(clock.NowUnixMs() / 1000));
}

TEST_F(SDKManagerSessionTest, AGapOfMoreThanHalfAnHourStartsASession) {
    Start();
    SDKManager* sdk = RestartAfter(1800 * 1000);
    EXPECT_EQ(sdk->counSessionGame, 1);
    EXPECT_FALSE(sdk->flagNewDay);
    sdk = RestartAfter(1801 * 1000);
    EXPECT_EQ(sdk->counSessionGame, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("mem_ver_app_ins"), 5);  // written on the first session only
    EXPECT_FLOAT_EQ(sdk->timeEnterSession, 0.0f);
    // A clock moved back: no session, no day.
    sdk = RestartAfter(-3 * 86400 * 1000LL);
    EXPECT_EQ(sdk->counSessionGame, 2);
    EXPECT_FALSE(sdk->flagNewDay);
    EXPECT_EQ(sdk->activeDay, 1);
}

TEST_F(SDKManagerSessionTest, TheNextLocalDayAddsAnActiveDay) {
    utcOffsetMs = -3600 * 1000;  // an hour behind UTC: still 31 Dec
    engine::SystemInfo::SetBaseUtcOffsetMs(utcOffsetMs);
    Start();
    // 00:30 UTC is 23:30 local: the same day.
    SDKManager* sdk = RestartAfter(30 * 60 * 1000);
    EXPECT_FALSE(sdk->flagNewDay);
    // 01:30 UTC is 00:30 local on the next day.
    sdk = RestartAfter(60 * 60 * 1000);
    EXPECT_TRUE(sdk->flagNewDay);
    EXPECT_EQ(sdk->activeDay, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("mem_day_4new"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("mem_month_4new"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("mem_year_4new"), 2026);
}

TEST_F(SDKManagerSessionTest, ForegroundTimeIsCountedEveryFiveScaledSeconds) {
    SDKManager* sdk = Start();
    engine_.RunFrames(59, 0.1f);  // 5.9 s: the first tick comes after 6 s
    EXPECT_FLOAT_EQ(sdk->timeEnterGame, 0.0f);
    // The tick comes in the frame the accumulator reaches 5 s (give or take a frame).
    engine_.RunFrames(2, 0.1f);
    EXPECT_NEAR(sdk->timeEnterGame, 5.05f, 0.06f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("mem_tenter_session"), sdk->timeEnterGame);
    const float counted = sdk->timeEnterGame;
    engine::Time::set_timeScale(0.0f);
    engine_.RunFrames(100, 0.1f);
    EXPECT_FLOAT_EQ(sdk->timeEnterGame, counted);
    engine::Time::set_timeScale(1.0f);

    // A pause of 40 minutes: the pause stamps the activity, and the next
    // tick after it is a new session.
    clock.Advance(40 * 60 * 1000);
    engine_.RunFrames(51, 0.1f);
    EXPECT_EQ(sdk->counSessionGame, 2);
    EXPECT_LT(sdk->timeEnterSession, 0.01f);
}

} // namespace
