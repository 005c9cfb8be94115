#pragma once
// Turns the window's SDL events into what the game reads: the left mouse
// button is the single touch (press, moves while held, release) fed to
// engine::Input with y flipped to count from the bottom edge; typed text
// goes to Input as well; a size change sets engine::Screen; a close asks
// the app to quit.

#include <SDL.h>

namespace engine {

class WindowEvents {
public:
    // The window's height in pixels, for flipping mouse y.
    explicit WindowEvents(int windowHeight) : height_(windowHeight) {}

    void Handle(const SDL_Event& event);
    // Handles every event waiting in SDL's queue.
    void Pump();

    bool quitRequested() const { return quitRequested_; }
    bool pointerHeld() const { return held_; }
    int windowHeight() const { return height_; }

private:
    int height_;
    bool held_ = false;
    bool quitRequested_ = false;
};

} // namespace engine
