#pragma once
// Opens a started ad facade's rules for a test: every interstitial start
// gate, every request counted, no special entries, no gap between rewarded
// ads, the given gap between interstitials, no second interstitial, and ten
// ads of each format a day. Run after the facade started (its start builds
// the step lists and reads the daily counts).

#include "ads/AdsHelper.h"

namespace ads_rules {

inline void Open(zentrik::sdk::AdsHelper& facade, int interstitialGapMs) {
    auto& cf = facade.currConfig;
    cf.fullSessionStart = cf.fullLevelStart = cf.fullTimeStart = 0;
    cf.fullDefaultNumover = 1;
    cf.fullListIntervalShow.clear();
    cf.listSpecialShow.clear();
    cf.fullDeltatime = facade.fullDeltalTimeCurr = interstitialGapMs;
    cf.giftDeltatime = 0;
    cf.full2TypeShow = 0;
    facade.countFullShowOfDay = facade.countGiftShowOfDay = 10;
}

} // namespace ads_rules
