#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/RectTransform.h"

namespace engine::RectTransformUtility {

namespace {
// A box whose plane is closer to edge-on than this cannot be hit.
constexpr float kEdgeOnEpsilon = 1e-6f;
} // namespace

glm::vec2 WorldToScreenPoint(const glm::vec3& world) { return glm::vec2(world); }

bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, glm::vec2 screenPoint, glm::vec3& worldPoint) {
    if (!rect) return false;
    // The screen ray runs along -z through (x, y); intersect it with the
    // box's plane.
    const glm::vec3 origin = rect->position();
    const glm::vec3 normal = rect->TransformDirection(glm::vec3(0.0f, 0.0f, 1.0f));
    if (std::fabs(normal.z) < kEdgeOnEpsilon) return false;
    const float z = origin.z - (normal.x * (screenPoint.x - origin.x) + normal.y * (screenPoint.y - origin.y)) / normal.z;
    worldPoint = glm::vec3(screenPoint, z);
    return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, glm::vec2 screenPoint, glm::vec2& localPoint) {
    glm::vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, world)) return false;
    localPoint = glm::vec2(rect->InverseTransformPoint(world));
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform* rect, glm::vec2 screenPoint) {
    // A box scaled to nothing on one of its axes covers no point of the screen.
    if (rect) {
        const glm::vec3 scale = rect->lossyScale();
        if (scale.x == 0.0f || scale.y == 0.0f) return false;
    }
    glm::vec2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
    return rect->rect().Contains(local);
}

} // namespace engine::RectTransformUtility
