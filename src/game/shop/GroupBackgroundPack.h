#pragma once
// The background, inner background and header of a general offer popup for
// one pack kind.

#include "engine/assets/Sprite.h"
#include "shop/PackType.h"

class GroupBackgroundPack {
public:
    master::PackType type = master::PackType::StarterPack;
    engine::Sprite bg;
    engine::Sprite bgIn;
    engine::Sprite header;
};
