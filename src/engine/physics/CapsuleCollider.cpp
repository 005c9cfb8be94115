/*
 * Builds the world capsule from local settings, using absolute scale so that mirroring does not
 * flip its sizes.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

ColliderShape CapsuleCollider::WorldShape() const {
    const Transform* t = transform();
    glm::vec3 scale = glm::abs(t->lossyScale());
    int along = std::clamp(direction, 0, 2);
    float across = std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    float r = radius * across;
    float length = height * scale[along];
    glm::vec3 localAxis(0.0f);
    localAxis[along] = 1.0f;
    // Each cap takes one radius off the half length: height 2 and radius 0.5 unscaled leave 0.5. A
    // height below the diameter leaves 0, a sphere.
    return ColliderShape::Capsule(t->TransformPoint(center), t->rotation() * localAxis,
                                  std::max(length * 0.5f - r, 0.0f), r);
}

ColliderSettings CapsuleCollider::Settings() const {
    return {center, {radius, height, static_cast<float>(direction), 0.0f}};
}

} // namespace engine
