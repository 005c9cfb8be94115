#pragma once
// The simulated engine player: its player class with the static field that
// holds the host activity, and the activity itself, which records the
// activities started from it (startActivity).

#include <memory>

#include "platform/android/SimulatedJavaClass.h"

namespace platform::android {

class JavaInstance;

class SimulatedPlayer {
public:
    SimulatedPlayer();

    // Adds both classes to the registry / takes them out again.
    void Register();
    void Unregister();

    const std::shared_ptr<SimulatedJavaClass>& playerClass() const { return player_; }
    const std::shared_ptr<SimulatedJavaClass>& activityClass() const { return activityClass_; }
    // The host activity (the value of the player's current-activity field).
    const std::shared_ptr<JavaInstance>& activity() const { return activity_; }

private:
    std::shared_ptr<SimulatedJavaClass> player_;
    std::shared_ptr<SimulatedJavaClass> activityClass_;
    std::shared_ptr<JavaInstance> activity_;
};

} // namespace platform::android
