#pragma once
// The ad configuration: every tunable rule of the ad layer in one record.
// Which formats may show at all, the network step lists of each format,
// daily caps, minimum gaps, start gates (level, session, time in the game),
// the per-level interval and step overrides, the active-day and special
// overrides, the rewarded-as-interstitial rule, the app-open settings, the
// placement entries of every format and the myTarget and Yandex ad-unit
// lists. It is loaded from the preference store with built-in defaults,
// written back when a configuration is applied and copied from a waiting
// region or campaign record.
//
// Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "ads/DayActiveCondition.h"
#include "ads/IntervalLevelShowfull.h"
#include "ads/SpecialConditionShow.h"
#include "ads/StepLevelShowfull.h"
#include "sdk/AdIdsConfig.h"
#include "sdk/AppConfig.h"

namespace zentrik::sdk {

class ObjectAdsCf {
public:
    // Built-in placement entries (names, high-priority index, ad-unit ids of
    // the game's own ad account) and network ad-unit lists.
    static constexpr const char* kDefaultPlacementOpenad = AdIdsConfig::AdmobPlOpenAd;
    static constexpr const char* kDefaultPlacementNative = AdIdsConfig::AdmobPlNative;
    static constexpr const char* kDefaultPlacementBanner = AdIdsConfig::AdmobPlBanner;
    static constexpr const char* kDefaultPlacementBnNt = AdIdsConfig::AdmobPlBnNt;
    static constexpr const char* kDefaultPlacementRectNt = AdIdsConfig::AdmobPlRectNt;
    static constexpr const char* kDefaultPlacementRect = AdIdsConfig::AdmobPlRect;
    static constexpr const char* kDefaultPlacementNtCl = AdIdsConfig::AdmobPlBnNativeCl;
    static constexpr const char* kDefaultPlacementNtFull = AdIdsConfig::AdmobPlNtFull;
    static constexpr const char* kDefaultPlacementNtIcFull = AdIdsConfig::AdmobPlNtIcFull;
    static constexpr const char* kDefaultPlacementFull = AdIdsConfig::AdmobPlFullAll;
    static constexpr const char* kDefaultPlacementGift = AdIdsConfig::AdmobPlGift;
    static constexpr const char* kDefaultPlacementCollapse = AdIdsConfig::AdmobPlCl;
    static constexpr const char* kDefaultMytargetBanner = AdIdsConfig::TargetBnFloor;
    static constexpr const char* kDefaultMytargetFull = AdIdsConfig::TargetFullFloor;
    static constexpr const char* kDefaultMytargetGift = AdIdsConfig::TargetGiftFloor;
    static constexpr const char* kDefaultYandexBanner = AdIdsConfig::YandexBnFloor;
    static constexpr const char* kDefaultYandexFull = AdIdsConfig::YandexFullFloor;
    static constexpr const char* kDefaultYandexGift = AdIdsConfig::YandexGiftFloor;
    // Step lists a format falls back to when its text names no id.
    static constexpr const char* kFallbackStepBanner = AppConfig::defaultStepBanner;
    static constexpr const char* kFallbackStepFull = AppConfig::defaultStepFull;
    static constexpr const char* kFallbackStepGift = AppConfig::defaultStepGift;
    static constexpr const char* kDefaultFullRw = "-1,2,5,90,90,240";

    // Region and campaign the record belongs to (neither is stored).
    std::string countrycode;
    std::string mediaCampain;

    // App-open and first-open ads.
    int OpenAdShowtype = 4;
    int OpenAdShowat = 0;
    int OpenAdIsShowFirstOpen = 0;
    int OpenAdDelTimeOpen = 0;
    int OpenAdTimeShowStart = 0;
    int OpenadLvshow = 0;
    int OpenAdTimeWaitShowFirst = 0;
    int typeMyopenAd = 0;
    int OpenAdTimeBg = 0;
    std::string adCfPlacementOpen;

    // Banners.
    int verShowBanner = 0;
    int timeReloadBanner = 0;
    int timeChangeCl2Banner = 0;
    int timeAutoReloadBanner = 0;
    int timeAutoReloadBannerCl = 0;
    int typeAutoReloadBannerCl = 0;
    std::string stepShowBanner;
    int bnSessionShow = 1;
    int bnTimeStartShow = 0;
    std::string clIntervalnumover;
    std::string adCfPlacementBanner;
    std::string adCfPlacementCollapse;
    std::string adCfPlacementRect;
    std::string adCfPlacementBnNt;
    std::string adCfPlacementNattiveCl;
    std::string adCfPlacementRectNt;
    std::vector<int> bnStepShowCircle;
    std::vector<int> bnStepShowRe;
    std::vector<int> nativeStepShow;
    std::string adCfPlacementNative;

    // Interstitials and the second interstitial.
    int fullTotalOfday = 0;
    int fullLevelStart = 0;
    int fullSessionStart = 0;
    int full2LevelStart = 0;
    int fullTimeStart = 0;
    // Minimum gaps, ms.
    int fullDeltatime = 0;
    int full2Deltatime = 0;
    int full2TypeShow = 0;
    // 1: interstitials may show during play.
    int fullShowPlaying = 0;
    // Show opportunities per interstitial where no interval or active-day
    // entry applies.
    int fullDefaultNumover = 2;
    int full2Numover = 2;
    int fullImgDeltatime = 0;
    int full2Starttime = 0;
    int full2Sessiontime = 0;
    int full2CountFull = 0;
    int full2Flag4VN = 0;
    // 1 second after an interstitial, 2 after a rewarded ad, 4 per-placement
    // rule on collapsible banners.
    int fullFlagFor2vscl = 7;
    // Lose-count step; below 2 no lose rule.
    int fullDeltaLose = 1;
    int fullDeltaTime4Gift = 0;
    // Index of the active-day range that holds the player's active day; -1 none.
    int fullDayActiveIdx = -1;
    std::vector<DayActiveCondition> fullDayActiveCon;
    int fullNtIsIc = 1;
    std::string full2StepShow;
    std::string stepShowFull;
    std::string fullStepLevel;
    std::string fullIntervalnumover;
    std::string adCfPlacementNtFull;
    std::string adCfPlacementNtIcFull;
    std::string adCfPlacementFull;
    std::string adCfPlacementFullRwInter;
    std::string adCfPlacementFullRwRw;
    std::string adCfPlacementGift;
    std::string excluseFullrunning;
    std::vector<IntervalLevelShowfull> fullListIntervalShow;
    std::vector<StepLevelShowfull> fullListStepLevelShow;
    std::vector<int> fullStepShowCircle;
    std::vector<int> fullStepShowRe;
    std::vector<int> fullExcluseShowRunning;
    std::vector<int> full2StepShowCircle;
    std::vector<int> full2StepShowRe;
    std::vector<IntervalLevelShowfull> clListIntervalShow;
    int isLoadMaxLow = 0;

    // Rewarded-as-interstitial rule: kind (below 0 off), caps per session
    // and in total, seconds of play before the first (in the game, in the
    // session), seconds between two.
    std::string cfFullRw = kDefaultFullRw;
    int fullRwType = 2;
    int fullRwNumSession = 2;
    int fullRwNumTotal = 5;
    int fullRwTimeStart = 90;
    int fullRwTimeSession = 90;
    int fullRwDeltatime = 180;

    // Format switches, a bit per format: 1 banners, 2 interstitials,
    // 4 rewarded ads, 8 rect natives.
    int maskAdsStatus = 15;

    // Rewarded ads.
    int giftTotalOfday = 0;
    int giftDeltatime = 0;
    std::string stepShowGift;
    std::vector<int> giftStepShowCircle;
    std::vector<int> giftStepShowRe;

    // myTarget and Yandex ad-unit lists.
    std::string mytargetStepFloorECPMBanner;
    std::string mytargetStepFloorECPMFull;
    std::string mytargetStepFloorECPMGift;
    std::string yandexStepFloorECPMBanner;
    std::string yandexStepFloorECPMFull;
    std::string yandexStepFloorECPMGift;

    // Special ranges: what they count (0 sessions, else play time), the
    // entries as a JSON array text, and the entries.
    int specialType = 0;
    std::string specialData;
    std::vector<SpecialConditionShow> listSpecialShow;
    int typeLoadStart = 1;

    // code and media name the record; media is lower-cased ("default" when empty).
    ObjectAdsCf(std::string_view code, std::string_view media);

    void loadFromPlayerPrefs();
    void saveAllConfig();
    void saveBNConfig();
    void saveFullConfig();
    void savefull2Cf();
    void saveGiftConfig();
    // Copies other over this record and parses the derived lists again; a
    // null other changes nothing.
    void coppyFromOther(const ObjectAdsCf* other);
    void copyCfFullFromOther(const ObjectAdsCf* other);

    // Step lists "cir:ids#re:ids" into the format's lists (with the myTarget
    // rewrite for Russia, except the second interstitial).
    void parSerStepBN(std::string_view data);
    void parSerStepFull(std::string_view data);
    void parSerStepGift(std::string_view data);
    void parSerStepFull2(std::string_view data);
    // Comma-separated id lists.
    void parSerStepNative(std::string_view data);
    void parSerExcluseFull(std::string_view data);
    // "start,end,count" entries separated by ';' into the interstitial list
    // (isFull) or the collapsible-banner list.
    void parserIntervalnumoverShow(std::string_view data, bool isFull);
    // "start;end;steps" entries separated by '&'.
    void parserFullStepLevelShow(std::string_view data);
    // "type,perSession,total,timeStart,timeSession,delta".
    void parserFullRw(std::string_view data);
    // "dayStart,dayEnd,seconds,deltaCall" entries separated by ';'.
    void parserDayActive(std::string_view data);
    void parserDayActive(const std::string& data) { parserDayActive(std::string_view(data)); }
    void parserDayActive(const char* data) { parserDayActive(std::string_view(data)); }
    // The remote object {"d1,d2;d3,d4": {"dtShow": s, "dCall": n}, ...}, in
    // its members' order. A member value that is not an object raises to the
    // caller.
    void parserDayActive(const nlohmann::ordered_json& data);
    // The remote object {"type": n, "data": [...]}; rebuilds specialData.
    // An element that is not an object raises to the caller.
    void parSerSpecial(const nlohmann::ordered_json& data);
    // Rebuilds listSpecialShow from the stored JSON array text.
    void parSerSpecialStep(std::string_view data);
    // The device-region rule of the second interstitial.
    void checkFlagVn();
    // fullDayActiveIdx = the first range that holds the player's active day.
    void checkDayActive();

    // The entry at fullDayActiveIdx; null when there is none.
    const DayActiveCondition* getDayImpact() const;
    // The first level step entry whose range holds level; null when none.
    const StepLevelShowfull* GetStepLevelShowfull(int level) const;
    static std::string listIntervaltoString(const std::vector<IntervalLevelShowfull>& list);
    std::string dayActiveToString();

private:
    // The step parse shared by the four formats; rewrite applies the
    // myTarget rule for Russia.
    void parseSteps(std::string_view data, const char* logName, bool rewrite, std::vector<int>& circle,
                    std::vector<int>& re);
    // After a load or copy: a format whose lists ended empty takes its
    // fallback text.
    void parseStepsWithFallbacks(bool banner, bool full, bool gift);
};

// Fills circle and re from a step-list text as it is (no rewrite).
void ParseStepList(std::string_view data, std::vector<int>& circle, std::vector<int>& re);

} // namespace zentrik::sdk
