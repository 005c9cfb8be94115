#pragma once
// The ad facade: the one component of the first scene through which every ad
// request of the game passes. It holds the network adapters under their
// network ids, owns the active ad configuration, and decides whether ads may
// appear at all (remove-ads purchases, timed removal, no-ads windows, the
// format mask, daily caps, gaps) before it hands a request to the networks.
//
// No network adapter puts an ad on screen: the rules refuse or let a
// request through, and a request that gets through finds nothing to show.
// Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ads/AD_BANNER_POS.h"
#include "ads/AdCallBack.h"
#include "ads/AdCfPlacement.h"
#include "ads/AdsBase.h"
#include "ads/IAdsFacade.h"
#include "ads/App_Open_ad_Orien.h"
#include "ads/ObjectAdsCf.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

namespace zentrik::sdk {

class AdsHelper : public engine::Component, public IAdsFacade {
    COMPONENT(zentrik::sdk, AdsHelper)
public:
    static constexpr const char* kKeyRemoveAds = "key_mem_rm_ads";
    static constexpr const char* kKeyRemoveAdsHours = "key_mem_rm_time_ads";
    static constexpr const char* kKeyRemoveAdsBought = "key_mem_rm_timebuy_ads";
    static constexpr const char* kKeyStartNoAds = "time_start_noads_fi";
    static constexpr const char* kKeyRemoveInterval = "ads_remove_inval";
    static constexpr const char* kKeyRemoveIntervalBegin = "ads_remove_inval_tbegin";
    // The first no-ads window lasts this many minutes.
    static constexpr int kNoAdsWindowMinutes = 240;
    // A new full-screen ad waits while another went on screen less than this
    // long ago (ms).
    static constexpr std::int64_t kAdOnScreenGuardMs = 30000;
    // Within this long after the last interstitial (ms), a splash one waits.
    static constexpr std::int64_t kSplashGapMs = 5000;
    // A day-active gap above this (ms) turns interstitials off.
    static constexpr int kDayGapOff = 99999999;
    // A day-active count at or above this refuses every interstitial.
    static constexpr int kDayCallOff = 1000000;
    // The ad-on-screen count drops this long (s) after an ad left the screen.
    static constexpr float kAdShowingReleaseDelay = 0.2f;

    // Raised with 1 when an interstitial show started and 2 when a rewarded
    // show started.
    static inline engine::Event<int> CBShowFullGift;
    // The live facade, set at creation.
    static inline engine::Ref<AdsHelper> Instance;

    // Scene settings.
    // The app-open ad-unit id handed to the plugin.
    std::string OpenAdIdAndroid;
    // Adapter slots; an empty slot has no network.
    engine::Ref<AdsBase> adsAdmob, adsAdmobMy, adsAdmobLower, adsAdmobMyLower, adsFb, adsIron, adsApplovinMax,
        adsApplovinMaxMy, adsApplovinMaxLow, adsMyTarget, adsMyYandex, adsToponMe;
    // Backdrop behind the banner area.
    engine::Ref<engine::GameObject> ImgBgBanner;

    // The registry: network id and adapter, in the order it is walked.
    std::vector<std::pair<int, engine::Ref<AdsBase>>> listAds;
    // The active ad configuration.
    ObjectAdsCf currConfig{"default", "default"};
    // Placement rules by placement name.
    std::unordered_map<std::string, AdCfPlacement> listAdCf;

    // Default interstitial price floor of the device's country.
    float FbntFullECPMdefault = 0.8f;

    int countFullShowOfDay = 0;
    bool isWaitSetAdShowing = false;
    // The server no-ads interval applies only while this is 1.
    int cfStatusRemoveAdsInterval = 1;
    // The adapters have been initialised / the networks are taken as ready.
    bool isinitCall = false;
    bool isInitSuc = false;
    // The interstitial gap in force, ms.
    int fullDeltalTimeCurr = 0;
    // Timed ad removal: start (Unix s) and length (s); 0 when none.
    int flagTimeRmAd = 0;
    int timeRmAd = 0;
    // An interstitial preload waits for the configured start time.
    bool isCheckLoadFullStart = false;

    // Banner request state.
    bool isWaitShowBanner = false;
    int statusShowBannerAfterCloseNtCl = 0;
    int bnNmFlagCl = 0;
    int bnMaxH = -2;
    int bnWidth = 0;
    float bnDxCenter = 0.0f;
    AD_BANNER_POS bnPos = AD_BANNER_POS::TOP;
    std::string memPlacementBn;
    // >= 0: a banner request waits for the session and start-time gates.
    float bnIsWaitSessionAndStart = -1.0f;

    // Interstitial state.
    std::int64_t tFullShow = 0;
    std::int64_t tFullImgShow = 0;
    std::int64_t tShowAdsCheckContinue = 0;
    int deltaloverCountFull = 100;
    int fullMemLv4CountLose = -1;
    int fullStoreCountLose = 0;
    bool fullRwFlagCount = false;
    int fullRwNumTotal = 0;
    int fullRwNumSession = 0;
    std::int64_t fullRwTimeShow = 0;
    int statusAds2 = 0;
    AdCallBack cbFullShow;

    // Public reads.
    bool isShowBanner() const { return isShowBanner_; }
    App_Open_ad_Orien bnOrien() const { return bnOrien_; }
    int count4AdShowing() const { return count4AdShowing_; }
    bool isShowFulled() const { return isShowFulled_; }
    int levelCurr4Full() const { return levelCurr4Full_; }

    // Whether ads are removed: for flagCheckGift 1 whether rewarded ads are
    // removed too, otherwise whether any removal holds.
    static bool isRemoveAds(int flagCheckGift);
    // Adds remove-ads flags (a purchase's grant): nothing for a flag below 1;
    // with hours, a timed removal from timeBuy (Unix s; 9999 or less: now),
    // kept under flag 8. Every banner is hidden.
    static void setRemoveAds(int flag, int timeRemoveHours = 0, int timeBuy = 0);
    // The first no-ads window is open.
    bool isNoAdsTime() const;
    // The server no-ads interval, measured on network time, is running.
    bool isRemoveAdsInterval() const;
    // The format is switched off: 0 banners, 1 interstitials, 2 rewarded
    // ads, 3 rect natives.
    bool isDisableAds(int flag) const;

    // The app-open gate: 0 when sessions, time in the game or level are not
    // reached; else 1 for a normal open, or the first-open setting.
    int isShowOpenAds(bool isShowFirst) const;
    // Counts a full-screen ad on screen (true) or off it (false).
    void setIsAdsShowing(bool isshow);

    // The rule of a placement; a new rule with flagShow = dfValue when there
    // is none and dfValue >= 0, else null.
    AdCfPlacement* getCfAdsPlacement(const std::string& pl, int dfValue);

    // Shows an interstitial when the rules allow; true when a show started.
    bool showFull(std::string placement, int level, int countLose, int typeShowImg, int typeShowOnPlaying,
                  bool isWaitAd, bool isHideBtClose, bool ischecknumover = true, AdCallBack cb = nullptr,
                  bool isCheckDeltaTime = true, bool isAllowShow2 = true) override;
    // Preloads an interstitial when the rules allow; the callback hears
    // AD_LOAD_FAIL when a rule refuses or no network has one.
    void loadFull4ThisTurn(std::string placement, bool isSplash, int level, int typeImg, bool ischecknumover = true,
                           AdCallBack cb = nullptr) override;

    // Shows a rewarded ad when the rules allow: 0 started (or rewarded ads
    // removed: AD_REWARD_OK at once), -2 nothing to show, -3 another ad on
    // screen, -4 rewarded ads off.
    int showGift(std::string placement, int lv, bool isShowWait, AdCallBack cb, bool isHideBtClose = false,
                 bool isAllowShow2 = true, bool isautoClosentfullwhenClick = true) override;
    // Preloads a rewarded ad; the callback hears AD_LOAD_FAIL when no network
    // has one.
    void loadGift4ThisTurn(std::string placement, int lv, AdCallBack cb = nullptr) override;
    // The gap test: 1 show, 3 an image interstitial may replace it, 2 too
    // early, 0 start gates not met, -1 daily cap or day-active switch-off.
    int checkShowFull(const std::string& placement, bool isSplash, int level, bool isCheckDeltaTime) const;
    // The rewarded-as-interstitial rule allows a show now.
    bool checkShowLogicFullRw(const std::string& placement) const;

    // Banner request at a position; the request is remembered.
    void showBanner(std::string placement, AD_BANNER_POS location, App_Open_ad_Orien orien, int flagCollapse,
                    int width, int maxH, float dxCenter = 0.0f, int dfFlagShow = 1, int lvShow = -1) override;
    // Hides every banner (with isOnlyBn, leaves the collapsible native).
    void hideBanner(int type, bool isOnlyBn = false) override;
    // Hides the rect banner (the AdMob adapter holds it).
    void hideBannerRect() override;
    // Hides and releases the banner of every network.
    void destroyBanner();

    // Applies the active configuration again (after remote configuration,
    // iSFromFir, or after the device country arrived).
    void configWithRegion(bool iSFromFir);

protected:
    void Awake() override;

private:
    void registerAdapter(int id, const engine::Ref<AdsBase>& adapter);
    void hideBannerBackdrop();
    // Sessions and foreground seconds of the SDK manager; 1 and 0 without one.
    static int sessions();
    static float timeInGame();

    bool isShowBanner_ = false;
    App_Open_ad_Orien bnOrien_ = App_Open_ad_Orien::Orien_Portraid;
    int count4AdShowing_ = 0;
    bool isShowFulled_ = false;
    int levelCurr4Full_ = 0;
};

} // namespace zentrik::sdk
