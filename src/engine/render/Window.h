#pragma once
// The game's window on a desktop: a resizable portrait window showing the
// software renderer's frames, its mouse as the touch and its close button
// as the way out (quitRequested, which the app loop reads). Opening it sets
// engine::Screen to its size.

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/render/WindowEvents.h"

namespace engine {

class Window {
public:
    // A phone's portrait shape at half of a 1080 x 1920 screen, so it fits
    // a laptop display.
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    // Whether a display is there to open a window on (DISPLAY or
    // WAYLAND_DISPLAY is set).
    static bool DisplayAvailable();
    // The window, or null (with one log line) when video cannot start or
    // the window cannot be made.
    static std::unique_ptr<Window> Open(const std::string& title, int width = kDefaultWidth,
                                        int height = kDefaultHeight);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles the window's events: touch input, resizes, close.
    void PumpEvents() { events_.Pump(); }
    bool quitRequested() const { return events_.quitRequested(); }
    bool inBackground() const { return events_.inBackground(); }
    std::vector<WindowEvents::AppChange> TakeAppChanges() { return events_.TakeAppChanges(); }
    // Shows a frame (scaled to the window when their sizes differ).
    void Present(SDL_Surface* frame);

private:
    Window(SDL_Window* window, int height) : window_(window), events_(height) {}

    SDL_Window* window_;
    WindowEvents events_;
};

} // namespace engine
