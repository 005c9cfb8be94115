#pragma once
// Makes one of the plugin's ad objects: the Java class with (host activity,
// listener). The references to the engine's player class and the activity
// are released when the call ends, also when it fails; a missing class or a
// failing constructor raises AndroidJavaException to the caller.

#include <memory>

#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidJavaProxy.h"

namespace zentrik::sdk {

platform::android::AndroidJavaObject MakePluginObject(
    const char* className, const std::shared_ptr<platform::android::AndroidJavaProxy>& listener);

} // namespace zentrik::sdk
