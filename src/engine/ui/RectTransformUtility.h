#pragma once
// Conversions between screen points and UI boxes. Screen-space canvases use
// screen pixels as world units (origin at the lower-left corner), so a world
// point's screen point is its x and y.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class RectTransform;

namespace RectTransformUtility {

glm::vec2 WorldToScreenPoint(const glm::vec3& world);
// Whether the screen point falls inside the box (edges included).
bool RectangleContainsScreenPoint(const RectTransform* rect, glm::vec2 screenPoint);
// The screen point in the box's local space (the box's rect coordinates);
// false when the box is edge-on to the screen.
bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, glm::vec2 screenPoint, glm::vec2& localPoint);
// The screen point on the box's plane, in world space.
bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, glm::vec2 screenPoint, glm::vec3& worldPoint);

} // namespace RectTransformUtility

} // namespace engine
