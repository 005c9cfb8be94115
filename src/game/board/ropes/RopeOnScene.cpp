/*
 * Changes one rope's looks: tinting swaps in fresh material copies, and a state change goes
 * straight to the animator when there is one.
 */
#include "board/ropes/RopeOnScene.h"

#include <memory>

#include "engine/render/Material.h"

namespace Vornic {

void RopeOnScene::SetColor(const glm::vec4& color) {
    for (const engine::Ref<engine::MeshRenderer>& renderer : renderers) {
        if (!renderer) continue;
        if (renderer->materials.empty()) renderer->materials.push_back(std::make_shared<engine::Material>("RopeOnScene"));
        // Writing the colour into the existing material would also tint anything else that shares
        // it.
        auto copy = std::make_shared<engine::Material>(*renderer->materials.front());
        copy->SetColor("_Color", color);
        renderer->materials.front() = std::move(copy);
    }
}

void RopeOnScene::PlayAnimation(std::string_view stateName, float) {
    if (animator) animator->CrossFade(stateName, 0.0f);
}

} // namespace Vornic
