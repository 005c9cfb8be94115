#pragma once
// The side of its anchor on which the tooltip bubble opens; Auto lets the
// tooltip choose above or below.

#include <cstdint>

#include "engine/core/EnumNames.h"

enum class TooltipDirection : std::int32_t {
    Auto = 0,
    Up = 1,
    Right = 2,
    Down = 3,
    Left = 4,
};

ENUM_NAMES(TooltipDirection, {TooltipDirection::Auto, "Auto"}, {TooltipDirection::Up, "Up"},
           {TooltipDirection::Right, "Right"}, {TooltipDirection::Down, "Down"}, {TooltipDirection::Left, "Left"});
