#pragma once
// A native reference to a Java class, opened by name: its static methods and
// static fields. A missing class raises java.lang.ClassNotFoundException;
// the reference is released when the handle is disposed or destroyed.

#include <memory>
#include <string>
#include <string_view>

#include "platform/android/AndroidJavaObject.h"

namespace platform::android {

class SimulatedJavaClass;

class AndroidJavaClass {
public:
    explicit AndroidJavaClass(std::string_view className);
    ~AndroidJavaClass() { Dispose(); }
    AndroidJavaClass(AndroidJavaClass&& other) noexcept;
    AndroidJavaClass& operator=(AndroidJavaClass&& other) noexcept;
    AndroidJavaClass(const AndroidJavaClass&) = delete;
    AndroidJavaClass& operator=(const AndroidJavaClass&) = delete;

    void Dispose();
    const std::string& className() const { return name_; }

    template <typename T = void, typename... Args>
    T CallStatic(std::string_view method, Args&&... args) {
        return detail::Unbox<T>(CallStaticRaw(method, detail::JavaTypeOf<T>::value, detail::Box(std::forward<Args>(args)...)));
    }
    template <typename T>
    T GetStatic(const std::string& field) const {
        return detail::Unbox<T>(GetStaticRaw(field));
    }
    void SetStatic(const std::string& field, JValue value);

    JValue CallStaticRaw(std::string_view method, JType returns, const std::vector<JValue>& args);
    JValue GetStaticRaw(const std::string& field) const;

private:
    const SimulatedJavaClass& Class(std::string_view member) const;

    std::string name_;
    std::shared_ptr<SimulatedJavaClass> class_;
};

} // namespace platform::android
