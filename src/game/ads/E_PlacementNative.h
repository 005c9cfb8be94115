/*
 * Gives each native-ad placement a fixed number and a text; AdsNativeWrapper::placementName turns
 * the first into the second for the facade's rules, requests and waterfalls.
 */
#pragma once
// The placement of a native-ad view; its name is the placement name the ad
// facade gets.

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace zentrik::sdk {

enum class E_PlacementNative : std::int32_t {
    // The placement a view has when none is set on it.
    nt_default = 0,
    nt_choise_langage = 1,
    nt_splash = 2,
    nt_main = 3,
    nt_shop = 4,
    nt_loading = 5,
    nt_win = 6,
    nt_lose = 7,
    nt_setting = 8,
    nt_profile = 9,
    nt_other1 = 10,
    nt_other2 = 11,
    nt_other3 = 12,
};

} // namespace zentrik::sdk

// A placement added to the enum needs its row here too. The texts act as lookup keys, so
// respelling one, such as nt_choise_langage, would send the facade a different placement name and
// could miss the rule stored under the old one.
ENUM_NAMES(zentrik::sdk::E_PlacementNative,
           {zentrik::sdk::E_PlacementNative::nt_default, "nt_default"},
           {zentrik::sdk::E_PlacementNative::nt_choise_langage, "nt_choise_langage"},
           {zentrik::sdk::E_PlacementNative::nt_splash, "nt_splash"},
           {zentrik::sdk::E_PlacementNative::nt_main, "nt_main"},
           {zentrik::sdk::E_PlacementNative::nt_shop, "nt_shop"},
           {zentrik::sdk::E_PlacementNative::nt_loading, "nt_loading"},
           {zentrik::sdk::E_PlacementNative::nt_win, "nt_win"},
           {zentrik::sdk::E_PlacementNative::nt_lose, "nt_lose"},
           {zentrik::sdk::E_PlacementNative::nt_setting, "nt_setting"},
           {zentrik::sdk::E_PlacementNative::nt_profile, "nt_profile"},
           {zentrik::sdk::E_PlacementNative::nt_other1, "nt_other1"},
           {zentrik::sdk::E_PlacementNative::nt_other2, "nt_other2"},
           {zentrik::sdk::E_PlacementNative::nt_other3, "nt_other3"});
