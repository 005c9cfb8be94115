#pragma once
// Watches the board's frame rate and turns it into rope detail: a per-rope
// particle budget that rises while the game runs smoothly and falls while it
// stutters, and a guess whether a level of a given size will run slowly. It
// measures every frame and averages only while a level is tracked, from the
// start of the level clock to the end of the attempt.

#include "core/Singleton.h"
#include "engine/rope/RopeSolver.h"

namespace Vornic {

class FPSController : public ::Singleton<FPSController> {
    COMPONENT(Vornic, FPSController)
public:
    // Share of each frame's time taken into the smoothed frame time.
    static constexpr float kSmoothing = 0.1f;
    // Below this frame rate a tracked frame takes particles from the budget.
    static constexpr float kStutterFPS = 40.0f;
    // Budget change per tracked frame while stuttering and while smooth.
    static constexpr float kBudgetFall = 2.0f;
    static constexpr float kBudgetRise = 0.5f;
    // The budget never falls below this many particles per rope.
    static constexpr float kBudgetFloor = 30.0f;
    // A level's ceiling is at most this, and below kCeilingMin it becomes kCeilingLow.
    static constexpr int kCeilingMax = 80;
    static constexpr int kCeilingMin = 41;
    static constexpr float kCeilingLow = 40.0f;

    // Total particle budget shared by the ropes of a level.
    static inline int MAX_TOTAL_PARTICLE = 1200;
    // Average frame rate of the last tracked level; below 0 while none was measured.
    static inline float averageFPS = -1.0f;
    // Size of the last level whose average fell under the low-frame-rate
    // threshold; levels this large or larger are predicted slow.
    static inline int numOfRopeMakeLowFPS = 50;

    float deltaTime = 0.0f;       // smoothed frame time (s)
    float fps = 0.0f;             // 1 / deltaTime
    bool isTracking = false;
    int numOfFrames = 0;          // frames counted in the tracked level
    float totalFPS = 0.0f;        // sum of fps over those frames
    int currentRope = 0;          // size of the tracked level
    float averageParticle = 80.0f; // adaptive particle budget per rope
    float maxParticle = 100.0f;   // the budget's ceiling for the tracked level

    // Starts averaging for a level of numOfRope rope path points.
    void StartTracking(int numOfRope, engine::RopeSolver* solver);
    // Ends the attempt's averaging and remembers a slow level's size.
    void EndTracking();
    // Whether a level of numOfRope path points is expected to run slowly.
    static bool PredictLowFPS(int numOfRope);
    // Whether a rope with that many active particles has used up its budget.
    bool PredictMaxParticle(int activeParticleCount) const;

    // One frame of measuring with the given frame time (s).
    void Measure(float frameTime);

protected:
    void Update() override;
};

} // namespace Vornic
