#pragma once
// Keeps a UI box below the notch and above the banner: with isSafeCanvas
// its top edge is tied to the top of the screen's safe area at start-up, and
// its bottom edge stays above the banner's room (the root canvas's fitter,
// SafeAreaFolding, measures it). Also reads the Android
// navigation-bar height and runs actions on the Android UI thread, for
// scenes that need them.

#include <cstdint>
#include <functional>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

class CanvasPropertyOverrider : public engine::Component {
    COMPONENT(, CanvasPropertyOverrider)
public:
    bool isSafeCanvas = false;
    // Pixels; 0 until read.
    static inline std::int32_t navigationBarHeight = 0;

    // (0, 0, 0, navigationBarHeight).
    glm::vec4 offset() const { return {0.0f, 0.0f, 0.0f, static_cast<float>(navigationBarHeight)}; }

    // Reads the navigation bar's height from the activity's resources into
    // navigationBarHeight (left as it was when the device has none). A
    // failure of the Android side reaches the caller.
    static void GetNavigationBarHeight();
    // Hands the action to the activity's UI thread, where it runs. A failure
    // of the Android side reaches the caller.
    static void RunOnAndroidUiThread(std::function<void()> action);

    // With isSafeCanvas: the box's bottom edge `room` canvas units above the
    // bottom of the screen.
    void KeepAboveBanner(float room);

protected:
    void Start() override;
};
