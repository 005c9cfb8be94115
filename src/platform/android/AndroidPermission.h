#pragma once
// The runtime permissions of the host activity, as the engine's player asks
// for them: whether the person has granted one, and the system's question
// for one. The answer to the question comes later; the game reads it with
// the next check.
//
// Calls reach the Java side: a missing player class or activity raises the
// Java error to the caller.

#include <string>

namespace platform::android {

class AndroidPermission {
public:
    AndroidPermission() = delete;

    static constexpr const char* kPostNotifications = "android.permission.POST_NOTIFICATIONS";
    // The activity's answer for a granted permission.
    static constexpr int kPermissionGranted = 0;
    // The code the player's own permission questions carry.
    static constexpr int kPlayerRequestCode = 1;

    static bool HasUserAuthorizedPermission(const std::string& permission);
    static void RequestUserPermission(const std::string& permission);
};

} // namespace platform::android
