#pragma once
// The geometry of one collider in a given space (world space for the physics
// queries, solver space for the rope solver): a sphere, an oriented box, a
// capsule or a plane. All shapes are convex; the plane is the half-space
// below its surface (the ground). The physics queries and the rope solver
// share these tests, so a collider behaves the same for both.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

enum class ColliderType { Sphere, Box, Capsule, Plane };

struct ColliderShape {
    ColliderType type = ColliderType::Sphere;
    // Sphere, box and capsule centre; a point on the plane.
    glm::vec3 center{0.0f};
    // Box orientation (its local axes).
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // Box half extents along its local axes.
    glm::vec3 halfExtents{0.0f};
    // Capsule axis or plane normal, unit length.
    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    // Sphere and capsule radius.
    float radius = 0.0f;
    // Capsule: distance from the centre to each cap's centre along the axis.
    float halfHeight = 0.0f;

    static ColliderShape Sphere(const glm::vec3& center, float radius);
    static ColliderShape Box(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& halfExtents);
    static ColliderShape Capsule(const glm::vec3& center, const glm::vec3& axis, float halfHeight, float radius);
    static ColliderShape Plane(const glm::vec3& point, const glm::vec3& normal);

    // The same shape seen through a rigid transform (rotation and translation).
    ColliderShape Transformed(const glm::mat4& rigid) const;

    // Distance from the surface, negative inside; `normal` (when given)
    // receives the outward direction at the closest surface point.
    float SignedDistance(const glm::vec3& p, glm::vec3* normal = nullptr) const;

    // First entry of a ray with a unit direction within maxDistance. A ray
    // that starts inside the shape hits nothing.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                 glm::vec3& normal) const;
    // First contact of a sphere of `castRadius` swept along a unit direction.
    // A sphere that overlaps the shape at its start hits nothing.
    bool SphereCast(const glm::vec3& origin, float castRadius, const glm::vec3& direction, float maxDistance,
                    float& distance, glm::vec3& normal) const;

    bool OverlapsSphere(const glm::vec3& center, float sphereRadius) const;
    bool OverlapsBox(const glm::vec3& center, const glm::vec3& boxHalfExtents, const glm::quat& boxRotation) const;

    // Axis-aligned bounds; false for the unbounded plane.
    bool Bounds(glm::vec3& min, glm::vec3& max) const;
};

} // namespace engine
