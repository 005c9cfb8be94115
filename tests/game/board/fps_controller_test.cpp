#include <gtest/gtest.h>

#include <string>

#include "board/controllers/FPSController.h"
#include "core/ConfigManager.h"
#include "engine/device/Application.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "tests/support/Sandbox.h"

using Vornic::FPSController;

namespace {

constexpr float kSmooth = 1.0f / 60.0f;
constexpr float kStutter = 1.0f / 30.0f;

class FpsControllerTest : public SandboxTest {
protected:
    void SetUp() override { fps_ = FPSController::Instance(); }

    // Frames at a steady frame time, with the smoothed time already settled.
    void Run(float frameTime, int frames) {
        fps_->deltaTime = frameTime;
        for (int i = 0; i < frames; ++i) fps_->Measure(frameTime);
    }

    FPSController* fps_ = nullptr;
};

} // namespace

TEST_F(FpsControllerTest, CeilingFollowsTheLevelSize) {
    struct Case {
        int size;
        float ceiling;
    };
    // 1200 / 10 = 120 is capped at 80; 1200 / 40 = 30 is raised to 40; an
    // empty level or a size of -1 takes the low ceiling.
    for (const Case c : {Case{10, 80.0f}, Case{20, 60.0f}, Case{29, 41.0f}, Case{30, 40.0f}, Case{40, 40.0f},
                         Case{0, 40.0f}, Case{-1, 40.0f}}) {
        fps_->StartTracking(c.size, nullptr);
        EXPECT_FLOAT_EQ(fps_->maxParticle, c.ceiling) << "size " << c.size;
        EXPECT_TRUE(fps_->isTracking);
        EXPECT_EQ(fps_->currentRope, c.size);
    }
}

TEST_F(FpsControllerTest, BudgetFallsWhileStutteringAndRisesWhileSmooth) {
    EXPECT_FLOAT_EQ(fps_->averageParticle, 80.0f);
    fps_->StartTracking(20, nullptr); // ceiling 60
    Run(kStutter, 1);
    EXPECT_FLOAT_EQ(fps_->averageParticle, 60.0f); // 78, held at the ceiling
    Run(kStutter, 10);
    EXPECT_FLOAT_EQ(fps_->averageParticle, 40.0f);
    Run(kStutter, 10);
    EXPECT_FLOAT_EQ(fps_->averageParticle, 30.0f); // the floor
    Run(kSmooth, 4);
    EXPECT_FLOAT_EQ(fps_->averageParticle, 32.0f);
    Run(kSmooth, 100);
    EXPECT_FLOAT_EQ(fps_->averageParticle, 60.0f);

    EXPECT_TRUE(fps_->PredictMaxParticle(60));
    EXPECT_FALSE(fps_->PredictMaxParticle(59));
}

TEST_F(FpsControllerTest, IdleFramesMeasureWithoutAveraging) {
    Run(kStutter, 5);
    EXPECT_NEAR(fps_->fps, 30.0f, 0.01f);
    EXPECT_EQ(fps_->numOfFrames, 0);
    EXPECT_FLOAT_EQ(fps_->averageParticle, 80.0f);

    // Smoothing: a tenth of each frame's difference is taken in.
    fps_->deltaTime = 0.0f;
    fps_->Measure(0.1f);
    EXPECT_FLOAT_EQ(fps_->deltaTime, 0.01f);
    EXPECT_FLOAT_EQ(fps_->fps, 100.0f);

    // The component measures the engine's frames.
    fps_->deltaTime = 0.0f;
    engine_.Step(0.5f);
    engine_.Step(0.5f);
    EXPECT_GT(fps_->deltaTime, 0.0f);
}

TEST_F(FpsControllerTest, EndTrackingAveragesAndRemembersASlowLevel) {
    // Ended before any tracked frame: nothing measured is kept.
    fps_->StartTracking(30, nullptr);
    fps_->EndTracking();
    EXPECT_FALSE(fps_->isTracking);
    EXPECT_FLOAT_EQ(FPSController::averageFPS, -1.0f);
    EXPECT_EQ(FPSController::numOfRopeMakeLowFPS, 50);

    // A smooth level: averaged, not remembered as slow.
    fps_->StartTracking(30, nullptr);
    Run(kSmooth, 10);
    fps_->EndTracking();
    EXPECT_NEAR(FPSController::averageFPS, 60.0f, 0.01f);
    EXPECT_EQ(FPSController::numOfRopeMakeLowFPS, 50);
    EXPECT_FALSE(FPSController::PredictLowFPS(30));

    // A slow level of 25 points: levels of 25 or more are predicted slow.
    fps_->StartTracking(25, nullptr);
    Run(kStutter, 10);
    fps_->EndTracking();
    EXPECT_NEAR(FPSController::averageFPS, 30.0f, 0.01f);
    EXPECT_EQ(FPSController::numOfRopeMakeLowFPS, 25);
    EXPECT_TRUE(FPSController::PredictLowFPS(25));
    EXPECT_TRUE(FPSController::PredictLowFPS(10)); // the last average is slow too
}

TEST_F(FpsControllerTest, BeforeAnyLevelOnlyLargeLevelsArePredictedSlow) {
    EXPECT_FALSE(FPSController::PredictLowFPS(49));
    EXPECT_TRUE(FPSController::PredictLowFPS(50));
    EXPECT_TRUE(FPSController::PredictLowFPS(200));
}

TEST_F(FpsControllerTest, BudgetCarriesOverToTheNextLevel) {
    fps_->StartTracking(10, nullptr);
    Run(kStutter, 5);
    fps_->EndTracking();
    EXPECT_FLOAT_EQ(fps_->averageParticle, 70.0f);
    fps_->StartTracking(10, nullptr);
    EXPECT_FLOAT_EQ(fps_->averageParticle, 70.0f);
    EXPECT_EQ(fps_->numOfFrames, 0);
    EXPECT_FLOAT_EQ(fps_->totalFPS, 0.0f);
}
