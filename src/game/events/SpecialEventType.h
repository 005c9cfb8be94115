#pragma once
// The seasonal events of the game.

#include <cstdint>

enum class SpecialEventType : std::int32_t {
    None = 0,
    Halloween = 1,
    Noel = 2,
};
