/*
 * Gives each in-level booster a fixed number and a text equal to its identifier, so code can go
 * between the two.
 */
#pragma once
// The four in-level boosters.

#include <cstdint>

#include "engine/core/EnumNames.h"

enum class EBoosterType : std::int32_t {
    Scissor = 0,
    FreezeTime = 1,
    FlipBoard = 2,
    Hammer = 3,
};

ENUM_NAMES(EBoosterType,
           {EBoosterType::Scissor, "Scissor"},
           {EBoosterType::FreezeTime, "FreezeTime"},
           {EBoosterType::FlipBoard, "FlipBoard"},
           {EBoosterType::Hammer, "Hammer"});
