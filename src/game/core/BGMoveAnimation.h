#pragma once
// Scrolls a background material's texture while enabled; each axis wraps
// back to 0 once it passes 1.

#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

class BGMoveAnimation : public engine::Component {
    COMPONENT(, BGMoveAnimation)
public:
    std::shared_ptr<engine::Material> material;
    glm::vec2 speed{0.0f, 0.5f}; // UV units per second
    glm::vec2 offset{0.0f};
    bool isUpdate = false;

protected:
    void OnEnable() override { isUpdate = true; }
    void OnDisable() override { isUpdate = false; }
    void Update() override;
};
