#pragma once
// An object on the (simulated) Java side: an instance of a simulated class,
// with its instance fields, or the Java face of a native AndroidJavaProxy.
// Native code holds it through AndroidJavaObject; simulated classes keep it
// (a listener, an activity) as a std::shared_ptr.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/JValue.h"

namespace platform::android {

class SimulatedJavaClass;
class AndroidJavaProxy;

class JavaInstance : public std::enable_shared_from_this<JavaInstance> {
public:
    JavaInstance(std::shared_ptr<SimulatedJavaClass> javaClass, std::string className);
    static std::shared_ptr<JavaInstance> ForProxy(std::shared_ptr<AndroidJavaProxy> proxy);

    // The Java class name (for a proxy: the interface it implements).
    const std::string& className() const { return className_; }
    // The simulated class; nullptr for a proxy, or once the class is gone
    // from the device. (Held weakly: a class's call log keeps instances of
    // the class alive, and must not keep the class alive through them.)
    std::shared_ptr<SimulatedJavaClass> javaClass() const { return class_.lock(); }
    // The native proxy behind this object, or nullptr.
    const std::shared_ptr<AndroidJavaProxy>& proxy() const { return proxy_; }

    // Instance fields: the state of a simulated object. An unset field reads
    // as void.
    JValue GetField(const std::string& name) const;
    void SetField(const std::string& name, JValue value);
    bool HasField(const std::string& name) const;

    // Calls an instance method: a method of the simulated class, or for a
    // proxy the proxy's method of that name (run on the calling thread, as
    // the plugin's callbacks are).
    JValue Call(std::string_view method, const std::vector<JValue>& args, JType returns = JType::Void);

private:
    std::weak_ptr<SimulatedJavaClass> class_;
    std::string className_;
    std::shared_ptr<AndroidJavaProxy> proxy_;
    mutable std::mutex mutex_;
    std::map<std::string, JValue> fields_;  // guarded by mutex_
};

} // namespace platform::android
