#pragma once
// The pointer of the frame: the single touch (the window's mouse) with its
// position, whether it went down or up this frame and whether it is held.
// Positions are screen pixels from the lower-left corner, y up (the window
// flips its mouse y). The keyboard state of the frame comes the same way:
// every key event waiting at the start of a frame is applied to the keys'
// held, down and up state in that frame.
//
// Tests and the window feed the same path: they inject pointer, text and key
// events, which the engine's input phase applies at the start of the next
// frame. One frame applies the events up to and including one press change
// (down or up), so a tap injected as down + up shows its down in one frame
// and its up in the next; later events wait for the following frames. The
// typing a text field reads (the typed text and the key strokes) keeps that
// order too, so text typed right after a tap on a field reaches the field
// the tap focused. Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/input/KeyCode.h"
#include "engine/input/KeyStroke.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
public:
    // The only pointer button: the touch, or the mouse's left button.
    static constexpr int kPrimaryButton = 0;

    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec3 mousePosition();
    // Movement of the pointer since the last frame.
    static glm::vec2 pointerDelta();

    // The touch while the pointer is down (and in the frame it comes up).
    static int touchCount();
    static Touch GetTouch(int index);
    static bool touchSupported() { return true; }

    // Text typed this frame (UTF-8).
    static const std::string& inputString();
    // The typing of this frame in the order it came: pieces of typed text and
    // key presses, a held key's repeats included.
    static const std::vector<KeyStroke>& keyStrokes();

    // The key is held; it went down this frame; it came up this frame.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    static void InjectPointerDown(glm::vec2 screenPoint);
    static void InjectPointerMove(glm::vec2 screenPoint);
    static void InjectPointerUp(glm::vec2 screenPoint);
    static void InjectText(std::string_view utf8);
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    // A held key's automatic repeat: one more stroke, no new press.
    static void InjectKeyRepeat(KeyCode key);

    // Applies the injected events for the current frame; runs once per frame
    // however often it is called (the engine's input phase calls it).
    static void BeginFrame();
    // Forgets all state and pending events (between tests).
    static void Reset();
};

} // namespace engine
