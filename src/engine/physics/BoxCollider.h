#pragma once
// A box of `size` around a local centre, turned and scaled with its object.

#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
    COMPONENT(engine, BoxCollider)
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    ColliderShape WorldShape() const override;
    ColliderSettings Settings() const override;
};

} // namespace engine
