#pragma once
// The frame's time as the engine keeps it (read through engine::Time).

namespace engine {

struct TimeState {
    // Seconds per fixed step unless the game sets another.
    static constexpr float kDefaultFixedDeltaTime = 0.02f;

    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    float fixedDeltaTime = kDefaultFixedDeltaTime;
    double fixedTime = 0.0;
    int frameCount = 0;
    double realtime = 0.0;
    bool inFixedStep = false;
};

} // namespace engine
