/*
 * Lists the modes with fixed numbers and pairs each value with its name, so a new mode needs both.
 */
#pragma once
// The mode a level is played in.

#include <cstdint>

#include "engine/core/EnumNames.h"

enum class EGameMode : std::int32_t {
    Classic = 0,
    PvP = 1,
    DailyChallenge = 2,
    PvPChallenge = 3,
};

ENUM_NAMES(EGameMode, {EGameMode::Classic, "Classic"}, {EGameMode::PvP, "PvP"},
           {EGameMode::DailyChallenge, "DailyChallenge"}, {EGameMode::PvPChallenge, "PvPChallenge"});
