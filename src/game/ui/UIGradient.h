#pragma once
// A two-colour gradient drawn over a widget's box, from color1 at the top to
// color2 at the bottom (the loading overlay's background tints with it).

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

class UIGradient : public engine::Component {
    COMPONENT(, UIGradient)
public:
    glm::vec4 color1{1.0f};
    glm::vec4 color2{1.0f};
};
