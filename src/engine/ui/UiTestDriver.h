#pragma once
// Drives the UI as a player would, for tests: every press, move and release
// goes through Input injection and the event system, one engine frame per
// step, so what covers a widget, a disabled group or a drag threshold counts
// as on the device. Needs a running Engine; an event system is created when
// the scene has none.

#include <string_view>

#include <glm/vec2.hpp>

#include "engine/input/KeyCode.h"
#include "engine/loop/Engine.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// The screen point at the centre of a UI object's box.
glm::vec2 ScreenCenterOf(const GameObject* object);
// Whether a touch at the object's centre would reach it (or a child of it)
// first.
bool IsTopmostAt(const GameObject* object);

// Press and release at a point: two frames.
void ClickAt(glm::vec2 screenPoint, float dt = Engine::kDefaultFrameTime);
// Press and release at the object's centre; true when the press landed on the
// object or a child of it.
bool Click(const GameObject* object, float dt = Engine::kDefaultFrameTime);
// Press at `from`, move to `to` in `moveFrames` equal steps, release there:
// moveFrames + 2 frames.
void Drag(glm::vec2 from, glm::vec2 to, int moveFrames = 5, float dt = Engine::kDefaultFrameTime);
void Drag(const GameObject* object, glm::vec2 delta, int moveFrames = 5, float dt = Engine::kDefaultFrameTime);
// Types text into the focused input field: one frame.
void Type(std::string_view utf8, float dt = Engine::kDefaultFrameTime);
// Presses and lets go of a key, with a modifier key (Shift, Control) held
// around it when one is given: one frame.
void PressKey(KeyCode key, KeyCode modifier = KeyCode::None, float dt = Engine::kDefaultFrameTime);

void EnsureEventSystem();

} // namespace engine::ui
