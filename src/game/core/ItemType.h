#pragma once
// The kinds of goods the player can own. The member name forms preference
// keys ("ID_ITEM_USING_Rope", ...).

#include <cstdint>

#include "engine/core/EnumNames.h"

enum class ItemType : std::int32_t {
    Rope = 0,
    Pin = 1,
    BackGround = 2,
    Booster = 3,
    Avatar = 4,
    Card = 5,
    CardPack = 6,
};

ENUM_NAMES(ItemType,
           {ItemType::Rope, "Rope"},
           {ItemType::Pin, "Pin"},
           {ItemType::BackGround, "BackGround"},
           {ItemType::Booster, "Booster"},
           {ItemType::Avatar, "Avatar"},
           {ItemType::Card, "Card"},
           {ItemType::CardPack, "CardPack"});
