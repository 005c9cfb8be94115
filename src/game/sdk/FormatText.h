#pragma once
// Whether a localised text takes format arguments ("{0}" items). The three
// argument kinds all format the same way; `None` shows the text as written.

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace zentrik::sdk {

enum class FormatText : std::int32_t {
    None = 0,
    F_String = 1,
    F_Int = 2,
    F_Float = 3,
};

} // namespace zentrik::sdk

ENUM_NAMES(zentrik::sdk::FormatText,
           {zentrik::sdk::FormatText::None, "None"},
           {zentrik::sdk::FormatText::F_String, "F_String"},
           {zentrik::sdk::FormatText::F_Int, "F_Int"},
           {zentrik::sdk::FormatText::F_Float, "F_Float"});
