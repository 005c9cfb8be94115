#include "platform/android/AndroidJavaProxy.h"

#include "platform/android/AndroidJavaException.h"

namespace platform::android {

AndroidJavaProxy::AndroidJavaProxy(std::string javaInterface) : interface_(std::move(javaInterface)) {}

void AndroidJavaProxy::DeclareMethod(std::string name, Method method) { methods_[std::move(name)] = std::move(method); }

bool AndroidJavaProxy::HasMethod(std::string_view method) const { return methods_.find(method) != methods_.end(); }

JValue AndroidJavaProxy::Invoke(std::string_view method, const std::vector<JValue>& args) {
    auto it = methods_.find(method);
    if (it == methods_.end())
        throw AndroidJavaException("java.lang.NoSuchMethodError", interface_, std::string(method),
                                   "no method with name='" + std::string(method) + "' in proxy of " + interface_);
    return it->second(args);
}

} // namespace platform::android
