#pragma once
// The game's one entry to ads: screens and popups ask it for a rewarded ad,
// an interstitial or the banner, and it calls the first scene's ad facade
// (AdsHelper::Instance) with the game's fixed choices; without a live facade
// it answers as when no ad is available. It turns the facade's reports into one call back to the
// game, keeps interstitials away for a while after a granted reward, and
// tells the player when no rewarded ad is available. All of it is
// class-wide; no instance is needed.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "ads/AD_State.h"
#include "engine/core/Component.h"

class AdsHelperWrapper : public engine::Component {
    COMPONENT(, AdsHelperWrapper)
public:
    // Banner width and greatest height that let the network choose.
    static constexpr int kDefaultBannerSize = -2;
    // Greatest banner height on a folding screen.
    static constexpr int kFoldingBannerMaxH = 60;
    static constexpr const char* kKeyDeltaTimeAdsGifttoFull = "CF_DeltaTimeAdsGifttoFull";
    static constexpr std::int32_t kDefaultDeltaTimeAdsGifttoFull = 30;
    // The notice shown when no rewarded ad can be shown.
    static constexpr const char* kNoAdsText = "No ads available!";
    static constexpr const char* kNoAdsKey = "des_no_ads_ave";
    // The placements preloaded for the next break when a level starts.
    static constexpr const char* kPreloadFull = "full_default";
    static constexpr const char* kPreloadGift = "gift_default";
    // Game-clock time (ms) of the last reward before any was granted: far
    // enough back that the first interstitial is never held back by it.
    static constexpr std::int64_t kNoGiftYet = -1000000;

    // Game-clock time (ms) of the last rewarded ad that granted its reward.
    static inline std::int64_t lastTimeShowGift = kNoGiftYet;
    // The current rewarded request has reported AD_REWARD_OK.
    static inline bool IsRewardOK = false;
    // Full-screen ads shown, counted by the data manager; cleared by ShowGift.
    static inline std::int32_t countShowFull = 0;
    static inline std::int32_t AdsPace = 15;
    static inline bool IsShowCollapse = false;

    // Seconds from a granted reward to the next interstitial.
    static std::int32_t CF_DeltaTimeAdsGifttoFull();
    static void CF_DeltaTimeAdsGifttoFull(std::int32_t seconds);

    // Asks for a rewarded ad at location (level below 1: the player's level).
    // Returns the facade's code: 0 when the request went through, negative
    // when no ad can be shown (the player then sees the notice "No ads
    // available!" and onSuccess is never called). Otherwise onSuccess gets
    // AD_REWARD_OK or AD_REWARD_FAIL once, when the last ad of the request
    // closes or fails to show. isAutoCloseWhenClcik lets a second
    // interstitial accompany or follow the rewarded ad.
    static int ShowGift(const std::string& location, std::function<void(zentrik::sdk::AD_State)> onSuccess,
                        bool isAutoCloseWhenClcik, int level = 0);
    // Tries an interstitial at location (level -1: the player's level) unless
    // ads are removed or a reward was granted too recently. onPopupBreakAdsClose
    // runs right after an attempt; an interstitial that starts brings up the
    // ad-break card (PopupBreakAds). onAdsClose runs once: when the interstitial
    // closes, or at once when none is shown. True when an interstitial started.
    static bool ShowFull(const std::string& location, std::function<void()> onAdsClose = nullptr, int level = -1,
                         std::function<void()> onPopupBreakAdsClose = nullptr);
    // Hides every banner, or (while the remote banner switch is on) asks for
    // the bottom banner at location.
    static void SetBannerShowState(bool showState, const std::string& location = "");
    static void HideRectBanner();
    // Does nothing.
    static void ShowRectBanner(const std::string& place, int bannerPos = 0, bool isCheckShowConfig = false);

    // Preloads an interstitial ("full_default") and a rewarded ad
    // ("gift_default") for the level.
    static void PreloadForLevel(int level);

    // The class-wide state as at start-up (tests).
    static void ResetState();
};
