#pragma once
// Where an offer was shown: the "show_type" of the shop records.

#include <cstdint>

#include "engine/core/EnumNames.h"

enum class IAP_ShowType : std::int32_t {
    shop = 0,
    pack = 1,
};

ENUM_NAMES(IAP_ShowType, {IAP_ShowType::shop, "shop"}, {IAP_ShowType::pack, "pack"});
