/*
 * Routes the two kinds of ad request to an override or to the ad wrapper, passing arguments and
 * result through unchanged. The override is tested on each call, so setting or clearing one
 * affects the next request, and the callbacks are moved to one target only.
 */
#include "flow/level_screens/LevelScreenAds.h"

#include "ads/AdsHelperWrapper.h"

int LevelScreenAds::ShowGift(const std::string& location, zentrik::sdk::AdCallBack onSuccess,
                             bool isAutoCloseWhenClick, int level) {
    if (showGiftOverride) return showGiftOverride(location, std::move(onSuccess), isAutoCloseWhenClick, level);
    return AdsHelperWrapper::ShowGift(location, std::move(onSuccess), isAutoCloseWhenClick, level);
}

bool LevelScreenAds::ShowFull(const std::string& location, std::function<void()> onAdsClose, int level,
                              std::function<void()> onPopupBreakAdsClose) {
    if (showFullOverride)
        return showFullOverride(location, std::move(onAdsClose), level, std::move(onPopupBreakAdsClose));
    return AdsHelperWrapper::ShowFull(location, std::move(onAdsClose), level, std::move(onPopupBreakAdsClose));
}
