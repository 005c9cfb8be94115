#include <gtest/gtest.h>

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

} // namespace
