#pragma once
// The kinds of haptic feedback the game asks the device for.

#include <cstdint>

namespace zentrik::sdk {

enum class Type_vibreate : std::int32_t {
    Vib_Max = 0,
    Vib_Error = 1,
    Vib_Success = 2,
    Vib_Waring = 3,
    Vib_Light = 4,
    Vib_Medium = 5,
    Vib_Heavy = 6,
    Vib_Min = 7,
};

} // namespace zentrik::sdk
