#pragma once
// Keeps its object at a fixed offset from a target, every frame.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class UIFollower : public engine::Component {
    COMPONENT(, UIFollower)
public:
    engine::Ref<engine::Transform> target;
    glm::vec3 offset{0.0f};

protected:
    void Update() override {
        if (target) transform()->set_position(target->position() + offset);
    }
};
