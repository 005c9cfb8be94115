/*
 * Stands for one Java object and passes its calls either to a native proxy or to its simulated
 * class. The proxy is asked first; without one, the weak class pointer is locked anew for each
 * call. Fields live in a map under the instance's own mutex, which is not held during a call, so a
 * method body can read and set fields of the same object.
 */
#include "platform/android/JavaInstance.h"

#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/SimulatedJavaClass.h"

namespace platform::android {

JavaInstance::JavaInstance(std::shared_ptr<SimulatedJavaClass> javaClass, std::string className)
    : class_(std::move(javaClass)), className_(std::move(className)) {}

std::shared_ptr<JavaInstance> JavaInstance::ForProxy(std::shared_ptr<AndroidJavaProxy> proxy) {
    auto instance = std::make_shared<JavaInstance>(nullptr, proxy->javaInterface());
    instance->proxy_ = std::move(proxy);
    return instance;
}

JValue JavaInstance::GetField(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = fields_.find(name);
    return it == fields_.end() ? JValue() : it->second;
}

void JavaInstance::SetField(const std::string& name, JValue value) {
    std::lock_guard<std::mutex> lock(mutex_);
    fields_[name] = std::move(value);
}

bool JavaInstance::HasField(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return fields_.count(name) > 0;
}

JValue JavaInstance::Call(std::string_view method, const std::vector<JValue>& args, JType returns) {
    if (proxy_) return proxy_->Invoke(method, args);
    // The locked pointer keeps the class alive until Invoke returns, even if the registry drops it
    // meanwhile.
    std::shared_ptr<SimulatedJavaClass> cls = class_.lock();
    if (!cls)
        throw AndroidJavaException("java.lang.NoSuchMethodError", className_, std::string(method),
                                   "no method '" + std::string(method) + "' on " + className_);
    return cls->Invoke(this, method, false, returns, args);
}

} // namespace platform::android
