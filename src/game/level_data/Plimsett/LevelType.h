#pragma once
// How hard an early level is.

#include "engine/core/EnumNames.h"

namespace Plimsett {

enum class LevelType { Normal = 0, Hard = 1, VeryHard = 2 };

} // namespace Plimsett

ENUM_NAMES(Plimsett::LevelType, {Plimsett::LevelType::Normal, "Normal"}, {Plimsett::LevelType::Hard, "Hard"},
           {Plimsett::LevelType::VeryHard, "VeryHard"});
