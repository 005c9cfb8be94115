/*
 * Hands out placement ids and writes load results into the waterfall items by ad-unit id.
 */
#include "ads/AdPlacementBase.h"

#include "sdk/SdkUtil.h"

namespace zentrik::sdk {

AdPlacementBase::AdPlacementBase() {
    idPl = SdkUtil::CurrentTimeMilis();
    // If the last id is 1000 and the clock also reads 1000, or was set back, this one becomes
    // 1001.
    if (idPl <= maxid) idPl = maxid + 1;
    maxid = idPl;
}

void AdPlacementBase::setStateAd4Id(std::string_view idAd, bool isloading, bool loaded, const std::string& nameNet,
                                    std::optional<double> revenue) {
    if (idAd.empty()) return;
    for (AdECPMItem& item : adECPM.list) {
        if (item.adsId != idAd) continue;
        item.isLoading = isloading;
        item.isLoaded = loaded;
        item.adnetname = nameNet;
        // Without a new revenue the item keeps the one reported earlier.
        if (revenue) item.revenue = *revenue;
    }
}

bool AdPlacementBase::containAdsId(std::string_view idAd) const { return !idAd.empty() && adECPM.isContain(idAd); }

} // namespace zentrik::sdk
