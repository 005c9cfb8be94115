#pragma once
// How an item is obtained: bought as usual, won as a reward, or premium.

#include <cstdint>

#include "engine/core/EnumNames.h"

enum class RareType : std::int32_t {
    Regular = 0,
    Reward = 1,
    Premium = 2,
};

ENUM_NAMES(RareType, {RareType::Regular, "Regular"}, {RareType::Reward, "Reward"}, {RareType::Premium, "Premium"});
