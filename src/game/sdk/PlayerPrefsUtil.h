#pragma once
// Named preferences of the SDK layer.

#include "engine/prefs/PlayerPrefs.h"

namespace zentrik::sdk {

class PlayerPrefsUtil {
public:
    static constexpr const char* kFirstPermissionCamera = "first_permission_camera";

    // The stored camera-permission marker; 0 until something sets it.
    static int firstPermissionCamera() { return engine::PlayerPrefs::GetInt(kFirstPermissionCamera, 0); }
    static void set_firstPermissionCamera(int value) { engine::PlayerPrefs::SetInt(kFirstPermissionCamera, value); }
};

} // namespace zentrik::sdk
