/*
 * Turns the local box into a world shape, taking absolute values so that a mirrored scale still
 * gives non-negative half extents.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace engine {

ColliderShape BoxCollider::WorldShape() const {
    const Transform* t = transform();
    glm::vec3 half = glm::abs(size * t->lossyScale()) * 0.5f;
    return ColliderShape::Box(t->TransformPoint(center), t->rotation(), half);
}

ColliderSettings BoxCollider::Settings() const { return {center, {size, 0.0f}}; }

} // namespace engine
