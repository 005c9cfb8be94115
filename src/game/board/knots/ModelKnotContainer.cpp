#include "board/knots/ModelKnotContainer.h"

#include <cstddef>

#include "core/ConfigManager.h"
#include "engine/render/ShownColor.h"

namespace Vornic {

namespace {

// The slot renderer i tints, or -1 when it has no such slot.
int TintedSlot(const engine::MeshRenderer& renderer, const std::vector<int>& indexMaterials, std::size_t i) {
    const int slot = i < indexMaterials.size() ? indexMaterials[i] : 0;
    return slot >= 0 && static_cast<std::size_t>(slot) < renderer.materials.size() ? slot : -1;
}

} // namespace

void ModelKnotContainer::ChangeColor(const glm::vec4& color) {
    if (renderers.empty()) return;
    const bool abTest = ConfigManager::CF_ABTestMaterialRope() && materialAbTest;
    // Each renderer gets materials of its own, so one knot's colour never
    // reaches another knot sharing the template's materials.
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        engine::MeshRenderer* renderer = renderers[i].get();
        if (!renderer) continue;
        std::vector<std::shared_ptr<engine::Material>> materials;
        materials.reserve(renderer->materials.size());
        for (const auto& material : renderer->materials)
            materials.push_back(std::make_shared<engine::Material>(material ? *material : engine::Material()));
        const int slot = TintedSlot(*renderer, indexMaterials, i);
        if (slot >= 0 && abTest) materials[static_cast<std::size_t>(slot)] = std::make_shared<engine::Material>(*materialAbTest);
        renderer->materials = std::move(materials);
    }
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        engine::MeshRenderer* renderer = renderers[i].get();
        if (!renderer) continue;
        const int slot = TintedSlot(*renderer, indexMaterials, i);
        if (slot < 0) continue;
        engine::Material& material = *renderer->materials[static_cast<std::size_t>(slot)];
        // The material's main colour: "_BaseColor" where the material has
        // one, "_Color" otherwise.
        material.SetColor(material.HasColor(engine::kBaseColorProperty) ? engine::kBaseColorProperty
                                                                         : engine::kColorProperty,
                          color);
    }
}

} // namespace Vornic
