/*
 * Builds the plane from position and rotation alone, so the object's own scale has no effect and
 * Settings stays constant.
 */
#include "engine/physics/PlaneCollider.h"

#include "engine/core/Transform.h"

namespace engine {

ColliderShape PlaneCollider::WorldShape() const {
    const Transform* t = transform();
    return ColliderShape::Plane(t->position(), t->rotation() * glm::vec3(0.0f, 1.0f, 0.0f));
}

ColliderSettings PlaneCollider::Settings() const { return {}; }

} // namespace engine
