#pragma once
// A list of images an event screen picks from.

#include <vector>

#include "engine/assets/Sprite.h"

class SpriteSO {
public:
    std::vector<engine::Sprite> sprites;
};
