#pragma once
// Waits that run on a component the caller names (the runner): call an
// action after some seconds of game time, once a condition holds, or once a
// condition holds or a time limit has passed. A wait belongs to its runner:
// when the runner's object is deactivated or destroyed, the wait ends and its
// action never runs.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/loop/Routine.h"

class WaitUlti {
public:
    WaitUlti() = delete;

    static void Wait(engine::Component* runner, float duration, std::function<void()> onComplete);
    // The condition is asked once per frame.
    static void WaitUntil(engine::Component* runner, std::function<bool()> condition, std::function<void()> onComplete);
    // Also ends once more than maxDuration seconds have passed; onComplete
    // runs either way.
    static void WaitUntil(engine::Component* runner, std::function<bool()> condition, float maxDuration,
                          std::function<void()> onComplete);

    // Forgets the kept wait objects (the runner is not used).
    static void ClearWaitCache(engine::Component* runner);
    // The one wait object kept for this exact duration.
    static std::shared_ptr<const engine::WaitForSeconds> GetWaitForSeconds(float duration);

private:
    static engine::Routine WaitRoutine(float duration, std::function<void()> onComplete);
    static engine::Routine WaitUntilRoutine(std::function<bool()> condition, std::function<void()> onComplete);
    static engine::Routine WaitUntilRoutine(std::function<bool()> condition, float maxDuration,
                                            std::function<void()> onComplete);
};
