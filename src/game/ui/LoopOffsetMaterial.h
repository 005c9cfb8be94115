#pragma once
// Scrolls a material's main texture by a fixed step every frame (a moving
// backdrop pattern).

#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace Vornic {

class LoopOffsetMaterial : public engine::Component {
    COMPONENT(Vornic, LoopOffsetMaterial)
public:
    static constexpr const char* kMainTexture = "_MainTex";

    std::shared_ptr<engine::Material> material;
    // Offset change per frame, in UV units (not scaled by frame time).
    glm::vec2 speed{0.0f};

protected:
    void Start() override;
    void Update() override;
};

} // namespace Vornic
