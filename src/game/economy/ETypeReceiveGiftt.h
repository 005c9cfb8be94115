#pragma once
// The kind of gift presentation a caller asks for.

#include <cstdint>

enum class ETypeReceiveGiftt : std::int32_t {
    none = 0,
    popup = 1,
    full_screen = 2,
    fixed_ui = 3,
    subpack = 4,
    unlockUnit = 5,
};
