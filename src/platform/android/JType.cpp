/*
 * Spells Java types and method signatures in JNI notation, which the bridge's error messages use.
 */
#include "platform/android/JType.h"

namespace platform::android {

std::string_view Descriptor(JType type) {
    switch (type) {
        case JType::Void: return "V";
        case JType::Boolean: return "Z";
        case JType::Int: return "I";
        case JType::Long: return "J";
        case JType::Float: return "F";
        case JType::Double: return "D";
        case JType::String: return "Ljava/lang/String;";
        case JType::Object: return "Ljava/lang/Object;";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

std::string MethodDescriptor(const std::vector<JType>& params, JType returns) {
    std::string out = "(";
    // Descriptors are joined without separators, so Int and Long parameters with a Void result
    // give "(IJ)V".
    for (JType p : params) out += Descriptor(p);
    out += ')';
    out += Descriptor(returns);
    return out;
}

} // namespace platform::android
