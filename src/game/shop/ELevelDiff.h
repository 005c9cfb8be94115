#pragma once
// How hard the finished level was; carried to the pack show rules.

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace master {

enum class ELevelDiff : std::int32_t {
    Easy = 0,
    Normal = 1,
    Hard = 2,
};

} // namespace master

ENUM_NAMES(master::ELevelDiff, {master::ELevelDiff::Easy, "Easy"}, {master::ELevelDiff::Normal, "Normal"},
           {master::ELevelDiff::Hard, "Hard"});
