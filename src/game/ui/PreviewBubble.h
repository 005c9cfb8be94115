#pragma once
// What the three reward preview bubbles share: their default view box, the
// pop they open with, the end-of-frame fit that keeps their content inside
// the view, and closing at the next touch.

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/loop/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Component;
class Object;
class RectTransform;
} // namespace engine

namespace preview_bubble {

// Seconds the bubble takes to pop open.
inline constexpr float kPopTime = 0.2f;
// Distance the content keeps from the view's edges, in UI units.
inline constexpr float kEdgeMargin = 10.0f;

// The manager's root canvas box, else the root canvas above `owner`.
engine::RectTransform* DefaultRectView(const engine::Component& owner);
// A world point's place in a box's local space.
glm::vec2 LocalPointUnder(const engine::RectTransform* box, glm::vec2 screenPoint);
glm::vec2 ScreenPointOf(const engine::RectTransform* rect);
// Scales holder from 0 to 1 with out-back easing, tagged with the bubble.
engine::Tween Pop(engine::RectTransform* holder, const engine::Object* bubble);
// Moves content sideways so that it stays 10 units inside the view.
void KeepInsideView(engine::RectTransform* content, const engine::RectTransform* view);
// Keeps the content inside the view once the frame's layout is done.
engine::Routine FitAtEndOfFrame(engine::Ref<engine::RectTransform> content, engine::Ref<engine::RectTransform> view);
// The primary pointer button is held down this frame.
bool PointerHeld();

} // namespace preview_bubble
