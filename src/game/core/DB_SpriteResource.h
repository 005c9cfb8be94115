#pragma once
// One row of the resource sprite table: a resource kind's display name and
// the indices of its icon and background.

#include <cstdint>
#include <string>

#include "core/RES_type.h"

struct DB_SpriteResource {
    std::string name;
    zentrik::sdk::RES_type resType = zentrik::sdk::RES_type::GOLD;
    std::int16_t idIcon = 0;
    std::int16_t idBg = 0;

    const std::string& Name() const { return name; }
};
