#include "engine/render/Window.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/device/Screen.h"

namespace engine {

namespace {
bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}
} // namespace

bool Window::DisplayAvailable() { return Set("DISPLAY") || Set("WAYLAND_DISPLAY"); }

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height) {
    // Go straight to the display that is there (an SDL_VIDEODRIVER of the
    // environment still wins), rather than probing the others first.
    const bool x11 = Set("DISPLAY");
    const bool wayland = Set("WAYLAND_DISPLAY");
    if (x11 != wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 ? "x11" : "wayland");
    // The frames are drawn in software: the window's surface goes straight to
    // the display (shared memory on X11) rather than through an OpenGL
    // texture, which a software OpenGL makes several times slower.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warning(std::string("No window: video did not start: ") + SDL_GetError());
        return nullptr;
    }
    // SDL falls back to drawing nowhere when no display answers; that is no
    // window, unless the environment asked for it (tests do).
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !Set("SDL_VIDEODRIVER")) {
        Log::Warning("No window: no display answered");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window) {
        Log::Warning(std::string("No window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    int w = width;
    int h = height;
    SDL_GetWindowSize(window, &w, &h);
    Screen::SetResolution(w, h, false);
    return std::unique_ptr<Window>(new Window(window, h));
}

Window::~Window() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Present(SDL_Surface* frame) {
    if (!frame) return;
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target) return;
    if (frame->w == target->w && frame->h == target->h)
        SDL_BlitSurface(frame, nullptr, target, nullptr);
    else
        SDL_BlitScaled(frame, nullptr, target, nullptr);
    SDL_UpdateWindowSurface(window_);
}

} // namespace engine
