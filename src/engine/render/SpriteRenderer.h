#pragma once
// Draws a named sprite flat on its object, tinted by a colour (RGBA, 0..1),
// on a sorting layer at an order within it; sprite masks (SpriteMask) that
// reach it show it only inside them or only outside them, when it asks.

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class SpriteMaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

class SpriteRenderer : public Component {
    COMPONENT(engine, SpriteRenderer)
public:
    std::string sprite;
    glm::vec4 color{1.0f};
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
};

} // namespace engine
