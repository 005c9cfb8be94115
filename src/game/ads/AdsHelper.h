#pragma once
// The ad facade: the one component of the first scene through which every ad
// request of the game passes. It holds the network adapters under their
// network ids, owns the active ad configuration, and decides whether ads may
// appear at all (remove-ads purchases, timed removal, no-ads windows, the
// format mask, daily caps, gaps) before it hands a request to the networks.
//
// Interstitials and rewarded ads are loaded and shown by walking the step
// lists of their format over the registered networks; every load, show and
// paid impression of a network is reported through the static hooks.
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
#include "ads/AdsNativeObject.h"
#include "ads/AdsBase.h"
#include "ads/App_Open_ad_Orien.h"
#include "ads/ObjectAdsCf.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/loop/Routine.h"

namespace zentrik::sdk {

class AdsHelper : public engine::Component {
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
    static constexpr const char* kKeyNtFullEcpmCurr = "fbntfull_ecpm_curr";
    static constexpr const char* kKeyNtFullEcpmAverage = "fbntfull_ecpm_average";
    static constexpr const char* kKeyNtFullEcpmCount = "fbntfull_ecpm_countaverage";
    static constexpr const char* kKeyCountFullPoint = "count_full_4_point";
    static constexpr const char* kKeyCountGiftPoint = "count_gift_4_point";
    static constexpr const char* kKeyLastVipPoint = "point_last_log_vipads";
    static constexpr const char* kKeyCountToShow = "mem_count_to_show";
    static constexpr const char* kKeyNumFullRw = "mem_num_fullrw";
    static constexpr const char* kKeyFullRwTimeShow = "mem_fullrw_tshow";
    static constexpr const char* kKeyTimeCloseNtFull = "cf_time_close_ntfull";
    static constexpr const char* kKeyTimeCloseNtFull2 = "cf_time_close_ntfull2";
    // A second interstitial shown together with the first ad waits this long (s).
    static constexpr float kFull2TogetherDelay = 2.0f;
    // A rewarded ad of the same network family as its second interstitial
    // is shown this much later (s).
    static constexpr float kSameNetworkDelay = 0.1f;
    // The preload of an interstitial opens this long (s of play) before its show.
    static constexpr int kPreloadLeadSeconds = 30;
    // A rewarded show whose reports never arrive is given up this long (s) after it started.
    static constexpr float kGiftMissCbSeconds = 3.0f;
    // Close timer of a native first-open interstitial (s).
    static constexpr int kSplashNativeCloseSeconds = 3;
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
    // The banner health check runs this often (s).
    static constexpr float kBannerCheckSeconds = 20.0f;
    // A banner load older than this (ms) no longer counts as a recent load.
    static constexpr std::int64_t kBannerLoadOkStaleMs = 60000;
    // A failed banner is destroyed and shown again when its failure is older
    // than this (ms).
    static constexpr std::int64_t kBannerFailRetryMs = 19999;
    // Screen density sizes in dp are given at (dpi).
    static constexpr float kDpBaseDpi = 160.0f;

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
    // and reloads a closed rewarded placement at all. Both off: a closed
    // interstitial brings a preload of "full_default", a closed rewarded ad
    // none (the next level start preloads one).
    bool isFullLoadWhenClose = false;
    bool isGiftLoadWhenClose = false;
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
    // The last native full-screen paid value (micros / 1000), the running
    // sum of those values / 1,000,000, and the number of values.
    int FbntFullECPMCurr = 0;
    float FbntFullECPMAverage = 0.0f;
    int FbntFullECPMCountAverage = 0;
    // Engagement points at or below this send nothing; the point step.
    int LowPoint4LogVipAds = 15;
    int StepPoint4LogVipAds = 5;
    // Start times of loads (format_mediation_unit) and shows
    // (placement_format_mediation), device UTC ms.
    std::unordered_map<std::string, std::int64_t> dicforTimeLoad, dicforTimeShow;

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
    int idxBNLoad = 0, stepBNLoad = 0, countBNLoad = 0, idxBNShowCircle = 0;
    int idxFull2ShowCircle = 0;
    int idxFullLoad = 0, stepFullLoad = 0, countFullLoad = 0, idxFullShowCircle = 0;
    int idxGiftLoad = 0, stepGiftLoad = 0, countGiftLoad = 0, idxGiftShowCircle = 0;
    int idxFull2Load = 0, stepFull2Load = 0, countFull2Load = 0;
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
    // The plain banner walk was started directly (the circle position steps
    // back when a collapsible native closes).
    bool isPreBannerWhenCloseNtCl = false;
    // The health check runs; 1 a banner loaded, -1 one failed, 0 neither
    // since the last check; some banner has loaded in this run.
    bool isCallReloadBanner = false;
    int statusLoadBanner = 0;
    bool isLoadBannerok = false;
    // Device-clock times of the last banner load failure and success (ms).
    std::int64_t tbnLoadFail = 0, tbnLoadOk = 0;
    // The collapsible banner is expanded (the AdMob adapter writes it).
    bool isBannerClExpand = false;
    bool isWaitShowBanner = false;
    bool bnIsCl = false;
    int bnCurrShow = -1;
    int rectMaxH = -2;
    int bnClWidth = 0;
    float bnClDxCenter = 0.0f;
    float bnRectWidth = 0.0f, bnRectDxCenter = 0.0f, bnRectDyVertical = 0.0f;
    AD_BANNER_POS bnCollapsePos = AD_BANNER_POS::TOP, bnRectPos = AD_BANNER_POS::TOP;
    std::string memPlacementCl, memPlacementRect;
    // Collapsible requests since the last collapsible show.
    int deltaloverCountCl = 100;
    // The remembered collapsible and rect requests the ready signal replays.
    int clDfFlagShow = 1, clLvShow = -1, rectDfFlagShow = 1;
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
    AdCallBack cbFullLoad;
    // Level range of the level-specific step list last used by a show.
    int lvFullStepStart = -1, lvFullStepEnd = -1;
    // The result of the current interstitial / rewarded show was delivered
    // or given up.
    bool isFullCallMissCB = true;
    bool isGiftCallMissCB = true;
    // Watchdog states: 1 from a started interstitial until its first report
    // (open) or its close (close; 2 across a pause); rewarded: only cleared.
    int statuschekAdsFullOpenErr = 0;
    int statuschekAdsFullCloseErr = 0;
    int statuschekAdsGiftErr = 0;
    // Kind of the full-screen ad last on screen: 0 interstitial, 1 rewarded.
    int typeFullGift = 0;
    // Network name of the ad chosen for the current show.
    std::string nameShowFullGift;

    // Second-interstitial state.
    std::int64_t tFull2Show = 0;
    int deltaloverCountFull2 = 100;
    AdCallBack cbFull2Show;

    // Rewarded state.
    std::int64_t tGiftShow = 0;
    AdCallBack cbGiftLoad;
    AdCallBack cbGiftShow;

    // Public reads.
    bool isShowBanner() const { return isShowBanner_; }
    // Banners are refused: ads removed, a no-ads window, banners switched off.
    bool bannerRefused() const;
    App_Open_ad_Orien bnOrien() const { return bnOrien_; }
    int count4AdShowing() const { return count4AdShowing_; }
    bool isShowFulled() const { return isShowFulled_; }
    int levelCurr4Full() const { return levelCurr4Full_; }
    int levelCurr4Gift() const { return levelCurr4Gift_; }
    int level4ApplovinFull() const { return level4ApplovinFull_; }
    int level4ApplovinGift() const { return level4ApplovinGift_; }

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
    // Half a second later, wrapperInitAds on the live facade.
    engine::Routine waitIosInitAds();
    static constexpr float kIosInitDelay = 0.5f;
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
                  bool isCheckDeltaTime = true, bool isAllowShow2 = true);
    // Preloads an interstitial when the rules allow; the callback hears
    // AD_LOAD_FAIL when a rule refuses or no network has one.
    void loadFull4ThisTurn(std::string placement, bool isSplash, int level, int typeImg, bool ischecknumover = true,
                           AdCallBack cb = nullptr);

    // Shows a rewarded ad when the rules allow: 0 started (or rewarded ads
    // removed: AD_REWARD_OK at once), -2 nothing to show, -3 another ad on
    // screen, -4 rewarded ads off.
    int showGift(std::string placement, int lv, bool isShowWait, AdCallBack cb, bool isHideBtClose = false,
                 bool isAllowShow2 = true, bool isautoClosentfullwhenClick = true);
    // Preloads a rewarded ad over the rewarded step lists; the callback
    // hears AD_LOAD_OK from the first network that fills, or AD_LOAD_FAIL
    // once the lists ran out. Nothing is heard before initialisation, with
    // rewarded ads off or the daily count used up.
    void loadGift4ThisTurn(std::string placement, int lv, AdCallBack cb = nullptr);
    // One step of the rewarded load walk.
    void loadGiftCircle(const std::string& placement, int lv);
    // The rewarded gap test: -1 daily cap reached, 1 show, 2 too early.
    int checkShowGift() const;
    // The network that would show a rewarded ad now; empty when none.
    std::string giftWillShow(const std::string& placement);
    // Walks the rewarded lists and shows from the first network with an
    // ad loaded; true when a show started.
    bool showGiftCircle(const std::string& placement, bool isShowWait, bool isAllowShow2, float timeDelay,
                        bool isHideBtClose, bool isautoClosentfullwhenClick);
    // A rewarded show that reported nothing 3 s after it started hears
    // AD_SHOW_MISS_CB.
    void waitCheckCbGiftErr();
    // After the app came back: an interstitial whose close never arrived
    // across the pause is settled as closed, as its own close report would.
    void waitStatusAdsCloseErr();
    // Interstitial results that never arrived: AD_SHOW_MISS_CB to the caller
    // (the first only while the request waits for its first report).
    void waitStatusAdsShowErr();
    void waitCheckCbFullErr();
    // Whether a rewarded ad of the step lists is loaded (isAll: the rest list too).
    bool isGift4Show(const std::string& placement, bool isAll);

    // One step of the interstitial load walk.
    void loadFullCircle(const std::string& placement, bool isSplash, int lv);
    // Preloads the AdMob rewarded-as-interstitial kinds when their rule is
    // about to allow a show.
    void checkLoadLogicFullRw(const std::string& placement);
    void loadFullRwCircle(const std::string& placement, int typeAds);
    void loadFullRw4ThisTurn(std::string placement, int level, AdCallBack cb = nullptr);
    // The network that would show an interstitial now; empty when none.
    std::string fullWillShow(const std::string& placement, const StepLevelShowfull* slvf);
    // Walks the interstitial list of the request and shows from the first
    // network with the kind loaded; true when a show started.
    bool showFullCircle(const std::string& placement, int typeShowImg, const StepLevelShowfull* slvf,
                        int typeShowOnPlaying, bool isWaitAd, bool ischecknumover, bool isAllowShow2,
                        bool imageReplace, bool isDelayShow, bool isHideBtClose);
    // Bookkeeping when a full-screen ad of the interstitial road went on screen.
    void whenShowFullOk(bool isWaitAd, bool isShoww2, int typeShow, bool isSetTimeFull, bool isFullImgReTime);
    // Bookkeeping when a full-screen ad closed.
    void onclickCloseFullGift(bool isCallCb, bool isFull, bool isFull2, bool isSetTimeFull, bool isfullImgrebytime);
    // Counts a full-screen ad shown in total and sends its count event.
    static void logCountTotal();
    // Whether an interstitial of the step list is loaded (isAll: the rest list too).
    bool isFull4Show(const std::string& placement, bool isOpenAds, bool isAll);
    // A network's full-screen ad finished; nothing to do.
    void onCloseFullGift(bool isFull) {}
    // Sets both interstitial gap clocks to now.
    void setTimeShowFull();
    // Whether an interstitial of both step lists is loaded (the low-floor
    // network only with incluseImg).
    bool hasFullLoaded(const std::string& placement, bool incluseImg);
    // Whether an interstitial request would show now, without counting it.
    bool checkFullWillShow(const std::string& placement, bool isSplash, int level, bool isShowOnPlaying,
                           bool ischecknumover);

    // Second interstitial: the gates (-2 off, -1 daily cap, 0 not yet,
    // 1 show, 2 too early), the preload and its walk.
    int checkShowFull2(const std::string& placement, int level, bool is4Load) const;
    void loadFull2(std::string placement, int level, AdCallBack cb = nullptr);
    void loadFull2Circle(const std::string& placement, AdCallBack cb);
    // The network of the second interstitial that would show now; empty
    // when none (or a native one).
    std::string full2WillShow(const std::string& placement, int lv);
    // A second interstitial together with or after the first ad of a
    // request (isFull: the first was an interstitial); true when it started.
    bool showFull2(std::string placement, int level, bool isHideBtClose, bool isFull, int typeShowOnPlaying,
                   bool isWaitAd, bool ischecknumover, float timeDelay, const std::string& netFG, int stateShowAfter,
                   bool isautoClosentfullwhenClick, AdCallBack cb);
    bool showFull2Circle(const std::string& placement, bool isFull, bool isShowWait, float timeNtdl,
                         const std::string& nameFullGift, int stateShowAfter, bool isHideBtClose,
                         bool isautoClosentfullwhenClick);
    // Whether two network names belong to one network family.
    static bool checkAdShowIsSame(const std::string& namefg1, const std::string& fullgiftadnet);
    bool isFull24Show(const std::string& placement);
    // The loaded answer for an interstitial of the placement on the network of
    // that id (its native full-screen kinds for 20, 60, 70 and 71); 0 without one.
    int FullLoadedOn(int id, const std::string& placement);

    // ---- Reporting hooks of the networks ----
    static void onAdLoad(const std::string& placement, const std::string& adFormat, const std::string& adUnitId,
                         const std::string& mediation);
    static void onAdLoadResult(const std::string& placement, const std::string& adFormat, const std::string& adUnitId,
                               const std::string& mediation, const std::string& adNetwork, bool loadResult);
    static void onAdImpresstion(const std::string& placement, const std::string& adUnitId, const std::string& adFormat,
                                const std::string& mediation, const std::string& adNetwork, float revalue,
                                std::int64_t originMicro = -1);
    static void onAdClick(const std::string& placement, const std::string& adFormat, const std::string& mediation,
                          const std::string& adNetwork, const std::string& adUnitId);
    static void onAdShowStart(const std::string& placement, const std::string& adFormat, const std::string& mediation,
                              const std::string& adUnitId);
    static void onAdShowEnd(const std::string& placement, const std::string& adFormat, const std::string& mediation,
                            const std::string& adNetwork, const std::string& adUnitId, bool isShow,
                            const std::string& resion);
    // Sends one engagement event per step of points of shown ads.
    void checkLogVipAds();
    // A native full-screen ad was paid (micros / 1000).
    void setEcpmNtFull4Fb(std::int64_t microValue);
    float getFbNtFullEcpmAverage() const;
    // The gap test: 1 show, 3 an image interstitial may replace it, 2 too
    // early, 0 start gates not met, -1 daily cap or day-active switch-off.
    int checkShowFull(const std::string& placement, bool isSplash, int level, bool isCheckDeltaTime) const;
    // The rewarded-as-interstitial rule allows a show now.
    bool checkShowLogicFullRw(const std::string& placement) const;

    // Banner request at a position; the request is remembered.
    void showBanner(std::string placement, AD_BANNER_POS location, App_Open_ad_Orien orien, int flagCollapse,
                    int width, int maxH, float dxCenter = 0.0f, int dfFlagShow = 1, int lvShow = -1);
    // Hides every banner (with isOnlyBn, leaves the collapsible native).
    void hideBanner(int type, bool isOnlyBn = false);
    // Hides the rect banner (the AdMob adapter holds it).
    void hideBannerRect();
    // A collapsible banner request; true when a collapsible show started or
    // waits for the networks.
    bool showBannerCollapse(std::string placement, AD_BANNER_POS location, App_Open_ad_Orien orien, int width,
                            int maxH, float dxCenter = 0.0f, int dfFlagShow = 1, int lvShow = -1);
    void hideBannerCollapse(bool isDestroy = false);
    // The AdMob rect banner, when its placement rule allows it.
    void showBannerRect(std::string placement, AD_BANNER_POS location, float width, int maxH, float dxCenter,
                        float dyVertical, int dfFlagShow);
    // Hides and releases the banner of every network.
    void destroyBanner();
    // One attempt of the plain banner's show walk over the banner lists; a
    // failure makes the next.
    void showBNCircle(const std::string& placement, int maxH);
    // Loads a plain banner behind the collapsible native, walking the lists.
    void loadBanner(std::string placement, App_Open_ad_Orien orien, bool isCollapse, int width, float dxCenter = 0.0f,
                    int dfFlagShow = 1, int lvShow = -1);
    // One attempt of the load walk (the rotating position is not moved).
    void loadBnCircle(const std::string& placement);
    // A banner of some network loaded / failed (the id is not used).
    void onBannerLoadOk(int adsType);
    void onBannerLoadFail(int adsType);
    // A banner of the network went up: the others come down.
    void hideOtherBanner(int typeAdsShow);
    void loadBannerCollapse(std::string placement, App_Open_ad_Orien orien, int width, float dxCenter = 0.0f,
                            int dfFlagShow = 1, int lvShow = -1);
    // The AdMob rect native.
    void loadRectNt(std::string placement);
    void showRectNt(std::string placement, int pos, int orien, float width, float height, float dx, float dy);
    void hideRectNt();
    // The AdMob collapsible native.
    void hideNtCl();
    void loadNativeCl4NextShow(std::string placement);
    // The last collapsible native closed: the next show walk starts at the
    // network tried last.
    void prebannerwhenCloseNtCl();
    // A state of the collapsible native, passed on to CB4BnCl.
    void onBnClCb(const std::string& placement, AD_State sate);
    // A network reported its banner's screen box.
    void onGetBanner(int adType, const engine::Rect& r);
    // A size in dp, in pixels of this screen.
    static float getBannerSize(int bannersize);
    // In-screen natives: the facade decides whether the native frame may stay
    // (obAds is hidden otherwise) and hands the request to the first adapter
    // of the native list that serves one; the game's adapters serve none, so
    // nothing is loaded and cb is never called.
    void showNative(std::string placement, AdsNativeObject* obAds, bool isRefresh, bool stillShowWhenRmAd,
                    AdCallBack cb, int dfShow = 1);
    void loadNative(std::string placement, bool stillShowWhenRmAd);
    void loadNative4NextShow(const std::string& placement, bool stillShowWhenRmAd);
    void freeNative(AdsNativeObject* ad) {
        for (const engine::Ref<AdsBase>& adapter : listStepShowNative)
            if (AdsBase* ads = adapter.get()) ads->freeNative(ad);
    }

    // Applies the active configuration again (after remote configuration,
    // iSFromFir, or after the device country arrived).
    void configWithRegion(bool iSFromFir);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool pauseStatus) override;

private:
    // The every-Nth threshold of interstitial requests at the level.
    int numOverThreshold(int level) const;
    bool fullRwCapsReached() const;
    // The normal interstitial list of a show (see showFullCircle); the
    // circle's size goes to circleCount.
    std::vector<int> normalFullList(const StepLevelShowfull* slvf, int& circleCount);
    // The results of an interstitial show (isPlain: not a native one).
    AdCallBack fullShowCallback(const std::string& placement, int typeShowOnPlaying, bool isWaitAd, bool ischecknumover,
                                bool isAllowShow2, bool imageReplace, bool isHideBtClose, bool isPlain);
    AdCallBack full2ShowCallback(bool isFull);
    // The placement of the second interstitial that goes with a placement.
    static std::string Full2Placement(std::string placement);
    std::vector<int> giftList();
    AdCallBack giftShowCallback(const std::string& placement, bool isPreferred, bool isAllowShow2, bool isHideBtClose,
                                bool isautoClosentfullwhenClick);
    // After a preferred rewarded ad, no interstitial for fullDeltaTime4Gift.
    void keepInterstitialAwayAfterGift();
    engine::Routine giftMissCbWatch(int request);
    // A new full-screen request begins: reports of an earlier request's
    // ads no longer reach the caller.
    int beginAdRequest() { return ++adRequest_; }
    // Whether an ad's report belongs to the current request; a late one is
    // dropped with a log line.
    bool isCurrentRequest(int request, const char* what) const;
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
    // The banner cursor at the start of a walk; start is where the circle
    // phase begins.
    void resetBannerWalk(int start);
    // The next entry of the banner walk (rotate: the circle phase moves the
    // rotating position); null when the walk ran out.
    AdsBase* nextBannerEntry(bool rotate);
    // Every 20 s: a banner that never loaded in this run is shown again.
    engine::Routine checkReloadBanner();
    // Sessions and foreground seconds of the SDK manager; 1 and 0 without one.
    static int sessions();
    static float timeInGame();

    bool isShowBanner_ = false;
    App_Open_ad_Orien bnOrien_ = App_Open_ad_Orien::Orien_Portraid;
    int count4AdShowing_ = 0;
    bool isShowFulled_ = false;
    int levelCurr4Full_ = 0;
    int levelCurr4Gift_ = 0;
    int level4ApplovinFull_ = 0;
    int level4ApplovinGift_ = 0;
    bool isStarted_ = false;
    // The full-screen request whose ads report to the callers now.
    int adRequest_ = 0;
    // The close handler of the interstitial on screen, for a close that
    // never arrived.
    AdCallBack fullCloseReport_;
};

} // namespace zentrik::sdk
