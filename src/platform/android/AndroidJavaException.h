#pragma once
// An error raised on the Java side of the bridge: a class or method that does
// not exist, a wrong signature, or an exception the plugin threw. It reaches
// the native caller of the Java call unchanged.

#include <stdexcept>
#include <string>

namespace platform::android {

class AndroidJavaException : public std::runtime_error {
public:
    // javaException: the Java exception class ("java.lang.NoSuchMethodError").
    // javaClass / member: the class and the method or field concerned (member
    // may be empty). detail: the rest of the message.
    AndroidJavaException(std::string javaException, std::string javaClass, std::string member, const std::string& detail);

    const std::string& javaException() const { return javaException_; }
    const std::string& javaClass() const { return javaClass_; }
    const std::string& member() const { return member_; }

private:
    std::string javaException_;
    std::string javaClass_;
    std::string member_;
};

} // namespace platform::android
