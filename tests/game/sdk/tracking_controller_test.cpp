#include <gtest/gtest.h>

#include <vector>

#include "sdk/TrackingController.h"
#include "tests/support/Sandbox.h"

namespace {

class TrackingControllerTest : public SandboxTest {
protected:
    // Real seconds of frames.
    void Seconds(float seconds) { engine_.RunFrames(static_cast<int>(seconds * 20.0f + 0.5f), 0.05f); }

};

TEST_F(TrackingControllerTest, PausedSecondsCountOnlyInTheTotal) {
    TrackingController::StartCountTime();
    Seconds(30.0f);
    TrackingController::OnPauseGame();
    Seconds(10.0f);
    TrackingController::OnResumeGame();
    EXPECT_EQ(TrackingController::durationsPlays[0], 30);
    EXPECT_EQ(TrackingController::totalDurations[0], 40);
}

TEST_F(TrackingControllerTest, ALevelStartLeavesASingleCounterThatWaitsForTheFirstTouch) {
    TrackingController::StartCountTime();
    Seconds(2.5f);
    TrackingController::StartCountTime();  // a second start while it runs counts nothing twice
    Seconds(1.0f);
    EXPECT_EQ(TrackingController::totalDurations[0], 3);

    TrackingController::OnStartGame(90.0f, 0.0f, "");
    Seconds(3.0f);
    EXPECT_EQ(TrackingController::totalDurations[0], 0);
    TrackingController::StartCountTime();
    Seconds(2.0f);
    EXPECT_EQ(TrackingController::totalDurations[0], 2);
    EXPECT_EQ(TrackingController::durationsPlays[0], 2);
}

TEST_F(TrackingControllerTest, StoresWithoutALevelStartAndPerModeStreaks) {
    // A race played first after start-up stores into the start-up arrays.
    TrackingController::SetRequireStageLevel(60, 5, 12, 30);
    EXPECT_EQ(TrackingController::GetRequireTimes(), std::vector<int>{60});
    EXPECT_EQ(TrackingController::GetPersonalizationTime(), std::vector<int>{5});
    EXPECT_EQ(TrackingController::GetRopeTotal(), std::vector<int>{12});

    // Dropped stores leave a running counter ticking harmlessly.
    TrackingController::StartCountTime();
    TrackingController::ClearTracking();
    Seconds(2.0f);
    EXPECT_TRUE(TrackingController::GetTotalDuration().empty());
    EXPECT_EQ(TrackingController::GetPersonalizationTime(), std::vector<int>{5});
    TrackingController::StopCountTime();
    EXPECT_FALSE(TrackingController::isCounttime);

    TrackingController::SetConsecutiveWin(2, false, EGameMode::PvP);
    TrackingController::SetConsecutiveWin(3, true, EGameMode::PvP);
    TrackingController::SetConsecutiveLose(1, true, EGameMode::Classic);
    EXPECT_EQ(TrackingController::ConsecutiveWin(EGameMode::PvP), 5);
    EXPECT_EQ(TrackingController::ConsecutiveWin(EGameMode::Classic), 0);
    EXPECT_EQ(TrackingController::ConsecutiveLose(EGameMode::Classic), 1);
}

} // namespace
