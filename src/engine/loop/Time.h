#pragma once
// Frame time as the game reads it. The engine advances it once per frame;
// during FixedUpdate, deltaTime reads the fixed step.

namespace engine {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void set_timeScale(float scale);
    static float time();              // scaled seconds since start
    static double timeAsDouble();
    static float unscaledTime();
    static float fixedDeltaTime();
    static void set_fixedDeltaTime(float step);
    static float fixedTime();
    static int frameCount();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float maximumDeltaTime();
};

} // namespace engine
