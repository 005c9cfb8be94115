/*
 * Puts permission questions to the host activity, which is read from the player class again on
 * each call, so no activity reference is kept between calls.
 */
#include "platform/android/AndroidPermission.h"

#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/PlayerClass.h"

namespace platform::android {

namespace {

AndroidJavaObject PermissionHostActivity() {
    AndroidJavaClass player(kPlayerClass);
    return player.GetStatic<AndroidJavaObject>(kCurrentActivityField);
}

} // namespace

bool AndroidPermission::HasUserAuthorizedPermission(const std::string& permission) {
    // The int result type is part of the method look-up, not just a conversion afterwards.
    return PermissionHostActivity().Call<int>("checkSelfPermission", permission) == kPermissionGranted;
}

void AndroidPermission::RequestUserPermission(const std::string& permission) {
    PermissionHostActivity().Call<void>("requestPermission", permission, kPlayerRequestCode);
}

} // namespace platform::android
