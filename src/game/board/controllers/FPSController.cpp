/*
 * Smooths each frame time into a running frame rate, which feeds an average and a moving particle
 * budget between StartTracking and EndTracking; later predictions read those results.
 */
#include "board/controllers/FPSController.h"

#include "core/ConfigManager.h"
#include "engine/loop/Time.h"

namespace Vornic {

void FPSController::Update() {
    // The frame rate the player sees, whatever the game's time scale.
    Measure(engine::Time::unscaledDeltaTime());
}

void FPSController::Measure(float frameTime) {
    deltaTime += (frameTime - deltaTime) * kSmoothing;
    // A smoothed time of 0 would divide by zero.
    if (deltaTime <= 0.0f) return;
    fps = 1.0f / deltaTime;
    if (!isTracking) return;
    totalFPS += fps;
    numOfFrames += 1;
    // One stuttering frame costs 2 particles, which takes four smooth frames at 0.5 to win back.
    averageParticle += fps < kStutterFPS ? -kBudgetFall : kBudgetRise;
    if (averageParticle < kBudgetFloor) averageParticle = kBudgetFloor;
    if (averageParticle > maxParticle) averageParticle = maxParticle;
}

void FPSController::StartTracking(int numOfRope, engine::RopeSolver* /*solver*/) {
    numOfFrames = 0;
    totalFPS = 0.0f;
    currentRope = numOfRope;
    // An empty level has no share to give; it gets the low ceiling.
    int ceiling = numOfRope == 0 ? 0 : MAX_TOTAL_PARTICLE / numOfRope;
    // With a total of 1200, 10 gives 120 and is cut to 80, 20 gives 60, and 40 gives 30, which
    // becomes 40.
    if (ceiling > kCeilingMax) ceiling = kCeilingMax;
    maxParticle = ceiling >= kCeilingMin ? static_cast<float>(ceiling) : kCeilingLow;
    isTracking = true;
}

void FPSController::EndTracking() {
    isTracking = false;
    // Without a counted frame the previous average stays.
    if (numOfFrames <= 0) return;
    averageFPS = totalFPS / static_cast<float>(numOfFrames);
    if (averageFPS < ConfigManager::Instance()->GetLowFPSThreshold()) numOfRopeMakeLowFPS = currentRope;
}

bool FPSController::PredictLowFPS(int numOfRope) {
    if (numOfRope >= numOfRopeMakeLowFPS) return true;
    if (averageFPS < 0.0f) return false;
    return averageFPS < ConfigManager::Instance()->GetLowFPSThreshold();
}

bool FPSController::PredictMaxParticle(int activeParticleCount) const {
    return averageParticle <= static_cast<float>(activeParticleCount);
}

} // namespace Vornic
