/*
 * Turns calls on a handle into calls on the Java instance it holds. Construction by class name
 * goes through the registry to a new instance; later calls and field reads go to that instance, or
 * to its class for static members. Acquired and Released are paired: one for each non-null handle
 * made, one when that reference is disposed, and a move hands the duty over without a second
 * Acquired.
 */
#include "platform/android/AndroidJavaObject.h"

#include "platform/android/AndroidJavaException.h"
#include "platform/android/JavaClassRegistry.h"
#include "platform/android/JavaInstance.h"
#include "platform/android/SimulatedJavaClass.h"

namespace platform::android {

AndroidJavaObject::AndroidJavaObject(std::shared_ptr<JavaInstance> instance) : instance_(std::move(instance)) {
    if (instance_) JavaClassRegistry::Acquired();
}

AndroidJavaObject::AndroidJavaObject(AndroidJavaObject&& other) noexcept : instance_(std::move(other.instance_)) {
    other.instance_.reset();
}

AndroidJavaObject& AndroidJavaObject::operator=(AndroidJavaObject&& other) noexcept {
    if (this != &other) {
        // The old reference is released first, so that its Released call is made. The self check
        // keeps a self-move from emptying the handle.
        Dispose();
        instance_ = std::move(other.instance_);
        other.instance_.reset();
    }
    return *this;
}

void AndroidJavaObject::Dispose() {
    // Null, moved-from and already disposed handles stop here, so the destructor may follow an
    // explicit Dispose without a second Released.
    if (!instance_) return;
    // The name is copied before the reset, which may destroy the instance that owns it.
    const std::string name = instance_->className();
    instance_.reset();
    JavaClassRegistry::Released(name);
}

std::string AndroidJavaObject::className() const { return instance_ ? instance_->className() : std::string(); }

std::shared_ptr<JavaInstance> AndroidJavaObject::Construct(std::string_view className, const std::vector<JValue>& args) {
    return JavaClassRegistry::Require(className)->Construct(args);
}

void AndroidJavaObject::RequireObject(std::string_view member) const {
    if (!instance_)
        throw AndroidJavaException("java.lang.NullPointerException", "", std::string(member),
                                   "'" + std::string(member) + "' on a null object reference");
}

JValue AndroidJavaObject::CallRaw(std::string_view method, bool isStatic, JType returns, const std::vector<JValue>& args) {
    RequireObject(method);
    if (isStatic) {
        const auto cls = instance_->javaClass();
        // An instance without a class has no static methods to search, so the call is reported as
        // a missing method.
        if (!cls)
            throw AndroidJavaException("java.lang.NoSuchMethodError", instance_->className(), std::string(method),
                                       "no static method '" + std::string(method) + "' on " + instance_->className());
        return cls->Invoke(nullptr, method, true, returns, args);
    }
    return instance_->Call(method, args, returns);
}

JValue AndroidJavaObject::GetRaw(const std::string& field) const {
    RequireObject(field);
    if (!instance_->HasField(field))
        throw AndroidJavaException("java.lang.NoSuchFieldError", instance_->className(), field,
                                   "no field with name='" + field + "' in class " + instance_->className());
    return instance_->GetField(field);
}

JValue AndroidJavaObject::GetStaticRaw(const std::string& field) const {
    RequireObject(field);
    const auto cls = instance_->javaClass();
    if (!cls)
        throw AndroidJavaException("java.lang.NoSuchFieldError", instance_->className(), field,
                                   "no static field '" + field + "' on " + instance_->className());
    return cls->GetStaticField(field);
}

} // namespace platform::android
