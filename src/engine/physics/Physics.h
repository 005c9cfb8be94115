#pragma once
// Scene queries against the colliders that take part now (enabled, on an
// active object, on a layer of the mask). Hits are found in collider-table
// order, so equal distances and overlap lists come out the same every run.

#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/LayerMask.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
public:
    // Every layer but "Ignore Raycast", as a phone engine's queries default to.
    static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << 2);
    static constexpr float kInfinity = 3.402823466e+38f;

    // The nearest collider the ray enters within maxDistance. A zero
    // direction hits nothing; a ray starting inside a collider ignores it.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, LayerMask layerMask = LayerMask(kDefaultRaycastLayers));
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        LayerMask layerMask = LayerMask(kDefaultRaycastLayers));

    // The first collider a sphere swept along the ray touches; colliders the
    // sphere already overlaps at its start are ignored.
    static bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, LayerMask layerMask = LayerMask(kDefaultRaycastLayers));

    // Every collider touching or inside the box or sphere, in table order.
    static std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                             const glm::quat& orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                             LayerMask layerMask = LayerMask(kDefaultRaycastLayers));
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                                LayerMask layerMask = LayerMask(kDefaultRaycastLayers));
};

} // namespace engine
