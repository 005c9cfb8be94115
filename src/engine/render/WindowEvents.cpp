/*
 * Translates SDL events into input calls, screen size updates and app state. Pump drains SDL's
 * queue through Handle, which feeds Input and Screen at once but only queues background and focus
 * changes. The app loop collects those with TakeAppChanges and passes them one by one to
 * SendAppChange, which calls the engine.
 */
#include "engine/render/WindowEvents.h"

#include <glm/vec2.hpp>

#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"

namespace engine {

namespace {

// The game's key for a window key, None for keys the game does not read.
KeyCode KeyOf(SDL_Keycode sym) {
    // Letters and digits are mapped by offset, so KeyCode must keep A to Z and Alpha0 to Alpha9
    // consecutive: SDLK_c is A + 2.
    if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
    switch (sym) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    default: return KeyCode::None;
    }
}

} // namespace

void WindowEvents::Handle(const SDL_Event& event) {
    // SDL counts y down from the top edge. In a window 960 high, y = 900 becomes 60 from the
    // bottom.
    auto point = [this](int x, int y) {
        return glm::vec2(static_cast<float>(x), static_cast<float>(height_ - y));
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // The held_ flag pairs presses with releases: a second press while held is dropped, and so
        // are moves and releases without a press.
        if (event.button.button == SDL_BUTTON_LEFT && !held_) {
            held_ = true;
            Input::InjectPointerDown(point(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (held_) Input::InjectPointerMove(point(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && held_) {
            held_ = false;
            Input::InjectPointerUp(point(event.button.x, event.button.y));
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const KeyCode key = KeyOf(event.key.keysym.sym);
        if (key == KeyCode::None) break;
        // A held key repeats as the desktop sets it: more strokes for a text
        // field (a held Backspace keeps erasing), no new press.
        if (event.type == SDL_KEYUP)
            Input::InjectKeyUp(key);
        else if (event.key.repeat != 0)
            Input::InjectKeyRepeat(key);
        else
            Input::InjectKeyDown(key);
        break;
    }
    case SDL_TEXTINPUT:
        Input::InjectText(event.text.text);
        break;
    case SDL_WINDOWEVENT:
        // An empty size is ignored, which keeps the last usable height for flipping y.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && event.window.data1 > 0 &&
            event.window.data2 > 0) {
            height_ = event.window.data2;
            Screen::SetResolution(event.window.data1, event.window.data2, false);
        } else if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            // Closing only raises a flag; the window stays until its owner acts on it.
            quitRequested_ = true;
        } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !background_) {
            background_ = true;
            // Queued only when the state really flips, so repeated minimise events give one
            // change.
            changes_.push_back(AppChange::Background);
        } else if ((event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
                    event.window.event == SDL_WINDOWEVENT_MAXIMIZED) &&
                   background_) {
            background_ = false;
            changes_.push_back(AppChange::Foreground);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && focused_) {
            focused_ = false;
            changes_.push_back(AppChange::FocusLost);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !focused_) {
            focused_ = true;
            changes_.push_back(AppChange::FocusGained);
        }
        break;
    case SDL_QUIT:
        quitRequested_ = true;
        break;
    default:
        break;
    }
}

std::vector<WindowEvents::AppChange> WindowEvents::TakeAppChanges() {
    std::vector<AppChange> taken;
    // The swap hands over the changes and leaves the queue empty, so each change is delivered
    // once.
    taken.swap(changes_);
    return taken;
}

void WindowEvents::Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1) Handle(event);
}

// Pause and focus have opposite senses: going to the background sends true, losing focus sends
// false.
void SendAppChange(Engine& engine, WindowEvents::AppChange change) {
    switch (change) {
    case WindowEvents::AppChange::Background: engine.SendApplicationPause(true); break;
    case WindowEvents::AppChange::Foreground: engine.SendApplicationPause(false); break;
    case WindowEvents::AppChange::FocusLost: engine.SendApplicationFocus(false); break;
    case WindowEvents::AppChange::FocusGained: engine.SendApplicationFocus(true); break;
    }
}

} // namespace engine
