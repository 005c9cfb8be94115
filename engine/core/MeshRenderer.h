#pragma once
// Draws the mesh of its object's MeshFilter (a skeleton's mesh, a board
// part) on a sorting layer at an order within it.

#include <string>

#include "engine/core/Component.h"

namespace engine {

class MeshRenderer : public Component {
    COMPONENT(engine, MeshRenderer)
public:
    std::string sortingLayerName = "Default";
    // Higher orders draw later (on top) within the layer.
    int sortingOrder = 0;
};

} // namespace engine
