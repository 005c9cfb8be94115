#pragma once
// The device screen as the game reads it: its size in pixels and its pixel
// density. The window (or a test) sets what the device reports; the game may
// change the rendering resolution with SetResolution.
//
// Main thread only.

#include "engine/core/Rect.h"

namespace engine {

class Screen {
public:
    // What the simulated phone reports until told otherwise: a 1080 x 1920
    // portrait screen of 420 dots per inch.
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
    static constexpr float kDefaultDpi = 420.0f;

    static int width();
    static int height();
    // Dots per inch; 0 when the device does not report it.
    static float dpi();
    static bool fullScreen();

    // The screen's size in pixels and whether it fills the display.
    static void SetResolution(int width, int height, bool fullScreen);
    static void SetDpi(float dpi);
    // The part of the screen, in pixels from the lower-left corner, that no
    // notch, cut-out or system bar covers. The full screen unless the device
    // (or a test) sets one; a resolution change resets it to the full screen.
    static Rect safeArea();
    static void SetSafeArea(const Rect& area);
    // Back to the defaults above.
    static void Reset();
};

} // namespace engine
