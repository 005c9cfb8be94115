#pragma once
// One item of the skin tables (editor data): its id, kind, picture, rarity
// and price.

#include <cstdint>

#include "core/ItemType.h"
#include "core/RareType.h"
#include "engine/assets/Sprite.h"

class ItemSO {
public:
    std::int32_t itemID = 0;
    ItemType type = ItemType::Rope;
    engine::Sprite itemSprite;
    RareType rareType = RareType::Regular;
    std::int32_t price = 0;
};
