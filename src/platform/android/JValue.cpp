/*
 * Boxes native values with a Java type tag and reads them back under a strict type check. The tag
 * and the stored data are set together: a null String or Object keeps its tag but leaves the data
 * empty, and the readers rely on this to tell null from a wrong type. Proxies are wrapped in a
 * JavaInstance, so readers meet a single kind of object.
 */
#include "platform/android/JValue.h"

#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/JavaInstance.h"

namespace platform::android {

JValue::JValue(const char* value) : type_(JType::String) {
    // A null pointer leaves the data empty, which makes a null String; "" is stored as text and is
    // not null.
    if (value) data_ = std::string(value);
}

JValue::JValue(std::optional<std::string> value) : type_(JType::String) {
    if (value) data_ = std::move(*value);
}

JValue::JValue(std::shared_ptr<JavaInstance> object) : type_(JType::Object) {
    if (object) data_ = std::move(object);
}

JValue::JValue(std::shared_ptr<AndroidJavaProxy> proxy) : type_(JType::Object) {
    if (proxy) data_ = JavaInstance::ForProxy(std::move(proxy));
}

JValue JValue::Null(JType referenceType) {
    JValue v;
    // Primitives cannot be null, so a request for one, such as Int, gives a null Object instead.
    v.type_ = IsReference(referenceType) ? referenceType : JType::Object;
    return v;
}

JValue JValue::Default(JType type) {
    switch (type) {
        case JType::Void: return JValue();
        case JType::Boolean: return JValue(false);
        case JType::Int: return JValue(0);
        // The explicit 64-bit zero selects the Long constructor; a plain 0 would be tagged Int.
        case JType::Long: return JValue(std::int64_t{0});
        case JType::Float: return JValue(0.0f);
        case JType::Double: return JValue(0.0);
        case JType::String:
        case JType::Object: return Null(type);
    }
    return JValue();
}

void JValue::WrongType(JType wanted) const {
    throw AndroidJavaException("java.lang.ClassCastException", "", "",
                               std::string(Descriptor(type_)) + " cannot be read as " + std::string(Descriptor(wanted)));
}

bool JValue::AsBool() const {
    // The tag is compared before the data is read, so a mismatch raises the Java
    // ClassCastException rather than std::bad_variant_access. The numeric readers do the same and
    // never convert: an Int 3 read with AsLong raises.
    if (type_ != JType::Boolean) WrongType(JType::Boolean);
    return std::get<bool>(data_);
}

std::int32_t JValue::AsInt() const {
    if (type_ != JType::Int) WrongType(JType::Int);
    return std::get<std::int32_t>(data_);
}

std::int64_t JValue::AsLong() const {
    if (type_ != JType::Long) WrongType(JType::Long);
    return std::get<std::int64_t>(data_);
}

float JValue::AsFloat() const {
    if (type_ != JType::Float) WrongType(JType::Float);
    return std::get<float>(data_);
}

double JValue::AsDouble() const {
    if (type_ != JType::Double) WrongType(JType::Double);
    return std::get<double>(data_);
}

std::optional<std::string> JValue::AsString() const {
    if (type_ != JType::String) WrongType(JType::String);
    // The type check comes first, so a null Object read as a String still raises instead of giving
    // nullopt.
    if (isNull()) return std::nullopt;
    return std::get<std::string>(data_);
}

std::shared_ptr<JavaInstance> JValue::AsObject() const {
    if (type_ != JType::Object) WrongType(JType::Object);
    if (isNull()) return nullptr;
    return std::get<std::shared_ptr<JavaInstance>>(data_);
}

std::string JValue::ToString() const {
    // Nulls must leave before the switch, because std::get on their empty data would throw. Void
    // is not a reference type, so it passes on to its own case.
    if (isNull()) return "null";
    switch (type_) {
        case JType::Void: return "void";
        case JType::Boolean: return std::get<bool>(data_) ? "true" : "false";
        case JType::Int: return std::to_string(std::get<std::int32_t>(data_));
        case JType::Long: return std::to_string(std::get<std::int64_t>(data_)) + "L";
        // std::to_string writes six decimals, so 1.5f prints as 1.500000f.
        case JType::Float: return std::to_string(std::get<float>(data_)) + "f";
        case JType::Double: return std::to_string(std::get<double>(data_));
        case JType::String: return "\"" + std::get<std::string>(data_) + "\"";
        case JType::Object: return "obj<" + std::get<std::shared_ptr<JavaInstance>>(data_)->className() + ">";
    }
    return "?";
}

// Tags count as well as data: Int 3 differs from Long 3, and a null String from a null Object.
// Objects are equal only when both point to the same instance.
bool operator==(const JValue& a, const JValue& b) { return a.type_ == b.type_ && a.data_ == b.data_; }

} // namespace platform::android
