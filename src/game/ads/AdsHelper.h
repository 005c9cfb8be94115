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
#include <functional>
#include <optional>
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
#include "engine/loop/Routine.h"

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

    static constexpr const char* kKeyCountShowFull = "mem_ads_count_showFull";
    static constexpr const char* kKeyCountShowGift = "mem_ads_count_showGift";
    static constexpr const char* kKeyOpenNewLogic = "cf_open_newlogic";
    static constexpr const char* kKeyCheckAdErr = "cf_check_ad_err";
    static constexpr const char* kKeyPlacementRules = "cf_ads_placement";
    // The built-in placement rules (a text resource).
    static constexpr const char* kPlacementRulesResource = "cfadsplacement";
    // The networks are taken as ready this long after start-up (s).
    static constexpr float kReadyAfterSeconds = 7.0f;
    // The first-open preload waits this long (s), and the start-up load
    // routine this long after it.
    static constexpr float kSplashPreloadDelay = 0.2f;
    static constexpr float kStartLoadTail = 2.1f;
    // The timed removal's expiry and the banner start wait are checked this
    // often (scaled s).
    static constexpr float kCheckEverySeconds = 5.0f;
    // Network-time fetches for the server no-ads interval: at most this
    // many, this far apart (s).
    static constexpr int kMaxTimeFetches = 4;
    static constexpr float kTimeFetchRetrySeconds = 60.0f;
    // A removal start of this many seconds or less is taken as unknown.
    static constexpr int kLatestUnknownBuyTime = 9999;
    // The backdrop's child comes back this long after a full-screen ad (s).
    static constexpr float kBackdropChildDelay = 1.0f;

    // Raised with 1 when an interstitial show started and 2 when a rewarded
    // show started.
    static inline engine::Event<int> CBShowFullGift;
    // A network reported its banner's screen box (network id, x, y, w, h).
    static inline engine::Event<int, float, float, float, float> CBGetHighBanner;
    // State of the collapsible native banner.
    static inline engine::Event<std::string, AD_State> CB4BnCl;
    // Full-screen ads shown in total.
    static inline int countTotalShowAds = 0;
    // The live facade, set at creation.
    static inline engine::Ref<AdsHelper> Instance;

    // Scene settings.
    // The app-open ad-unit id handed to the plugin.
    std::string OpenAdIdAndroid;
    // Adapter slots; an empty slot has no network.
    engine::Ref<AdsBase> adsAdmob, adsAdmobMy, adsAdmobLower, adsAdmobMyLower, adsFb, adsIron, adsApplovinMax,
        adsApplovinMaxMy, adsApplovinMaxLow, adsMyTarget, adsMyYandex, adsToponMe;
    // An adapter reloads the closed placement itself (else "full_default"),
    // and reloads a closed rewarded placement at all.
    bool isFullLoadWhenClose = true;
    bool isGiftLoadWhenClose = true;
    // Backdrop behind the banner area; backdrop behind interstitials and
    // rewarded ads (with at least one child); the overlay shown while the
    // game waits for an ad.
    engine::Ref<engine::GameObject> ImgBgBanner;
    engine::Ref<engine::GameObject> bgFullGift;
    engine::Ref<engine::GameObject> obWaitAd;

    // The registry: network id and adapter, in the order it is walked.
    std::vector<std::pair<int, engine::Ref<AdsBase>>> listAds;
    // The active ad configuration.
    ObjectAdsCf currConfig{"default", "default"};
    // Placement rules by placement name.
    std::unordered_map<std::string, AdCfPlacement> listAdCf;

    // Default interstitial price floor of the device's country.
    float FbntFullECPMdefault = 0.8f;

    int countFullShowOfDay = 0;
    int countGiftShowOfDay = 0;
    // Network-time fetches made for the server no-ads interval.
    int countTryCheckRemoveInterval = 0;
    // First-open preload mode.
    int isNewlogFirtOpen = 24;
    // Scaled seconds since the last expiry check of the timed removal.
    float time4CheckTimeRm = 0.0f;
    int useNativeCollapse = 1;
    int isNtclCloseWhenClick = 0;
    // Native full-screen price (current, average, samples).
    float fbntfullEcpmCurr = 0.0f, fbntfullEcpmAverage = 0.0f;
    int fbntfullEcpmCountAverage = 0;

    // Step lists: adapters for in-screen natives and the banner circle and rest.
    std::vector<engine::Ref<AdsBase>> listStepShowNative, listStepShowBNCircle, listStepShowBNRe;
    // Configurations that wait for the install's campaign, by key, in order.
    std::optional<std::vector<std::pair<std::string, ObjectAdsCf>>> dicRegionWait4Campain;
    // The special rule last evaluated: its counter kind and range, and
    // whether its lists are in force.
    int specialTypeCurr = 0;
    int specialStartCurr = 0, specialEndCurr = 0;
    bool isApplySpec = false;
    // Walk positions of the formats (kept for the run).
    int bnIdxLoad = 0, bnPhaseLoad = 0, bnCountLoad = 0, idxBnShowCircle = 0;
    int idxFull2Load = 0, idxFull2ShowCircle = 0;
    int idxFullLoad = 0, fullPhaseLoad = 0, fullCountLoad = 0, idxFullShowCircle = 0;
    int idxGiftLoad = 0, giftPhaseLoad = 0, giftCountLoad = 0, idxGiftShowCircle = 0;
    int typeBn = -1, typeBnShowing = -1;
    int ntclCountShowing = 0;
    bool isFirstShowGift = true;
    bool isWaitShowCollapseBanner = false, isWaitShowRectBanner = false;
    // 1: the ironSource logic of the remote configuration is on (it moves
    // myTarget out of the Russian step lists).
    int statusLogicIron = 0;
    bool isWaitSetAdShowing = false;
    // The server no-ads interval applies only while this is 1.
    int cfStatusRemoveAdsInterval = 1;
    // The adapters have been initialised / the networks are taken as ready.
    bool isinitCall = false;
    bool isInitSuc = false;
    // 1: the configured native full-screen placements name ids the AdMob
    // adapter did not hold.
    int isNtfullNewId = 0;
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
    int levelCurr4Gift() const { return levelCurr4Gift_; }

    // Whether ads are removed: for flagCheckGift 1 whether rewarded ads are
    // removed too, otherwise whether any removal holds.
    static bool isRemoveAds(int flagCheckGift);
    // Removes ads for good (flag bits 1, 2, 4) or, with hours, for a while
    // from timeBuy (Unix s; 9999 or less: now), which stores bit 8.
    static void setRemoveAds(int flag, int timeRemoveHours = 0, int timeBuy = 0);
    // Ends the timed removal.
    void ResetAdsTime();
    // The start of the timed removal (ms); 0 when ads are not removed.
    static std::int64_t timePurchaseRemoveAdWithTime();
    // Opens the first no-ads window now.
    void setStartTimeNoAds();
    // Starts the server no-ads interval of the hours, measured on network
    // time; result hears whether the network time came.
    void removeAdsWithTimeInterval(int timeIntervalInHour, std::function<void(bool)> result);
    // The adapter under the id, or the one a format id stands for; only
    // when enabled.
    AdsBase* getAdsFromId(int type) const;
    // Initialises the adapters (once) and preloads the first-open interstitial.
    void wrapperInitAds();
    void initAds();
    // The networks are taken as ready: banners that waited are shown.
    void onAdsInitSuc();
    // The daily counts from the preferences, set back on a new day.
    void checkTotalShowGiftFull();
    void subCountShowFull();
    void subCountShowGift();
    // Hides the full-screen backdrop's child, back a second later.
    void showTransFullGift();
    // Drops loaded ads of ordinary priority of the placement on every network.
    void clearCurrAds(const std::string& placement);
    void checkUseAds() {}
    void checkResumeAudio() {}

    // Placement rules: merges the JSON rule text into listAdCf.
    void parserConfigAdsPlacement(const std::string& data);
    void resetCfAdsPlacement();
    // The step lists of each format from the configuration.
    void initListBN();
    void initListNative();
    void initListFull();
    void initListFull2();
    void initListGift();
    // Applies the special entry that holds the session count or play time;
    // true when the lists changed.
    bool checkSpecialCon(bool isForceNew);
    void checkChangeSpecialCon();
    void reinit();
    // A waiting configuration that matches the install's campaign becomes
    // the live one (isCheck), or they are all dropped.
    void checkCampain(bool isCheck);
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
    void Start() override;
    void Update() override;

private:
    engine::Routine loadStart();
    engine::Routine waitFlagInitSuc();
    void checkRemoveAdsInterval();
    void applyTimeOnline(std::int64_t ms);
    void matchCampain();
    void applyCampainEntry(const ObjectAdsCf& cf, int step);
    // The registered adapter of an id; null when none.
    AdsBase* registered(int id) const;
    // Cleans an interstitial-style id list in place.
    void cleanIds(std::vector<int>& ids, const std::vector<std::pair<int, int>>& formatIds);
    void appendFallbackIds(std::vector<int>& ids);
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
    int levelCurr4Gift_ = 0;
    bool isStarted_ = false;
};

} // namespace zentrik::sdk
