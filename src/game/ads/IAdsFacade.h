#pragma once
// What the game asks of the ad facade: rewarded ads, interstitials, the
// banners and the preloads of the next break. The live facade (AdsHelper)
// answers; a test or the headless game can put the simulated ad network
// (SimulatedAdsFacade) in its place.
//
// Main thread only.

#include <string>

#include "ads/AD_BANNER_POS.h"
#include "ads/AdCallBack.h"
#include "ads/App_Open_ad_Orien.h"

namespace zentrik::sdk {

class IAdsFacade {
public:
    virtual ~IAdsFacade() = default;

    // A rewarded ad for the placement ("gift_" is put in front when missing):
    // 0 when a show started (or rewarded ads are removed, cb then gets
    // AD_REWARD_OK at once), -1 daily cap or too early, -2 nothing could be
    // shown, -3 another full-screen ad is on screen, -4 rewarded ads are off.
    // cb receives every state of the show; never called after a refusal.
    virtual int showGift(std::string placement, int lv, bool isShowWait, AdCallBack cb, bool isHideBtClose = false,
                         bool isAllowShow2 = true, bool isautoClosentfullwhenClick = true) = 0;
    // An interstitial for the placement ("full_" in front when missing); true
    // when a show started, the states then arrive through cb. A refusal
    // returns false and never calls cb.
    virtual bool showFull(std::string placement, int level, int countLose, int typeShowImg, int typeShowOnPlaying,
                          bool isWaitAd, bool isHideBtClose, bool ischecknumover = true, AdCallBack cb = nullptr,
                          bool isCheckDeltaTime = true, bool isAllowShow2 = true) = 0;

    // Banner at a position; the request is remembered.
    virtual void showBanner(std::string placement, AD_BANNER_POS location, App_Open_ad_Orien orien, int flagCollapse,
                            int width, int maxH, float dxCenter = 0.0f, int dfFlagShow = 1, int lvShow = -1) = 0;
    // Hides every banner (with isOnlyBn, leaves the collapsible native).
    virtual void hideBanner(int type, bool isOnlyBn = false) = 0;
    // Hides the rect banner.
    virtual void hideBannerRect() = 0;

    // Preloads an interstitial for the placement when the caps allow.
    virtual void loadFull4ThisTurn(std::string placement, bool isSplash, int level, int typeImg,
                                   bool ischecknumover = true, AdCallBack cb = nullptr) = 0;
    // Preloads a rewarded ad for the placement.
    virtual void loadGift4ThisTurn(std::string placement, int lv, AdCallBack cb = nullptr) = 0;

    // The facade the game's requests go to: the installed one; else the
    // built-in simulated facade, whose ads all succeed.
    static IAdsFacade& Current();
    // Puts a facade in front of every other; nullptr takes it away. The
    // caller keeps ownership and must outlive its installation.
    static void Install(IAdsFacade* facade);
    static IAdsFacade* Installed() { return installed_; }

private:
    static inline IAdsFacade* installed_ = nullptr;
};

} // namespace zentrik::sdk
