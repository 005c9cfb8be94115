#pragma once
// The simulated Android device as the game meets it: the engine player with
// its host activity, the framework classes, and the maker's utility classes.
// Constructing one registers them all; destroying it stops the plugin's
// threads (joining them) and takes the classes out again.
//
// Other simulated plugin classes (ad objects) register themselves beside it.

#include "platform/android/SimulatedAndroidFramework.h"
#include "platform/android/SimulatedGameUtil.h"
#include "platform/android/SimulatedPlayer.h"
#include "platform/android/SimulatedTimeUtil.h"

namespace platform::android {

class AndroidSimulation {
public:
    AndroidSimulation();
    ~AndroidSimulation();
    AndroidSimulation(const AndroidSimulation&) = delete;
    AndroidSimulation& operator=(const AndroidSimulation&) = delete;

    SimulatedPlayer& player() { return player_; }
    SimulatedAndroidFramework& framework() { return framework_; }
    SimulatedGameUtil& gameUtil() { return gameUtil_; }
    SimulatedTimeUtil& timeUtil() { return timeUtil_; }

private:
    SimulatedPlayer player_;
    SimulatedAndroidFramework framework_;
    SimulatedGameUtil gameUtil_;
    SimulatedTimeUtil timeUtil_;
};

} // namespace platform::android
