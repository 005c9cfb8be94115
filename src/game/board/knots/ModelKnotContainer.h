#pragma once
// The renderers of a knot model's visual part that take the rope colour:
// renderer i shows the colour in its material slot indexMaterials[i]. On
// boards of the material test the tinted slot first takes materialAbTest.

#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/core/Ref.h"

namespace Vornic {

class ModelKnotContainer : public engine::Component {
    COMPONENT(Vornic, ModelKnotContainer)
public:
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    // Parallel to renderers: the material slot each one tints.
    std::vector<int> indexMaterials;
    std::shared_ptr<engine::Material> materialAbTest;

    // Tints the chosen slot of every renderer; nothing without renderers.
    void ChangeColor(const glm::vec4& color);
};

} // namespace Vornic
