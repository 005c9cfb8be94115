#pragma once
// Draws the mesh of its object's MeshFilter (a skeleton's mesh, a board
// part) on a sorting layer at an order within it, with its materials and
// the colours of the property block last applied to it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class MeshRenderer : public Component {
    COMPONENT(engine, MeshRenderer)
public:
    std::string sortingLayerName = "Default";
    // Higher orders draw later (on top) within the layer.
    int sortingOrder = 0;

    // The materials by slot (empty: the default look).
    std::vector<std::shared_ptr<Material>> materials;
    // Slot 0, or null without materials.
    Material* material() const { return materials.empty() ? nullptr : materials.front().get(); }

    // Copies the block's values to the renderer; an empty block removes them.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock_; }
    bool HasPropertyBlock() const { return !propertyBlock_.isEmpty(); }
    const MaterialPropertyBlock& propertyBlock() const { return propertyBlock_; }

private:
    MaterialPropertyBlock propertyBlock_;
};

} // namespace engine
