/*
 * Answers the game's time queries from the current engine's TimeState. The setters write to that
 * same state through mutableTime() and do nothing when there is no engine.
 */
#include "engine/loop/Time.h"

#include "engine/loop/Engine.h"

namespace engine {

namespace {
const Engine::TimeState& State() {
    // Default values stand in when no engine exists, so timeScale() reads 1 and the clocks read 0.
    static const Engine::TimeState kIdle{};
    Engine* e = Engine::CurrentOrNull();
    return e ? e->time() : kIdle;
}
} // namespace

float Time::deltaTime() {
    const auto& t = State();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::timeScale() { return State().timeScale; }
void Time::set_timeScale(float scale) {
    // A negative scale is stored as 0, so -1 pauses scaled time.
    if (Engine* e = Engine::CurrentOrNull()) e->mutableTime().timeScale = scale < 0.0f ? 0.0f : scale;
}
float Time::time() { return static_cast<float>(State().time); }
double Time::timeAsDouble() { return State().time; }
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
void Time::set_fixedDeltaTime(float step) {
    // Zero and negative steps are ignored and the previous step stays.
    if (Engine* e = Engine::CurrentOrNull(); e && step > 0.0f) e->mutableTime().fixedDeltaTime = step;
}
float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
int Time::frameCount() { return State().frameCount; }
float Time::realtimeSinceStartup() { return static_cast<float>(State().realtime); }
double Time::realtimeSinceStartupAsDouble() { return State().realtime; }
float Time::maximumDeltaTime() { return Engine::kMaximumDeltaTime; }

} // namespace engine
