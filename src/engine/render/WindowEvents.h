#pragma once
// Turns the window's SDL events into what the game reads: the left mouse
// button is the single touch (press, moves while held, release) fed to
// engine::Input with y flipped to count from the bottom edge; typed text and
// the keys the game reads (with a held key's repeats) go to Input as well,
// so a focused text field takes them; a size change sets engine::Screen; a close asks
// the app to quit. Minimising the window is the app going to the
// background and restoring it coming back, and the window losing or
// gaining the keyboard is the app's focus: the app loop takes these
// changes in order (TakeAppChanges) and tells the game.

#include <SDL.h>

#include <vector>

namespace engine {

class Engine;

class WindowEvents {
public:
    enum class AppChange { Background, Foreground, FocusLost, FocusGained };

    // The window's height in pixels, for flipping mouse y.
    explicit WindowEvents(int windowHeight) : height_(windowHeight) {}

    void Handle(const SDL_Event& event);
    // Handles every event waiting in SDL's queue.
    void Pump();

    bool quitRequested() const { return quitRequested_; }
    // Minimised: the game is in the background until the window is restored.
    bool inBackground() const { return background_; }
    // The background and focus changes since the last call, oldest first.
    std::vector<AppChange> TakeAppChanges();
    bool pointerHeld() const { return held_; }
    int windowHeight() const { return height_; }

private:
    int height_;
    bool held_ = false;
    bool quitRequested_ = false;
    bool background_ = false;
    bool focused_ = true;
    std::vector<AppChange> changes_;
};

// Tells the game's components of one change: the background and the
// return as OnApplicationPause(true / false), the focus as
// OnApplicationFocus.
void SendAppChange(Engine& engine, WindowEvents::AppChange change);

} // namespace engine
