#pragma once
// A banner, collapsible-banner or rect-banner placement.

#include <any>

#include "ads/AdPlacementBase.h"

namespace zentrik::sdk {

class AdPlacementBanner : public AdPlacementBase {
public:
    // The facade wants the banner shown / it is on screen.
    bool isShow = false;
    bool isRealShow = false;
    // The AD_BANNER_POS it was shown at.
    int posBanner = 0;
    std::any banner;
};

} // namespace zentrik::sdk
