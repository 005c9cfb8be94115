#pragma once
// One board background of the background table: its item and the materials
// it draws with on the board and in the shop.

#include <cstdint>
#include <memory>

#include "economy/ItemSO.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Material.h"

class BackgroundTheme {
public:
    std::shared_ptr<ItemSO> itemData;
    std::shared_ptr<engine::Material> materialBackground;
    std::shared_ptr<engine::Material> materialBackgroundShop;

    std::int32_t id() const { return itemData ? itemData->itemID : 0; }
    engine::Sprite spriteBackground() const { return itemData ? itemData->itemSprite : engine::Sprite{}; }
};
