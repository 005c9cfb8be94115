#pragma once
// The screen orientation passed with banner and app-open ad requests.

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace zentrik::sdk {

enum class App_Open_ad_Orien : std::int32_t { Orien_Portraid = 0, Orien_Landscape = 1 };

} // namespace zentrik::sdk

ENUM_NAMES(zentrik::sdk::App_Open_ad_Orien,
           {zentrik::sdk::App_Open_ad_Orien::Orien_Portraid, "Orien_Portraid"},
           {zentrik::sdk::App_Open_ad_Orien::Orien_Landscape, "Orien_Landscape"});
