#pragma once
// Marks an image filled radially in the scene; it has no behaviour.

#include "engine/core/Component.h"

class RadialFillSprite : public engine::Component {
    COMPONENT(, RadialFillSprite)
};
