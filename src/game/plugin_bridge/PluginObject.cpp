/*
 * Reads the current activity from the player class and constructs the named Java class with it.
 */
#include "plugin_bridge/PluginObject.h"

#include "platform/android/AndroidJavaClass.h"
#include "platform/android/PlayerClass.h"

namespace zentrik::sdk {

platform::android::AndroidJavaObject MakePluginObject(
    const char* className, const std::shared_ptr<platform::android::AndroidJavaProxy>& listener) {
    using platform::android::AndroidJavaObject;
    platform::android::AndroidJavaClass player(platform::android::kPlayerClass);
    AndroidJavaObject activity = player.GetStatic<AndroidJavaObject>(platform::android::kCurrentActivityField);
    // The order, activity then listener, must match the Java constructor. The shared_ptr is
    // wrapped in a JValue to travel as an argument.
    return AndroidJavaObject(className, activity, platform::android::JValue(listener));
}

} // namespace zentrik::sdk
