/*
 * Runs ray, sweep and overlap queries by walking the collider table and testing each eligible
 * collider's shape. World shapes are built anew for each query, so they follow the current
 * transforms. Both ray forms and the sphere sweep end in Cast, which keeps the nearest hit.
 */
#include "engine/physics/Physics.h"

#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderTable.h"

namespace engine {

namespace {

// Directions shorter than this (world units) give no ray.
constexpr float kMinDirectionLength = 1e-6f;

// The range check comes before the shift, which is undefined for a negative or too large count.
bool InMask(const Collider* c, LayerMask mask) {
    int layer = c->layer();
    return layer >= 0 && layer < LayerMask::kLayerCount && (mask.value & (1u << layer)) != 0;
}

template <typename Visit>
void ForEachCollider(LayerMask mask, Visit visit) {
    // The visitor must not wake or destroy colliders, since that can resize the list being walked.
    for (Collider* c : ColliderTable::Slots())
        if (c && c->participates() && InMask(c, mask)) visit(c);
}

bool Cast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
          LayerMask mask) {
    float length = glm::length(direction);
    // Written as a negation so that a NaN length is refused too.
    if (!(length > kMinDirectionLength) || maxDistance < 0.0f) return false;
    glm::vec3 dir = direction / length;
    bool found = false;
    ForEachCollider(mask, [&](Collider* c) {
        ColliderShape shape = c->WorldShape();
        float t = 0.0f;
        glm::vec3 n(0.0f);
        if (!shape.SphereCast(origin, radius, dir, maxDistance, t, n)) return;
        // On equal distances the collider with the lower table index stays.
        if (found && t >= hit.distance) return;
        found = true;
        hit.collider = c;
        hit.distance = t;
        hit.normal = n;
        // Steps back from the sphere's centre to the surface: radius 1 falling from height 5 onto
        // level ground stops at t = 4 with its centre at 1, so the point is at 0.
        hit.point = origin + dir * t - n * radius;
    });
    return found;
}

} // namespace

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask layerMask) {
    return Cast(origin, 0.0f, direction, hit, maxDistance, layerMask);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layerMask) {
    return Cast(ray.origin, 0.0f, ray.direction, hit, maxDistance, layerMask);
}

bool Physics::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                         float maxDistance, LayerMask layerMask) {
    // A negative radius is swept as a plain ray.
    return Cast(origin, radius < 0.0f ? 0.0f : radius, direction, hit, maxDistance, layerMask);
}

std::vector<Collider*> Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::quat& orientation, LayerMask layerMask) {
    std::vector<Collider*> out;
    // Negative half extents would turn the box inside out in the overlap tests.
    glm::vec3 half = glm::abs(halfExtents);
    glm::quat rotation = glm::normalize(orientation);
    ForEachCollider(layerMask, [&](Collider* c) {
        if (c->WorldShape().OverlapsBox(center, half, rotation)) out.push_back(c);
    });
    return out;
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, LayerMask layerMask) {
    std::vector<Collider*> out;
    ForEachCollider(layerMask, [&](Collider* c) {
        if (c->WorldShape().OverlapsSphere(center, radius)) out.push_back(c);
    });
    return out;
}

} // namespace engine
