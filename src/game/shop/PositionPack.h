#pragma once
// Where a pack configuration says its pack sits; kept with the configuration,
// read by nothing.

#include <cstdint>

#include "engine/core/EnumNames.h"

enum class PositionPack : std::int32_t {
    LEFT = 0,
    RIGHT = 1,
    UNLOCK_IN_UPDATE = 2,
};

ENUM_NAMES(PositionPack,
           {PositionPack::LEFT, "LEFT"},
           {PositionPack::RIGHT, "RIGHT"},
           {PositionPack::UNLOCK_IN_UPDATE, "UNLOCK_IN_UPDATE"});
