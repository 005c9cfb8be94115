#pragma once
// The Java value types that cross the native bridge. A Java method is found
// by its name and these types, as JNI signatures do ("(Ljava/lang/String;I)Z").

#include <string>
#include <string_view>
#include <vector>

namespace platform::android {

enum class JType { Void, Boolean, Int, Long, Float, Double, String, Object };

// The JNI descriptor of one type: "Z", "I", "J", "F", "D", "V",
// "Ljava/lang/String;", "Ljava/lang/Object;".
std::string_view Descriptor(JType type);

// A method descriptor such as "(Ljava/lang/Object;II)V".
std::string MethodDescriptor(const std::vector<JType>& params, JType returns);

// Strings and objects are references: they may be null.
constexpr bool IsReference(JType type) { return type == JType::String || type == JType::Object; }

} // namespace platform::android
