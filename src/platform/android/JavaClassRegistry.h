#pragma once
// The simulated device's Java classes by name, and the count of native
// references to Java objects and classes that are alive (each
// AndroidJavaObject / AndroidJavaClass handle holds one until released).

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::android {

class SimulatedJavaClass;

class JavaClassRegistry {
public:
    // Adds a class; one of the same name is replaced.
    static void Register(std::shared_ptr<SimulatedJavaClass> javaClass);
    static void Unregister(std::string_view className);
    // Removes every class (a fresh device).
    static void Clear();

    // nullptr when the device has no such class.
    static std::shared_ptr<SimulatedJavaClass> Find(std::string_view className);
    // Raises java.lang.ClassNotFoundException when the device has no such class.
    static std::shared_ptr<SimulatedJavaClass> Require(std::string_view className);

    // Native references alive now.
    static int LiveReferences();
    // While on, every release is noted by the class name of what it held.
    static void RecordReleases(bool on);
    static std::vector<std::string> Releases();

    // Used by the reference handles.
    static void Acquired();
    static void Released(const std::string& className);
};

} // namespace platform::android
