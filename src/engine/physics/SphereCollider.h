#pragma once
// A sphere around a local centre; its radius grows with the largest axis of
// the object's scale.

#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
    COMPONENT(engine, SphereCollider)
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;

    ColliderShape WorldShape() const override;
    ColliderSettings Settings() const override;
};

} // namespace engine
