#pragma once
// The kind of text widget a localised text component sits on. Only plain UI
// texts are written and re-fonted.

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace zentrik::sdk {

enum class TypeText : std::int32_t {
    Text_UI = 0,
    Text_Mesh_pro_ui = 1,
    Text_Mesh_pro = 2,
    Text_UI_Label = 3,
};

} // namespace zentrik::sdk

ENUM_NAMES(zentrik::sdk::TypeText,
           {zentrik::sdk::TypeText::Text_UI, "Text_UI"},
           {zentrik::sdk::TypeText::Text_Mesh_pro_ui, "Text_Mesh_pro_ui"},
           {zentrik::sdk::TypeText::Text_Mesh_pro, "Text_Mesh_pro"},
           {zentrik::sdk::TypeText::Text_UI_Label, "Text_UI_Label"});
