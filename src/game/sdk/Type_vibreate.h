/*
 * Defines eight constants, numbered 0 to 7, and pairs each with its name as text.
 */
#pragma once
// The kinds of haptic feedback the game asks the device for.

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace zentrik::sdk {

enum class Type_vibreate : std::int32_t {
    // The numbers are not a scale of strength to compare, and a zero-initialised variable holds
    // Vib_Max.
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

// A constant added to the enum needs its own pair here too.
ENUM_NAMES(zentrik::sdk::Type_vibreate, {zentrik::sdk::Type_vibreate::Vib_Max, "Vib_Max"},
           {zentrik::sdk::Type_vibreate::Vib_Error, "Vib_Error"}, {zentrik::sdk::Type_vibreate::Vib_Success, "Vib_Success"},
           {zentrik::sdk::Type_vibreate::Vib_Waring, "Vib_Waring"}, {zentrik::sdk::Type_vibreate::Vib_Light, "Vib_Light"},
           {zentrik::sdk::Type_vibreate::Vib_Medium, "Vib_Medium"}, {zentrik::sdk::Type_vibreate::Vib_Heavy, "Vib_Heavy"},
           {zentrik::sdk::Type_vibreate::Vib_Min, "Vib_Min"});
