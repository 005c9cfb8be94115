/*
 * Steps the engine in quarter-second frames and checks how a level's time runs down, what
 * UpdateTime tells its listeners and when the clock sound loops. The fixture wires a stub
 * controller to a LevelHandleTimer; together they act on the controller's LevelTimer, SlowTimer
 * and IsStarted and on GameManager's static level, mode and stop flag. Tests set those values
 * directly, run some frames, then compare the time left, the number of updates and the looping
 * sound. The subscription made in SetUp has to be released in TearDown, since the event is static
 * and its handler points at the fixture.
 */
#include <gtest/gtest.h>

#include "tests/support/Sandbox.h"
#include "tests/support/StubLevelController.h"

#include <string>

#include "board/controllers/AbsLevelController.h"
#include "board/controllers/FPSController.h"
#include "board/controllers/LevelHandleTimer.h"
#include "core/ConfigManager.h"
#include "core/audio/AudioManager.h"
#include "engine/audio/AudioSettings.h"
#include "engine/device/Application.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "flow/GameManager.h"

using Vornic::AbsLevelController;
using Vornic::LevelHandleTimer;

namespace {

constexpr float kFrame = 0.25f; // exact in binary, so the countdown is exact
constexpr const char* kClock = "SFX_CountDown_Clock";

class CountdownController : public StubLevelController {
    COMPONENT(, CountdownController)
};

class TimerCountdownTest : public SandboxTest {
protected:
    void SetUp() override {
        // Level 5 lies past the first Classic level, whose countdown does not run, so time passes
        // in the tests that leave the level alone.
        GameManager::CurrentLevel = 5;

        audio_ = AudioManager::Instance();
        controller_ = engine::GameObject::Create("LevelController")->AddComponent<CountdownController>();
        timer_ = engine::GameObject::Create("LevelHandleTimer")->AddComponent<LevelHandleTimer>();
        engine_.Step(kFrame); // Start of the managers; no controller is set yet
        timer_->Initialized(controller_);
        controller_->LevelTimer = 20.0f;
        controller_->IsStarted = true;
        // Subscribed after the set-up step, so the counter starts at 0 with the first frame a test
        // runs itself.
        token_ = AbsLevelController::UpdateTime.Subscribe([this](float dt) {
            ++updates_;
            lastUpdate_ = dt;
        });
    }
    void TearDown() override { AbsLevelController::UpdateTime.Unsubscribe(token_); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_.Step(kFrame);
    }
    bool Ticking() const { return audio_->IsLooping(kClock); }

    AudioManager* audio_ = nullptr;
    CountdownController* controller_ = nullptr;
    LevelHandleTimer* timer_ = nullptr;
    engine::EventToken token_ = engine::kNoEventToken;
    int updates_ = 0;
    float lastUpdate_ = 0.0f;
};

} // namespace

TEST_F(TimerCountdownTest, CountsDownEachFrameAndRaisesUpdateTime) {
    Frames(4);
    EXPECT_FLOAT_EQ(controller_->LevelTimer, 19.0f);
    EXPECT_EQ(updates_, 4);
    // The event carries the change in time, -0.25, not the length of the frame.
    EXPECT_FLOAT_EQ(lastUpdate_, -kFrame);
    EXPECT_FALSE(Ticking());
}

TEST_F(TimerCountdownTest, ClockTicksFromFourteenSecondsAndStopsWhenABonusLiftsTheTime) {
    // One frame brings 14.25 to exactly 14.0, so the first check also fixes that the 14-second
    // limit is inclusive.
    controller_->LevelTimer = 14.25f;
    Frames(1);
    EXPECT_FLOAT_EQ(controller_->LevelTimer, 14.0f);
    EXPECT_TRUE(Ticking());
    Frames(1);
    EXPECT_TRUE(Ticking());

    controller_->LevelTimer = 30.0f; // a bonus
    Frames(1);
    EXPECT_FALSE(Ticking());
}

TEST_F(TimerCountdownTest, FreezeTimeHoldsTheCountdownAndKeepsTheClockTicking) {
    controller_->LevelTimer = 10.0f;
    Frames(1);
    ASSERT_TRUE(Ticking());
    const int updatesBefore = updates_;

    // Three frames take 0.75 seconds of a 5-second freeze, so it still holds at the checks below
    // and the time stays at the 9.75 left by the first frame.
    controller_->SlowTimer = 5.0f;
    Frames(3);
    EXPECT_FLOAT_EQ(controller_->LevelTimer, 9.75f);
    EXPECT_EQ(updates_, updatesBefore); // bombs stand still too
    EXPECT_TRUE(Ticking());

    controller_->SlowTimer = 0.0f; // runs again with the first step at 0
    Frames(1);
    EXPECT_FLOAT_EQ(controller_->LevelTimer, 9.5f);
    EXPECT_EQ(updates_, updatesBefore + 1);
}

TEST_F(TimerCountdownTest, StopFlagHoldsTheCountdownButNotUpdateTime) {
    // Unlike the freeze, the stop flag holds LevelTimer alone: three frames still raise three
    // updates.
    GameManager::IsStopTime = true;
    Frames(3);
    EXPECT_FLOAT_EQ(controller_->LevelTimer, 20.0f);
    EXPECT_EQ(updates_, 3);
    GameManager::IsStopTime = false;
    Frames(1);
    EXPECT_FLOAT_EQ(controller_->LevelTimer, 19.75f);
}

TEST_F(TimerCountdownTest, PausedClockNeitherCountsNorChangesTheSound) {
    controller_->LevelTimer = 12.0f;
    Frames(1);
    ASSERT_TRUE(Ticking());
    controller_->IsStarted = false;
    // In a running level 30 seconds would silence the clock, as after a bonus. Here the sound
    // stays as it was, and the one update counted comes from the frame before the pause.
    controller_->LevelTimer = 30.0f;
    Frames(3);
    EXPECT_FLOAT_EQ(controller_->LevelTimer, 30.0f);
    EXPECT_EQ(updates_, 1);
    EXPECT_TRUE(Ticking());

    // Nothing runs either once the countdown is below 0.
    controller_->IsStarted = true;
    controller_->LevelTimer = -0.5f;
    Frames(2);
    EXPECT_FLOAT_EQ(controller_->LevelTimer, -0.5f);
    EXPECT_EQ(updates_, 1);
}

TEST_F(TimerCountdownTest, FirstClassicLevelHasNoRunningCountdown) {
    struct Case {
        int level;
        EGameMode mode;
        float expected;
    };
    // The exemption needs both a level of 1 or less and the Classic mode: level 2 loses a frame's
    // 0.25, and so does level 1 in the other two modes.
    for (const Case c : {Case{1, EGameMode::Classic, 20.0f}, Case{0, EGameMode::Classic, 20.0f},
                         Case{2, EGameMode::Classic, 19.75f}, Case{1, EGameMode::PvP, 19.75f},
                         Case{1, EGameMode::DailyChallenge, 19.75f}}) {
        GameManager::CurrentLevel = c.level;
        GameManager::CurrentMode = c.mode;
        controller_->LevelTimer = 20.0f;
        Frames(1);
        EXPECT_FLOAT_EQ(controller_->LevelTimer, c.expected) << "level " << c.level;
    }
}

TEST_F(TimerCountdownTest, ClearAndStopTimeSilenceTheClock) {
    controller_->LevelTimer = 5.0f;
    Frames(1);
    ASSERT_TRUE(Ticking());
    timer_->Clear();
    EXPECT_FALSE(Ticking());

    // Clear stops the sound but not the countdown, so the next frame finds the time still under 14
    // and starts the loop again. The same holds after StopTime below.
    Frames(1);
    ASSERT_TRUE(Ticking());
    timer_->StopTime();
    EXPECT_FALSE(Ticking());

    // Initialising stops a clock still ticking from the last level.
    Frames(1);
    ASSERT_TRUE(Ticking());
    timer_->Initialized(controller_);
    EXPECT_FALSE(Ticking());
}

TEST_F(TimerCountdownTest, StartTimeStartsTheClockAndTrackingOncePerLevel) {
    auto* fps = Vornic::FPSController::Instance();
    controller_->IsStarted = false;
    controller_->TotalRope = 20;
    controller_->StartTime();
    EXPECT_TRUE(controller_->IsStarted);
    EXPECT_TRUE(fps->isTracking);
    EXPECT_EQ(fps->currentRope, 20);

    // The changed total is the witness: had the second call started tracking again, currentRope
    // would now be 10.
    controller_->TotalRope = 10;
    controller_->StartTime(); // later calls of the same level do nothing
    EXPECT_EQ(fps->currentRope, 20);
    engine::Object::DestroyImmediate(fps->gameObject());
}

TEST_F(TimerCountdownTest, SlowTimeSetsTheFreezeAndCountsItAsBonus) {
    const float freeze = static_cast<float>(ConfigManager::Instance()->GetTimeFreeze());
    // With a freeze of 0 the checks below would hold even if SlowTime did nothing, hence the
    // guard.
    ASSERT_GT(freeze, 0.0f);
    controller_->bonusTime = 3.0f;
    controller_->SlowTime();
    EXPECT_FLOAT_EQ(controller_->SlowTimer, freeze);
    EXPECT_FLOAT_EQ(controller_->bonusTime, 3.0f + freeze);
}
