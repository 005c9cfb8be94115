/*
 * Gives the banner positions fixed integer values and pairs each with its name.
 */
#pragma once
// Where a banner sits on the screen.

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace zentrik::sdk {

// AdPlacementBanner::posBanner holds these as a plain int, so renumbering changes what such ints
// mean.
enum class AD_BANNER_POS : std::int32_t { TOP = 0, BOTTOM = 1, CENTER = 2, TOPDOWN = 3 };

} // namespace zentrik::sdk

ENUM_NAMES(zentrik::sdk::AD_BANNER_POS,
           {zentrik::sdk::AD_BANNER_POS::TOP, "TOP"},
           {zentrik::sdk::AD_BANNER_POS::BOTTOM, "BOTTOM"},
           {zentrik::sdk::AD_BANNER_POS::CENTER, "CENTER"},
           {zentrik::sdk::AD_BANNER_POS::TOPDOWN, "TOPDOWN"});
