#pragma once
// A full-screen placement: app-open, native full-screen, interstitial, the
// two rewarded-as-interstitial kinds and rewarded ads. Besides the load
// state it knows whether its ad is on screen; that lapses by itself 11 s
// after the show began, whether or not the network reported the close.

#include <cstdint>

#include "ads/AdPlacementBase.h"

namespace zentrik::sdk {

class AdPlacementFull : public AdPlacementBase {
public:
    // A placement counts as showing this long after its show began (ms).
    static constexpr std::int64_t kShowingLapseMs = 10999;

    AdCallBack cbShow;

    // true stamps the show's start with the UTC clock.
    void setShowing(bool showing);
    // Whether the ad is on screen; clears the flag once it has lapsed.
    bool getShowing();
    // Takes other's name and a fresh copy of its waterfall.
    void coppyFrom(const AdPlacementFull& other) {
        placement = other.placement;
        adECPM.coppyIdSFrom(other.adECPM);
    }

private:
    bool isShowing = false;
    std::int64_t tShow = 0;
};

} // namespace zentrik::sdk
