/*
 * Builds the world sphere with one scale factor: scale (1, -3, 2) gives 3, so radius 0.5 becomes
 * 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

ColliderShape SphereCollider::WorldShape() const {
    const Transform* t = transform();
    glm::vec3 scale = glm::abs(t->lossyScale());
    float largest = std::max({scale.x, scale.y, scale.z});
    return ColliderShape::Sphere(t->TransformPoint(center), radius * largest);
}

ColliderSettings SphereCollider::Settings() const { return {center, {radius, 0.0f, 0.0f, 0.0f}}; }

} // namespace engine
