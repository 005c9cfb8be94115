#pragma once
// A native reference to a Java object: made by class name with constructor
// arguments, or handed back by a Java call. Methods are called by name; the
// native arguments are boxed by their type (text -> String, bool -> boolean,
// int -> int, 64-bit -> long, float -> float, double -> double, a Java object
// or proxy -> Object) and the method is found by its name, those types and
// the result type asked for, as a JNI look-up does.
//
// A missing class or method, or an exception of the Java side, raises
// AndroidJavaException to the caller. The reference is released when the
// handle is disposed or destroyed; a handle is moved, never copied.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/JType.h"
#include "platform/android/JValue.h"

namespace platform::android {

class JavaInstance;
class AndroidJavaObject;

namespace detail {

template <typename T>
struct JavaTypeOf;
template <> struct JavaTypeOf<void> { static constexpr JType value = JType::Void; };
template <> struct JavaTypeOf<bool> { static constexpr JType value = JType::Boolean; };
template <> struct JavaTypeOf<int> { static constexpr JType value = JType::Int; };
template <> struct JavaTypeOf<std::int64_t> { static constexpr JType value = JType::Long; };
template <> struct JavaTypeOf<float> { static constexpr JType value = JType::Float; };
template <> struct JavaTypeOf<double> { static constexpr JType value = JType::Double; };
template <> struct JavaTypeOf<std::string> { static constexpr JType value = JType::String; };
template <> struct JavaTypeOf<std::optional<std::string>> { static constexpr JType value = JType::String; };
template <> struct JavaTypeOf<AndroidJavaObject> { static constexpr JType value = JType::Object; };

// The native value of a Java result. A null String read as std::string is
// empty; read it as std::optional<std::string> to tell null apart.
template <typename T>
T Unbox(const JValue& value);

template <typename... Args>
std::vector<JValue> Box(Args&&... args) {
    return std::vector<JValue>{JValue(std::forward<Args>(args))...};
}

} // namespace detail

class AndroidJavaObject {
public:
    // A null reference.
    AndroidJavaObject() = default;
    // A new object of the class, made by the constructor that takes these
    // argument types.
    template <typename... Args>
    explicit AndroidJavaObject(std::string_view className, Args&&... args)
        : AndroidJavaObject(Construct(className, detail::Box(std::forward<Args>(args)...))) {}
    // A new reference to an object the Java side handed over (null stays null).
    explicit AndroidJavaObject(std::shared_ptr<JavaInstance> instance);

    ~AndroidJavaObject() { Dispose(); }
    AndroidJavaObject(AndroidJavaObject&& other) noexcept;
    AndroidJavaObject& operator=(AndroidJavaObject&& other) noexcept;
    AndroidJavaObject(const AndroidJavaObject&) = delete;
    AndroidJavaObject& operator=(const AndroidJavaObject&) = delete;

    // Releases the reference now; the handle reads as null afterwards.
    void Dispose();

    bool isNull() const { return !instance_; }
    explicit operator bool() const { return instance_ != nullptr; }
    // Empty for a null reference.
    std::string className() const;
    const std::shared_ptr<JavaInstance>& GetRawObject() const { return instance_; }

    // Passes the object as a Java argument.
    operator JValue() const { return JValue(instance_); }

    template <typename T = void, typename... Args>
    T Call(std::string_view method, Args&&... args) {
        return detail::Unbox<T>(CallRaw(method, false, detail::JavaTypeOf<T>::value, detail::Box(std::forward<Args>(args)...)));
    }
    // A static method of the object's class.
    template <typename T = void, typename... Args>
    T CallStatic(std::string_view method, Args&&... args) {
        return detail::Unbox<T>(CallRaw(method, true, detail::JavaTypeOf<T>::value, detail::Box(std::forward<Args>(args)...)));
    }
    // Instance and static fields; a missing field raises java.lang.NoSuchFieldError.
    template <typename T>
    T Get(const std::string& field) const {
        return detail::Unbox<T>(GetRaw(field));
    }
    template <typename T>
    T GetStatic(const std::string& field) const {
        return detail::Unbox<T>(GetStaticRaw(field));
    }

    JValue CallRaw(std::string_view method, bool isStatic, JType returns, const std::vector<JValue>& args);
    JValue GetRaw(const std::string& field) const;
    JValue GetStaticRaw(const std::string& field) const;

private:
    static std::shared_ptr<JavaInstance> Construct(std::string_view className, const std::vector<JValue>& args);
    void RequireObject(std::string_view member) const;

    std::shared_ptr<JavaInstance> instance_;
};

namespace detail {
template <> inline void Unbox<void>(const JValue&) {}
template <> inline bool Unbox<bool>(const JValue& v) { return v.AsBool(); }
template <> inline int Unbox<int>(const JValue& v) { return v.AsInt(); }
template <> inline std::int64_t Unbox<std::int64_t>(const JValue& v) { return v.AsLong(); }
template <> inline float Unbox<float>(const JValue& v) { return v.AsFloat(); }
template <> inline double Unbox<double>(const JValue& v) { return v.AsDouble(); }
template <> inline std::optional<std::string> Unbox<std::optional<std::string>>(const JValue& v) { return v.AsString(); }
template <> inline std::string Unbox<std::string>(const JValue& v) { return v.AsString().value_or(std::string()); }
template <> inline AndroidJavaObject Unbox<AndroidJavaObject>(const JValue& v) { return AndroidJavaObject(v.AsObject()); }
} // namespace detail

} // namespace platform::android
