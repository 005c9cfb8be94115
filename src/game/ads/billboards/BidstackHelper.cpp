/*
 * Logs the CMP callbacks and hands out placement ids in rotation, with each format record keeping
 * its own position between calls.
 */
#include "ads/billboards/BidstackHelper.h"

#include "engine/core/Log.h"

void BidstackHelper::onShowCmpNative() { engine::Log::Info("travok: adcv Bidstack onShowCmpiOS"); }

void BidstackHelper::onCMPOK(const std::string& iABTCv2String) {
    engine::Log::Info("travok: adcv Bidstack onCMPOK=" + iABTCv2String);
}

std::optional<std::string> BidstackHelper::getPlacementId(BidstackPlacementType type) {
    for (BidstackPlacementIdWithType& record : listPlacementsWithType) {
        if (record.type != type) continue;
        // An empty list also ends here, since 0 >= 0, so the modulo below never divides by zero.
        if (record.idx < 0 || record.idx >= static_cast<int>(record.listPlacements.size())) return std::nullopt;
        std::string id = record.listPlacements[static_cast<std::size_t>(record.idx)];
        // With three ids, idx 2 wraps to 0.
        record.idx = (record.idx + 1) % static_cast<int>(record.listPlacements.size());
        return id;
    }
    return std::nullopt;
}
