#pragma once
// A native object that implements a Java interface, given to the Java side
// as a listener. The plugin calls its methods by name with boxed arguments,
// on the plugin's own thread. A subclass declares its methods in its
// constructor; a method it does not have raises java.lang.NoSuchMethodError
// to the Java caller, and so does a call of a method declared with its
// parameter types whose arguments are not of those types (as a Java
// interface's method is found by name and signature).
//
// Hold a proxy through std::shared_ptr: the Java side keeps it alive as long
// as it keeps the listener.

#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/JType.h"
#include "platform/android/JValue.h"

namespace platform::android {

class AndroidJavaProxy : public std::enable_shared_from_this<AndroidJavaProxy> {
public:
    using Method = std::function<JValue(const std::vector<JValue>& args)>;

    explicit AndroidJavaProxy(std::string javaInterface);
    virtual ~AndroidJavaProxy() = default;
    AndroidJavaProxy(const AndroidJavaProxy&) = delete;
    AndroidJavaProxy& operator=(const AndroidJavaProxy&) = delete;

    // The Java interface this object implements ("pkg.IFListener").
    const std::string& javaInterface() const { return interface_; }

    // The Java side's call of one of the interface's methods. The default
    // looks the method up among those declared with DeclareMethod.
    virtual JValue Invoke(std::string_view method, const std::vector<JValue>& args);

    bool HasMethod(std::string_view method) const;

protected:
    // Declares a method of the interface; call only from the constructor, so
    // that the table never changes while the plugin may call in.
    void DeclareMethod(std::string name, Method method);
    // The same for a method of these parameter types.
    void DeclareMethod(std::string name, std::vector<JType> params, Method method);

private:
    std::string interface_;
    struct Declared {
        std::optional<std::vector<JType>> params;  // none: any arguments
        Method method;
    };
    std::map<std::string, Declared, std::less<>> methods_;
};

} // namespace platform::android
