#pragma once
// One boxed Java value as it crosses the bridge: a call argument, a result, a
// field or a callback argument. Its type tag says which Java type it is; a
// String or Object value may be null.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/android/JType.h"

namespace platform::android {

class JavaInstance;
class AndroidJavaProxy;

class JValue {
public:
    // A void value (what a void method returns).
    JValue() = default;
    JValue(bool value) : type_(JType::Boolean), data_(value) {}
    JValue(int value) : type_(JType::Int), data_(static_cast<std::int32_t>(value)) {}
    JValue(long value) : type_(JType::Long), data_(static_cast<std::int64_t>(value)) {}
    JValue(long long value) : type_(JType::Long), data_(static_cast<std::int64_t>(value)) {}
    JValue(float value) : type_(JType::Float), data_(value) {}
    JValue(double value) : type_(JType::Double), data_(value) {}
    JValue(const char* value);
    JValue(std::string value) : type_(JType::String), data_(std::move(value)) {}
    JValue(std::optional<std::string> value);
    // A null object.
    JValue(std::nullptr_t) : type_(JType::Object) {}
    JValue(std::shared_ptr<JavaInstance> object);
    // A native proxy passed to Java, where it stands for its interface.
    JValue(std::shared_ptr<AndroidJavaProxy> proxy);

    static JValue Null(JType referenceType);
    // Java's default of a type: false, 0, null (void for Void).
    static JValue Default(JType type);

    JType type() const { return type_; }
    bool isVoid() const { return type_ == JType::Void; }
    // A String or Object value that holds nothing.
    bool isNull() const { return IsReference(type_) && std::holds_alternative<std::monostate>(data_); }

    // The value as a native type. A value of another Java type raises
    // java.lang.ClassCastException.
    bool AsBool() const;
    std::int32_t AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    std::optional<std::string> AsString() const;   // nullopt for a null String
    std::shared_ptr<JavaInstance> AsObject() const; // nullptr for a null Object

    // For logs and test messages: 3, true, "text", null, obj<class>.
    std::string ToString() const;

    friend bool operator==(const JValue& a, const JValue& b);

private:
    using Data = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                              std::shared_ptr<JavaInstance>>;
    [[noreturn]] void WrongType(JType wanted) const;

    JType type_ = JType::Void;
    Data data_;
};

} // namespace platform::android
