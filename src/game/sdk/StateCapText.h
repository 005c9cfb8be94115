#pragma once
// How a localised text is capitalised:
//   None          as written
//   FirstCap      first letter upper-cased, the rest as written
//   FirstCapOnly  all lower-cased, then the first letter upper-cased
//   AllCap        all upper-cased
//   AllLow        all lower-cased

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace zentrik::sdk {

enum class StateCapText : std::int32_t {
    None = 0,
    FirstCap = 1,
    FirstCapOnly = 2,
    AllCap = 3,
    AllLow = 4,
};

} // namespace zentrik::sdk

ENUM_NAMES(zentrik::sdk::StateCapText,
           {zentrik::sdk::StateCapText::None, "None"},
           {zentrik::sdk::StateCapText::FirstCap, "FirstCap"},
           {zentrik::sdk::StateCapText::FirstCapOnly, "FirstCapOnly"},
           {zentrik::sdk::StateCapText::AllCap, "AllCap"},
           {zentrik::sdk::StateCapText::AllLow, "AllLow"});
