#pragma once
// The game's one entry to ads: screens and popups ask it for the banner (and
// later for rewarded ads and interstitials), and it calls the ad facade with
// the game's fixed choices. All of it is class-wide; no instance is needed.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

class AdsHelperWrapper : public engine::Component {
    COMPONENT(, AdsHelperWrapper)
public:
    static constexpr const char* kKeyShowBanner = "cf_show_banner";
    // Banner width and greatest height that let the network choose.
    static constexpr int kDefaultBannerSize = -2;

    // Full-screen ads shown, counted by the data manager.
    static inline std::int32_t countShowFull = 0;

    // Hides every banner, or (while the bottom banner is switched on) asks
    // for the bottom banner at location.
    static void SetBannerShowState(bool showState, const std::string& location = "");
};
