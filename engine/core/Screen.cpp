/*
 * Keeps one process-wide set of screen values: the setters overwrite it and the getters read it
 * back, so a new size changes nothing but these numbers.
 */
#include "engine/core/Screen.h"

namespace engine {

namespace {

struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = Screen::kDefaultDpi;
    bool fullScreen = true;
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
}

void Screen::SetDpi(float dpi) { State().dpi = dpi; }

// Assigning a fresh struct puts the dpi back too, which SetResolution leaves alone.
void Screen::Reset() { State() = ScreenState{}; }

} // namespace engine
