/*
 * Keeps one process-wide record of the screen, which the setters write and the getters read. A
 * safe area is used only once one has been set; until then it is worked out from the current size
 * on each read.
 */
#include "engine/device/Screen.h"

namespace engine {

namespace {

struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = Screen::kDefaultDpi;
    bool fullScreen = true;
    bool hasSafeArea = false;
    Rect safeArea;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

} // namespace

int Screen::width() { return State().width; }

int Screen::height() { return State().height; }

float Screen::dpi() { return State().dpi; }

bool Screen::fullScreen() { return State().fullScreen; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
    ScreenState& s = State();
    s.width = width;
    s.height = height;
    s.fullScreen = fullScreen;
    // The old area was measured in pixels of the old size, so set it again after changing the
    // resolution.
    s.hasSafeArea = false;
}

void Screen::SetDpi(float dpi) { State().dpi = dpi; }

Rect Screen::safeArea() {
    const ScreenState& s = State();
    if (s.hasSafeArea) return s.safeArea;
    return Rect(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height));
}

void Screen::SetSafeArea(const Rect& area) {
    ScreenState& s = State();
    s.safeArea = area;
    s.hasSafeArea = true;
}

void Screen::Reset() { State() = ScreenState{}; }

} // namespace engine
