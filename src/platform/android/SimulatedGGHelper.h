#pragma once
// The games-service plugin class com.helper.game.GGHelper as the simulated
// device has it: static login(), submitScore(score, leaderboard id) and
// showLeaderBoard(). Each call is recorded and does nothing more, as the
// plugin does with no games-service account on the phone; tests script a
// method to throw (java().SetThrow), as the real class can.

#include <memory>

#include "platform/android/SimulatedJavaClass.h"

namespace platform::android {

class SimulatedGGHelper {
public:
    static constexpr const char* kClassName = "com.helper.game.GGHelper";

    SimulatedGGHelper();

    void Register();
    void Unregister();

    SimulatedJavaClass& java() { return *class_; }

private:
    std::shared_ptr<SimulatedJavaClass> class_;
};

} // namespace platform::android
