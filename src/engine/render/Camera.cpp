/*
 * Turns world points into screen pixels and back, and builds rays through screen points, from the
 * transform and the projection fields as they stand at each call. The screen-to-world calls go
 * through ToViewport and then ViewPoint, whose camera-space point the transform carries into the
 * world; WorldToScreenPoint takes the same steps backwards. Nothing is cached, so a resized screen
 * or a changed field counts from the next call.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/device/Screen.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
// Forward distances closer than this (world units) count as on the camera's
// own plane: far below any near clip plane, far above rounding noise.
constexpr float kOnCameraPlane = 1e-5f;

} // namespace

float Camera::aspect() const {
    // A viewport without height gives 1, which keeps the division out of the projections.
    const Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    return Rect(rect.x * w, rect.y * h, rect.width * w, rect.height * h);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }

int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const Transform* t = transform();
    const glm::vec3 local = glm::inverse(t->rotation()) * (world - t->position());
    float halfW = 0.0f;
    float halfH = 0.0f;
    if (orthographic) {
        halfH = orthographicSize;
    } else {
        // A point on the camera's plane has no screen place; keep it at the
        // centre rather than divide by zero.
        if (std::fabs(local.z) < kOnCameraPlane) {
            const glm::vec2 centre = pixelRect().center();
            return {centre.x, centre.y, 0.0f};
        }
        // Behind the camera local.z is negative and so are both half sizes: the point comes out
        // mirrored through the centre, and its negative z tells the caller.
        halfH = local.z * std::tan(fieldOfView * kDegToRad * 0.5f);
    }
    halfW = halfH * aspect();
    // With orthographicSize 5 and an aspect of 0.5, halfW is 2.5; a local x of 1.25 gives vx 0.5,
    // three quarters of the way across.
    const float vx = halfW != 0.0f ? local.x / halfW : 0.0f;
    const float vy = halfH != 0.0f ? local.y / halfH : 0.0f;
    const Rect view = pixelRect();
    return {view.x + (vx + 1.0f) * 0.5f * view.width, view.y + (vy + 1.0f) * 0.5f * view.height, local.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const Transform* t = transform();
    return t->position() + t->rotation() * ViewPoint(ToViewport(screen), screen.z);
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
    const Transform* t = transform();
    const glm::vec2 viewport = ToViewport(screen);
    const glm::vec3 nearPoint = ViewPoint(viewport, nearClipPlane);
    // Perspective rays fan out from the camera, so the near point doubles as the direction and
    // nearClipPlane must be above zero; orthographic rays are parallel and differ only in their
    // start.
    const glm::vec3 direction = orthographic ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::normalize(nearPoint);
    return Ray{t->position() + t->rotation() * nearPoint, glm::normalize(t->rotation() * direction)};
}

glm::vec2 Camera::ToViewport(const glm::vec3& screen) const {
    const Rect view = pixelRect();
    return {view.width > 0.0f ? (screen.x - view.x) / view.width * 2.0f - 1.0f : 0.0f,
            view.height > 0.0f ? (screen.y - view.y) / view.height * 2.0f - 1.0f : 0.0f};
}

glm::vec3 Camera::ViewPoint(glm::vec2 viewport, float depth) const {
    const float halfH = orthographic ? orthographicSize : depth * std::tan(fieldOfView * kDegToRad * 0.5f);
    return {viewport.x * halfH * aspect(), viewport.y * halfH, depth};
}

} // namespace engine
