#pragma once
// A drop shadow under the graphic on its object: a copy in effectColor moved
// by effectDistance (canvas units, y up).

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {

class Shadow : public Component {
    COMPONENT(engine, Shadow)
public:
    // Half-transparent black, one unit to the right and down.
    static constexpr glm::vec4 kDefaultColor{0.0f, 0.0f, 0.0f, 0.5f};
    static constexpr glm::vec2 kDefaultDistance{1.0f, -1.0f};

    glm::vec4 effectColor = kDefaultColor;
    glm::vec2 effectDistance = kDefaultDistance;
    // Multiply the shadow's alpha by the graphic's.
    bool useGraphicAlpha = true;
};

} // namespace engine
