#pragma once
// An in-screen native, native-banner, collapsible-native or rect-native
// placement.

#include "ads/AdPlacementBase.h"

namespace zentrik::sdk {

class AdPlacementNative : public AdPlacementBase {
public:
    bool isShow = false;
    // It has loaded at least once.
    bool hasLoaded = false;
    int posBanner = 0;
    // The next impression is to be counted.
    bool flagCountShow = true;

    // Takes other's name, a fresh copy of its waterfall and its show wish.
    void coppyFrom(const AdPlacementNative& other) {
        placement = other.placement;
        adECPM.coppyIdSFrom(other.adECPM);
        isShow = other.isShow;
    }
};

} // namespace zentrik::sdk
