#pragma once
// The level tracks the player advances on. `Common` counts every advance of
// any track; each other member has a counter of its own.

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace zentrik::sdk {

enum class Level_type : std::int32_t {
    Common = 0,
    Normal = 1,
};

} // namespace zentrik::sdk

ENUM_NAMES(zentrik::sdk::Level_type,
           {zentrik::sdk::Level_type::Common, "Common"},
           {zentrik::sdk::Level_type::Normal, "Normal"});
