/*
 * Holds a handle to a simulated Java class found by name and forwards static calls and field
 * access to it. The constructor reports an acquisition to JavaClassRegistry and Dispose reports
 * the release, so a move must leave one holder. Member access on an emptied handle throws through
 * Class.
 */
#include "platform/android/AndroidJavaClass.h"

#include "platform/android/AndroidJavaException.h"
#include "platform/android/JavaClassRegistry.h"
#include "platform/android/SimulatedJavaClass.h"

namespace platform::android {

AndroidJavaClass::AndroidJavaClass(std::string_view className)
    : name_(className), class_(JavaClassRegistry::Require(className)) {
    // Runs after the initialisers, so if Require throws, no acquisition is counted.
    JavaClassRegistry::Acquired();
}

AndroidJavaClass::AndroidJavaClass(AndroidJavaClass&& other) noexcept
    : name_(std::move(other.name_)), class_(std::move(other.class_)) {
    // Leaves other empty, so its Dispose does nothing and the acquisition is released once.
    other.class_.reset();
}

AndroidJavaClass& AndroidJavaClass::operator=(AndroidJavaClass&& other) noexcept {
    if (this != &other) {
        // Must come before name_ is overwritten, because the release is reported under the old
        // name.
        Dispose();
        name_ = std::move(other.name_);
        class_ = std::move(other.class_);
        other.class_.reset();
    }
    return *this;
}

void AndroidJavaClass::Dispose() {
    if (!class_) return;
    class_.reset();
    JavaClassRegistry::Released(name_);
}

const SimulatedJavaClass& AndroidJavaClass::Class(std::string_view member) const {
    if (!class_)
        throw AndroidJavaException("java.lang.NullPointerException", name_, std::string(member),
                                   "'" + std::string(member) + "' on a released class reference");
    return *class_;
}

JValue AndroidJavaClass::CallStaticRaw(std::string_view method, JType returns, const std::vector<JValue>& args) {
    // Called only for its check, which throws before an empty class_ is dereferenced.
    Class(method);
    return class_->Invoke(nullptr, method, true, returns, args);
}

JValue AndroidJavaClass::GetStaticRaw(const std::string& field) const { return Class(field).GetStaticField(field); }

void AndroidJavaClass::SetStatic(const std::string& field, JValue value) {
    Class(field);
    class_->SetStaticField(field, std::move(value));
}

} // namespace platform::android
