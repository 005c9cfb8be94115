#pragma once
// The maker's clock class zentrik.plugin.util.TimeUtil as the simulated
// device has it: getTimeLocal(activity) answers the device's wall clock in
// Unix milliseconds, read from the engine's installed Clock (so a test's
// manual clock moves it). Scriptable like any simulated class.

#include <memory>

#include "platform/android/SimulatedJavaClass.h"

namespace platform::android {

class SimulatedTimeUtil {
public:
    static constexpr const char* kClassName = "zentrik.plugin.util.TimeUtil";

    SimulatedTimeUtil();

    void Register();
    void Unregister();

    SimulatedJavaClass& java() { return *class_; }

private:
    std::shared_ptr<SimulatedJavaClass> class_;
};

} // namespace platform::android
