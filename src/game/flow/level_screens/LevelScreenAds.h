#pragma once
// How the win screen and the revive popups ask for ads: a rewarded ad with a
// result callback, and an interstitial whose close action runs once when it
// is over or skipped. Each call goes to its override when one is set (tests
// script the outcome there), else to the game's ad wrapper.
//
// Main thread only.

#include <functional>
#include <string>

#include "ads/AdCallBack.h"

class LevelScreenAds {
public:
    LevelScreenAds() = delete;

    using GiftCall = std::function<int(const std::string& location, zentrik::sdk::AdCallBack onSuccess,
                                       bool isAutoCloseWhenClick, int level)>;
    using FullCall = std::function<bool(const std::string& location, std::function<void()> onAdsClose, int level,
                                        std::function<void()> onPopupBreakAdsClose)>;

    static inline GiftCall showGiftOverride;
    static inline FullCall showFullOverride;

    // 0 when the request went through (the result comes later), negative
    // when no ad could be asked for.
    static int ShowGift(const std::string& location, zentrik::sdk::AdCallBack onSuccess, bool isAutoCloseWhenClick,
                        int level);
    // True when an interstitial started; onAdsClose runs once either way.
    static bool ShowFull(const std::string& location, std::function<void()> onAdsClose, int level,
                         std::function<void()> onPopupBreakAdsClose = {});
};
