#pragma once
// Draws the renderers of its object and its children together, on one
// sorting layer and at one order among the other groups and renderers.

#include <string>

#include "engine/core/Component.h"

namespace engine {

class SortingGroup : public Component {
    COMPONENT(engine, SortingGroup)
public:
    std::string sortingLayerName = "Default";
    // Higher orders draw later (on top) within the layer.
    int sortingOrder = 0;
};

} // namespace engine
