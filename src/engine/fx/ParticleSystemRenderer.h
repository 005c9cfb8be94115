#pragma once
// How the particle effect on its object is drawn: the sorting layer and the
// order within it (effects above a canvas need an order above the canvas's).

#include <string>

#include "engine/core/Component.h"

namespace engine {

class ParticleSystemRenderer : public Component {
    COMPONENT(engine, ParticleSystemRenderer)
public:
    std::string sortingLayerName = "Default";
    // Higher orders draw later (on top) within the layer.
    int sortingOrder = 0;
};

} // namespace engine
