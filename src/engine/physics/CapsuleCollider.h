#pragma once
// A capsule along one local axis (`direction` 0 X, 1 Y, 2 Z): `height` is its
// whole length including the round caps. The axis's scale stretches the
// height, the larger of the other two axes' scales the radius.

#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
    COMPONENT(engine, CapsuleCollider)
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    ColliderShape WorldShape() const override;
    ColliderSettings Settings() const override;
};

} // namespace engine
