#pragma once
// A camera on a scene object: it looks along its transform's forward axis
// (local +Z) with local +Y up, from its transform's world position, through a
// perspective or an orthographic projection onto its viewport: the part of
// the screen its rect names, the whole screen by default. It sees the layers
// of its culling mask.
//
// Screen points are pixels from the lower-left corner of the screen; their z
// is the distance in front of the camera along its forward axis, in world
// units. The aspect is the viewport's width over its height in pixels.
//
// Main thread only.

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/physics/Ray.h"

namespace engine {

class Camera : public Component {
    COMPONENT(engine, Camera)
public:
    // A phone game's usual start values: a 60 degree vertical view, an
    // orthographic half height of 5 world units, and clip planes that keep a
    // board a few dozen units away in view.
    static constexpr float kDefaultFieldOfView = 60.0f;
    static constexpr float kDefaultOrthographicSize = 5.0f;
    static constexpr float kDefaultNearClipPlane = 0.3f;
    static constexpr float kDefaultFarClipPlane = 1000.0f;

    // Orthographic when set, else perspective.
    bool orthographic = false;
    // Vertical field of view of the perspective projection, in degrees.
    float fieldOfView = kDefaultFieldOfView;
    // Half the visible height of the orthographic projection, in world units.
    float orthographicSize = kDefaultOrthographicSize;
    float nearClipPlane = kDefaultNearClipPlane;
    float farClipPlane = kDefaultFarClipPlane;
    // The viewport as fractions of the screen, from its lower-left corner:
    // (0, 0, 1, 1) is the whole screen.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    // The layers the camera sees: bit n for layer n (every layer by default).
    std::uint32_t cullingMask = ~0u;
    // An effect camera: what it sees is drawn over the canvases, and it is
    // never taken as the world's camera.
    bool drawsOverCanvas = false;

    // Viewport width over viewport height.
    float aspect() const;
    // The viewport in screen pixels.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // A world point as a screen point (z: distance in front of the camera).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // A screen point (z: distance in front of the camera) as a world point.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // The ray from the near plane through a screen point (x, y; z ignored),
    // with a unit direction.
    Ray ScreenPointToRay(const glm::vec3& screen) const;

private:
    // The screen point's place in the view: -1..1 from the left/bottom edge
    // to the right/top edge.
    glm::vec2 ToViewport(const glm::vec3& screen) const;
    // The camera-space point (right, up, forward) that the viewport point
    // shows at the given forward distance.
    glm::vec3 ViewPoint(glm::vec2 viewport, float depth) const;
};

} // namespace engine
