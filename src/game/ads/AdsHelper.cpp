#include "ads/AdsHelper.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "ad_networks/AdsAdmobMy.h"
#include "ads/AdsConfigText.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "online/ApiManager.h"
#include "sdk/AppsFlyerHelperScript.h"
#include "sdk/GameHelper.h"
#include "engine/loop/Clock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "plugin_bridge/AdsProcessCB.h"
#include "sdk/FIRhelper.h"
#include "sdk/GameRes.h"
#include "sdk/SDKManager.h"

namespace zentrik::sdk {

namespace {

using engine::PlayerPrefs;

constexpr std::int64_t kMsPerMinute = 60000;
constexpr std::int64_t kMsPerSecond = 1000;
constexpr int kSecondsPerHour = 3600;
// The format bits of the format mask, by format index.
constexpr std::array<int, 7> kFormatBits{1, 2, 4, 8, 16, 32, 64};

// The device clock, Unix ms.
std::int64_t DeviceNowMs() { return engine::Clock::Now(); }

int DeviceMinutes() { return static_cast<int>(DeviceNowMs() / kMsPerMinute); }

// placement with prefix in front unless it already begins with it.
std::string WithPrefix(std::string placement, std::string_view prefix) {
    if (!placement.starts_with(prefix)) placement.insert(0, prefix);
    return placement;
}

} // namespace

void AdsHelper::Awake() {
    if (Instance) return;
    Instance = this;

    if (adsAdmob) registerAdapter(0, adsAdmobMy);
    if (adsFb)
        registerAdapter(1, adsFb);
    else
        engine::Log::Error("travok: ads helper has no Meta adapter (adsFb); the scene must set it");
    if (adsAdmobMyLower) registerAdapter(10, adsAdmobMyLower);
    if (adsIron) registerAdapter(3, adsIron);
    if (adsApplovinMax) registerAdapter(6, adsApplovinMax);
    if (adsApplovinMaxMy) registerAdapter(60, adsApplovinMaxMy);
    if (adsApplovinMaxLow) registerAdapter(11, adsApplovinMaxLow);
    if (adsMyTarget) registerAdapter(8, adsMyTarget);
    if (adsMyYandex) registerAdapter(9, adsMyYandex);
    if (adsToponMe) registerAdapter(12, adsToponMe);

    cfStatusRemoveAdsInterval = 1;
    countTotalShowAds = PlayerPrefs::GetInt("mem_count_to_show", 0);
    useNativeCollapse = PlayerPrefs::GetInt("cf_use_native_cl", 1);
    isNtclCloseWhenClick = PlayerPrefs::GetInt("cf_ntcl_clos_w_click", 0);
    fullRwNumTotal = PlayerPrefs::GetInt("mem_num_fullrw", 0);
    fullRwTimeShow = static_cast<std::int64_t>(PlayerPrefs::GetInt("mem_fullrw_tshow", 0)) * kMsPerSecond;
    fbntfullEcpmCurr = PlayerPrefs::GetFloat("fbntfull_ecpm_curr", 0.0f);
    fbntfullEcpmAverage = PlayerPrefs::GetFloat("fbntfull_ecpm_average", 0.0f);
    fbntfullEcpmCountAverage = PlayerPrefs::GetInt("fbntfull_ecpm_countaverage", 0);

    currConfig = ObjectAdsCf("default", "default");
    currConfig.loadFromPlayerPrefs();

    count4AdShowing_ = 0;
    typeBnShowing = -1;
    setIsAdsShowing(false);
    isShowFulled_ = false;
    isInitSuc = false;
    isWaitShowBanner = false;
    ntclCountShowing = 0;
    isFirstShowGift = true;
    listStepShowBNCircle.clear();
    listStepShowBNRe.clear();
    listStepShowNative.clear();
    countFullShowOfDay = currConfig.fullTotalOfday;
    countGiftShowOfDay = currConfig.giftTotalOfday;
}

void AdsHelper::Start() {
    if (Instance.get() != this) return;
    isStarted_ = true;
    bnIdxLoad = bnPhaseLoad = bnCountLoad = idxBnShowCircle = 0;
    idxFull2Load = idxFull2ShowCircle = 0;
    idxFullLoad = fullPhaseLoad = fullCountLoad = idxFullShowCircle = 0;
    idxGiftLoad = giftPhaseLoad = giftCountLoad = idxGiftShowCircle = 0;
    typeBn = typeBnShowing = -1;
    currConfig.checkDayActive();
    checkTotalShowGiftFull();
    checkSpecialCon(true);
    initListBN();
    initListNative();
    initListFull();
    initListFull2();
    initListGift();
    statusLogicIron = 0;
    wrapperInitAds();
    StartCoroutine(waitFlagInitSuc());
    countTryCheckRemoveInterval = 0;
    checkRemoveAdsInterval();
    GameHelper::cfCheckAdErr(PlayerPrefs::GetInt(kKeyCheckAdErr, 0) == 1);
    FIRhelper::logEvent("splash_session");
    isCheckLoadFullStart =
        currConfig.fullTimeStart > 29 && timeInGame() < static_cast<float>(currConfig.fullTimeStart - 30);
    if (GameHelper* device = GameHelper::Instance.get()) device->configAppOpenAd(currConfig.OpenAdTimeBg);
}

void AdsHelper::Update() {
    if (Instance.get() != this) return;
    const float scaled = engine::Time::unscaledDeltaTime() * engine::Time::timeScale();
    if (flagTimeRmAd > 0 && timeRmAd > 0) {
        time4CheckTimeRm += scaled;
        if (time4CheckTimeRm >= kCheckEverySeconds) {
            time4CheckTimeRm = 0.0f;
            if (GameHelper::CurrentTimeMilisReal() / kMsPerSecond - flagTimeRmAd >= timeRmAd) ResetAdsTime();
        }
    }
    if (isCheckLoadFullStart && timeInGame() >= static_cast<float>(currConfig.fullTimeStart - 30)) {
        isCheckLoadFullStart = false;
        engine::Log::Info(
            engine::Format("travok: ads helper load full when fullTimeStart={0}", currConfig.fullTimeStart));
        loadFull4ThisTurn(AdsBase::PLFullDefault, false, GameRes::LevelCommon(), 0, false, nullptr);
    }
    if (bnIsWaitSessionAndStart >= 0.0f) {
        bnIsWaitSessionAndStart += scaled;
        if (bnIsWaitSessionAndStart >= kCheckEverySeconds) {
            if (sessions() >= currConfig.bnSessionShow &&
                timeInGame() >= static_cast<float>(currConfig.bnTimeStartShow)) {
                bnIsWaitSessionAndStart = -1.0f;
                showBanner(memPlacementBn, bnPos, bnOrien_, bnNmFlagCl, bnWidth, bnMaxH, bnDxCenter, 1, -1);
            } else {
                bnIsWaitSessionAndStart = 0.0f;
            }
        }
    }
}

void AdsHelper::registerAdapter(int id, const engine::Ref<AdsBase>& adapter) {
    if (!adapter) {
        engine::Log::Error(engine::Format("travok: ads helper slot for network {0} is empty; not registered", id));
        return;
    }
    listAds.emplace_back(id, adapter);
}

int AdsHelper::sessions() {
    const SDKManager* sdk = SDKManager::Instance.get();
    return sdk ? sdk->counSessionGame : 1;
}

float AdsHelper::timeInGame() {
    const SDKManager* sdk = SDKManager::Instance.get();
    return sdk ? sdk->timeEnterGame : 0.0f;
}

// ---- Whether ads may appear at all ----

bool AdsHelper::isRemoveAds(int flagCheckGift) {
    const int mask = PlayerPrefs::GetInt(kKeyRemoveAds, 0);
    if (AdsHelper* facade = Instance.get()) {
        if ((mask & 8) == 0) {
            facade->flagTimeRmAd = 0;
            facade->timeRmAd = 0;
        } else if (facade->flagTimeRmAd < 1) {
            facade->flagTimeRmAd = PlayerPrefs::GetInt(kKeyRemoveAdsBought, 0);
            facade->timeRmAd = PlayerPrefs::GetInt(kKeyRemoveAdsHours, 0) * kSecondsPerHour;
        }
    }
    if (flagCheckGift == 1) return (mask & (2 | 4)) != 0;
    return mask > 0;
}

bool AdsHelper::isNoAdsTime() const {
    return DeviceMinutes() - PlayerPrefs::GetInt(kKeyStartNoAds, 0) <= kNoAdsWindowMinutes;
}

bool AdsHelper::isRemoveAdsInterval() const {
    const int interval = PlayerPrefs::GetInt(kKeyRemoveInterval, 0);
    const SDKManager* sdk = SDKManager::Instance.get();
    if (interval <= 0 || !sdk || sdk->timeOnline <= 0 || cfStatusRemoveAdsInterval != 1) return false;
    const int now = DeviceMinutes();
    if (sdk->timeWhenGetOnline >= now) return false;
    const int left = interval + PlayerPrefs::GetInt(kKeyRemoveIntervalBegin, 0) - sdk->timeOnline;
    return left > 0 && now - sdk->timeWhenGetOnline < left;
}

bool AdsHelper::isDisableAds(int flag) const {
    if (flag < 0 || flag >= static_cast<int>(kFormatBits.size())) {
        engine::Log::Error(engine::Format("travok: ads helper isDisableAds unknown format {0}; taken as off", flag));
        return true;
    }
    return (currConfig.maskAdsStatus & kFormatBits[static_cast<std::size_t>(flag)]) == 0;
}

int AdsHelper::isShowOpenAds(bool isShowFirst) const {
    if (currConfig.OpenAdShowat <= 0 || sessions() < currConfig.OpenAdShowat ||
        timeInGame() < static_cast<float>(currConfig.OpenAdTimeShowStart) ||
        GameRes::LevelCommon() < currConfig.OpenadLvshow)
        return 0;
    if (!isShowFirst) return 1;
    return currConfig.OpenAdIsShowFirstOpen > 0 ? currConfig.OpenAdIsShowFirstOpen : 0;
}

void AdsHelper::setIsAdsShowing(bool isshow) {
    if (isshow) {
        ++count4AdShowing_;
        isWaitSetAdShowing = false;
        if (GameHelper* device = GameHelper::Instance.get()) device->isAlowShowAppOpenAd = false;
        return;
    }
    auto release = [facade = engine::Ref<AdsHelper>(this)]() {
        if (!facade) return;
        facade->isWaitSetAdShowing = false;
        facade->count4AdShowing_ = std::max(0, facade->count4AdShowing_ - 1);
        if (GameHelper* device = GameHelper::Instance.get()) device->isAlowShowAppOpenAd = true;
    };
    if (count4AdShowing_ > 0 && AdsProcessCB::Exists()) {
        isWaitSetAdShowing = true;
        AdsProcessCB::Instance().Enqueue(release, kAdShowingReleaseDelay);
    } else {
        release();
    }
}

AdCfPlacement* AdsHelper::getCfAdsPlacement(const std::string& pl, int dfValue) {
    if (auto found = listAdCf.find(pl); found != listAdCf.end()) return &found->second;
    if (dfValue < 0) return nullptr;
    AdCfPlacement& rule = listAdCf[pl];
    rule.flagShow = dfValue;
    return &rule;
}

// ---- Interstitials ----

bool AdsHelper::showFull(std::string placement, int level, int countLose, int typeShowImg, int typeShowOnPlaying,
                         bool isWaitAd, bool isHideBtClose, bool ischecknumover, AdCallBack cb,
                         bool isCheckDeltaTime, bool isAllowShow2) {
    placement = WithPrefix(std::move(placement), "full_");
    if (isRemoveAds(0) || isNoAdsTime() || isRemoveAdsInterval() || isDisableAds(1)) {
        engine::Log::Debug("travok: ads full " + placement + " refused: ads removed or off");
        return false;
    }
    if (typeShowOnPlaying >= 1 && currConfig.fullShowPlaying != 1) {
        engine::Log::Debug("travok: ads full " + placement + " refused: not during play");
        return false;
    }
    if (count4AdShowing_ > 0) {
        if (DeviceNowMs() - tShowAdsCheckContinue < kAdOnScreenGuardMs) {
            engine::Log::Debug("travok: ads full " + placement + " refused: an ad is on screen");
            return false;
        }
        setIsAdsShowing(false);
    }
    const bool isSplash = placement == "full_splash" || placement == "full_resume";
    const DayActiveCondition* dayImpact = currConfig.getDayImpact();

    if (ischecknumover && !isSplash) {
        ++deltaloverCountFull;
        int threshold = currConfig.fullDefaultNumover;
        if (dayImpact && dayImpact->deltaCall >= 1) {
            if (dayImpact->deltaCall >= kDayCallOff) {
                engine::Log::Debug("travok: ads full " + placement + " refused: off on this active day");
                return false;
            }
            threshold = dayImpact->deltaCall;
        } else {
            for (const IntervalLevelShowfull& entry : currConfig.fullListIntervalShow)
                if (entry.startlevel <= level && level <= entry.endLevel) {
                    threshold = entry.deltal4Show;
                    break;
                }
        }
        if (deltaloverCountFull < threshold) {
            engine::Log::Debug(engine::Format("travok: ads full {0} refused: request {1} of {2}", placement,
                                              deltaloverCountFull, threshold));
            return false;
        }
    }

    if (countLose >= 1 && currConfig.fullDeltaLose >= 2) {
        if (level != fullMemLv4CountLose) {
            fullMemLv4CountLose = level;
            fullStoreCountLose = 0;
        }
        int r = countLose % currConfig.fullDeltaLose;
        if (r == 0) r = currConfig.fullDeltaLose;
        if (fullStoreCountLose + r < currConfig.fullDeltaLose) {
            engine::Log::Debug("travok: ads full " + placement + " refused: lose step not reached");
            return false;
        }
        fullStoreCountLose = currConfig.fullDeltaLose;
    } else {
        fullMemLv4CountLose = level;
        fullStoreCountLose = 0;
    }

    if (const AdCfPlacement* rule = getCfAdsPlacement(placement, -1)) {
        if (rule->flagShow <= 0) {
            engine::Log::Debug("travok: ads full " + placement + " refused: placement off");
            return false;
        }
        typeShowImg = rule->flagShow - 1;
    }
    fullRwFlagCount = false;

    const int gap = checkShowFull(placement, isSplash, level, isCheckDeltaTime);
    if (gap == 3) {
        isAllowShow2 = false;
        if (typeShowImg <= 0) typeShowImg = 4;
    } else if (gap == 1) {
        if (checkShowLogicFullRw(placement)) {
            fullRwFlagCount = true;
            typeShowImg = currConfig.fullRwType + 10;
        }
    } else {
        engine::Log::Debug(engine::Format("travok: ads full {0} refused: gap test {1}", placement, gap));
        if (gap == 2) loadFull4ThisTurn(placement, isSplash, level, 0, ischecknumover);
        return false;
    }

    FIRhelper::logEvent("show_ads_full_call");
    if (isSplash) FIRhelper::logEvent("show_ads_full_resume_call");
    cbFullShow = std::move(cb);
    levelCurr4Full_ = level;
    statusAds2 = 0;

    // No network adapter takes the show: the request ends without an ad, as
    // when every network is empty.
    engine::Log::Debug(engine::Format("travok: ads full {0} not shown: no network ready (image list {1}, second {2}, "
                                      "wait {3}, hide close {4})",
                                      placement, typeShowImg, isAllowShow2, isWaitAd, isHideBtClose));
    cbFullShow = nullptr;
    loadFull4ThisTurn(placement == "full_splash" ? "full_default" : placement, isSplash, level, 0, ischecknumover);
    return false;
}

void AdsHelper::loadFull4ThisTurn(std::string placement, bool isSplash, int level, int typeImg, bool ischecknumover,
                                  AdCallBack cb) {
    if (!isinitCall) return;
    placement = WithPrefix(std::move(placement), "full_");
    const bool refused = isRemoveAds(0) || isNoAdsTime() || isDisableAds(1);
    // A preload that passes the rules finds no network adapter to load from,
    // as when every network fails.
    engine::Log::Debug(engine::Format("travok: ads full load {0} failed: {1} (splash {2}, level {3}, image {4}, "
                                      "every-Nth {5})",
                                      placement, refused ? "ads removed or off" : "no network ready", isSplash, level,
                                      typeImg, ischecknumover));
    if (cb) cb(AD_State::AD_LOAD_FAIL);
}

// ---- Rewarded ads ----

int AdsHelper::showGift(std::string placement, int lv, bool isShowWait, AdCallBack cb, bool isHideBtClose,
                        bool isAllowShow2, bool isautoClosentfullwhenClick) {
    placement = WithPrefix(std::move(placement), "gift_");
    if (isRemoveAds(1)) {
        if (cb) cb(AD_State::AD_REWARD_OK);
        return 0;
    }
    if (isDisableAds(2)) {
        engine::Log::Debug("travok: ads gift " + placement + " refused: rewarded ads off");
        return -4;
    }
    if (count4AdShowing_ > 0) {
        if (DeviceNowMs() - tShowAdsCheckContinue < kAdOnScreenGuardMs) {
            engine::Log::Debug("travok: ads gift " + placement + " refused: an ad is on screen");
            return -3;
        }
        setIsAdsShowing(false);
    }
    FIRhelper::logEvent("show_ads_reward_call");
    // No network adapter takes the show.
    engine::Log::Debug(engine::Format("travok: ads gift {0} not shown: no network ready (level {1}, wait {2}, "
                                      "second {3}, hide close {4}, close on click {5})",
                                      placement, lv, isShowWait, isAllowShow2, isHideBtClose,
                                      isautoClosentfullwhenClick));
    loadGift4ThisTurn(placement, lv);
    return -2;
}

void AdsHelper::loadGift4ThisTurn(std::string placement, int lv, AdCallBack cb) {
    placement = WithPrefix(std::move(placement), "gift_");
    if (!isinitCall || isDisableAds(2)) return;
    engine::Log::Debug(engine::Format("travok: ads gift load {0} failed: no network ready (level {1})", placement, lv));
    if (cb) cb(AD_State::AD_LOAD_FAIL);
}

int AdsHelper::checkShowFull(const std::string& placement, bool isSplash, int level, bool isCheckDeltaTime) const {
    const std::int64_t now = DeviceNowMs();
    if (isSplash) return now - tFullShow > kSplashGapMs ? 1 : 0;
    if (sessions() < currConfig.fullSessionStart || level < currConfig.fullLevelStart ||
        timeInGame() < static_cast<float>(currConfig.fullTimeStart))
        return 0;
    if (countFullShowOfDay < 1) return -1;
    if (!isCheckDeltaTime) return 1;
    std::int64_t gap = fullDeltalTimeCurr;
    if (const DayActiveCondition* dayImpact = currConfig.getDayImpact(); dayImpact && dayImpact->deltaTime() >= 1001) {
        gap = dayImpact->deltaTime();
        if (gap > kDayGapOff) return -1;
    }
    if (now - tFullShow >= gap) return 1;
    return now - tFullImgShow >= currConfig.fullImgDeltatime ? 3 : 2;
}

bool AdsHelper::checkShowLogicFullRw(const std::string& placement) const {
    if (currConfig.fullRwType < 0 || fullRwNumTotal >= currConfig.fullRwNumTotal ||
        fullRwNumSession >= currConfig.fullRwNumSession)
        return false;
    const SDKManager* sdk = SDKManager::Instance.get();
    const float inSession = sdk ? sdk->timeEnterSession : 0.0f;
    return timeInGame() >= static_cast<float>(currConfig.fullRwTimeStart) &&
           inSession >= static_cast<float>(currConfig.fullRwTimeSession) &&
           (DeviceNowMs() - fullRwTimeShow) / kMsPerSecond >= currConfig.fullRwDeltatime;
}

// ---- Banners ----

void AdsHelper::hideBannerBackdrop() {
    if (ImgBgBanner) ImgBgBanner->SetActive(false);
}

void AdsHelper::showBanner(std::string placement, AD_BANNER_POS location, App_Open_ad_Orien orien, int flagCollapse,
                           int width, int maxH, float dxCenter, int dfFlagShow, int lvShow) {
    if (placement.starts_with("cl_")) engine::ReplaceAll(placement, "cl_", "bn_");
    placement = WithPrefix(std::move(placement), "bn_");
    if (isRemoveAds(0) || isNoAdsTime() || isDisableAds(0)) {
        hideBannerBackdrop();
        return;
    }
    memPlacementBn = placement;
    isShowBanner_ = true;
    bnOrien_ = orien;
    bnPos = location;
    bnNmFlagCl = flagCollapse;
    bnWidth = width;
    bnDxCenter = dxCenter;
    bnMaxH = maxH;
    bnIsWaitSessionAndStart = -1.0f;
    if (sessions() < currConfig.bnSessionShow || timeInGame() < static_cast<float>(currConfig.bnTimeStartShow)) {
        bnIsWaitSessionAndStart = 0.0f;
        return;
    }
    hideBannerBackdrop();
    if (!isInitSuc) {
        isWaitShowBanner = true;
        return;
    }
    isWaitShowBanner = false;
    statusShowBannerAfterCloseNtCl = 0;
    // No banner network takes the request: it stays remembered and nothing
    // is put on screen.
    engine::Log::Debug("travok: ads bn " + placement + " not shown: no banner network ready");
}

void AdsHelper::hideBanner(int type, bool isOnlyBn) {
    hideBannerBackdrop();
    isShowBanner_ = false;
    isWaitShowBanner = false;
    for (auto& [id, adapter] : listAds)
        if (adapter) adapter->hideBanner();
    if (adsAdmobMy) {
        adsAdmobMy->hideBnNt();
        if (!isOnlyBn) adsAdmobMy->hideNtCl();
    }
}

void AdsHelper::hideBannerRect() {
    if (adsAdmobMy) adsAdmobMy->hideRectBanner();
}

void AdsHelper::destroyBanner() {
    hideBannerBackdrop();
    isShowBanner_ = false;
    isWaitShowBanner = false;
    for (auto& [id, adapter] : listAds)
        if (adapter) {
            adapter->hideBanner();
            adapter->destroyBanner();
        }
    if (adsAdmobMy) adsAdmobMy->destroyBnNt();
}

// ---- Configuration ----

void AdsHelper::configWithRegion(bool iSFromFir) {
    currConfig.saveAllConfig();
    checkSpecialCon(true);
    initListBN();
    initListNative();
    initListFull();
    initListFull2();
    initListGift();
    if (iSFromFir)
        if (auto* admob = dynamic_cast<AdsAdmobMy*>(adsAdmobMy.get())) admob->checkFloorInitRemote();
    if (isDisableAds(0)) hideBanner(0);
    if (currConfig.fullTimeStart > 29 && timeInGame() < static_cast<float>(currConfig.fullTimeStart - 30))
        isCheckLoadFullStart = true;
    if (iSFromFir)
        if (GameHelper* device = GameHelper::Instance.get()) device->configAppOpenAd(currConfig.OpenAdTimeBg);
}

} // namespace zentrik::sdk

namespace zentrik::sdk {

namespace {

using engine::PlayerPrefs;

constexpr int kSecondsPerHourRm = 3600;
constexpr std::int64_t kMsPerMinuteRm = 60000;
// Format ids of the interstitial lists and the network each stands for.
const std::vector<std::pair<int, int>> kFullFormatIds{{20, 0}, {24, 0}, {25, 0}, {70, 1}, {71, 1}};
const std::vector<std::pair<int, int>> kFull2FormatIds{{20, 0}, {21, 0}, {70, 1}, {71, 1}, {61, 60}};
// Format ids that getAdsFromId resolves.
const std::vector<std::pair<int, int>> kAllFormatIds{{20, 0}, {21, 0}, {24, 0}, {25, 0}, {30, 3},
                                                     {60, 60}, {61, 60}, {62, 6}, {70, 1}, {71, 1}};

std::string IdsText(const std::vector<int>& ids) {
    std::string text;
    for (int id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

// A rule value: a JSON number or a numeric text, as a 32-bit integer.
int RuleValue(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        const auto wide = value.get<std::int64_t>();
        if (wide < INT32_MIN || wide > INT32_MAX) throw std::out_of_range("rule value out of range");
        return static_cast<int>(wide);
    }
    if (value.is_number()) return static_cast<int>(value.get<double>());
    if (value.is_string()) {
        if (const auto parsed = ParseInt(value.get<std::string>())) return *parsed;
        throw std::invalid_argument("rule value \"" + value.get<std::string>() + "\" is not a number");
    }
    throw std::invalid_argument("rule value is not a number");
}

void SetRuleField(AdCfPlacement& rule, const std::string& member, const nlohmann::json& value) {
    if (member == "flag") rule.flagShow = RuleValue(value);
    else if (member == "lv") rule.lvStart = RuleValue(value);
    else if (member == "num") rule.maxShow = RuleValue(value);
    else if (member == "del_time") rule.delTime = RuleValue(value);
    else if (member == "over") rule.numOver = RuleValue(value);
    else if (member == "apply_interval") rule.apply_interval = RuleValue(value);
    else if (member == "type_ad") rule.typeAd = RuleValue(value);
}

} // namespace

// ---- Registry ----

AdsBase* AdsHelper::registered(int id) const {
    for (const auto& [key, adapter] : listAds)
        if (key == id) return adapter.get();
    return nullptr;
}

AdsBase* AdsHelper::getAdsFromId(int type) const {
    if (AdsBase* own = registered(type); own && own->isEnable) return own;
    for (const auto& [formatId, network] : kAllFormatIds)
        if (formatId == type) {
            AdsBase* adapter = registered(network);
            return adapter && adapter->isEnable ? adapter : nullptr;
        }
    return nullptr;
}

// ---- Adapter initialisation ----

void AdsHelper::wrapperInitAds() {
    if (GameHelper::isRequestIDFA()) {
        GameHelper::requestIDFA();
        if (AdsProcessCB::Exists())
            AdsProcessCB::Instance().Enqueue([facade = engine::Ref<AdsHelper>(this)] {
                if (facade) facade->initAds();
            }, 10.0f);
    } else {
        initAds();
    }
    if (registered(10) && isShowOpenAds(true) > 0 && !isRemoveAds(0) && AdsProcessCB::Exists())
        AdsProcessCB::Instance().Enqueue([facade = engine::Ref<AdsHelper>(this)] {
            if (!facade) return;
            if (AdsBase* low = facade->registered(10)) low->loadFull(AdsBase::PLFullSplash, nullptr);
        }, kSplashPreloadDelay);
}

void AdsHelper::initAds() {
    if (isinitCall) return;
    isinitCall = true;
    for (const auto& [id, adapter] : listAds)
        if (adapter) adapter->InitAds();
    StartCoroutine(loadStart());
}

engine::Routine AdsHelper::loadStart() {
    co_await engine::WaitForSeconds(kSplashPreloadDelay);
    if (isShowOpenAds(true) > 0) {
        loadFull4ThisTurn(AdsBase::PLFullSplash, true, GameRes::LevelCommon(), 0, false, nullptr);
        const int type = currConfig.OpenAdShowtype;
        if (type == 0 || type == 2 || type == 3)
            if (GameHelper* device = GameHelper::Instance.get()) device->loadAppOpenAd();
    }
    co_await engine::WaitForSeconds(kStartLoadTail);
}

engine::Routine AdsHelper::waitFlagInitSuc() {
    co_await engine::WaitForSeconds(kReadyAfterSeconds);
    onAdsInitSuc();
}

void AdsHelper::onAdsInitSuc() {
    isInitSuc = true;
    if (isWaitShowBanner) {
        isWaitShowBanner = false;
        showBanner(memPlacementBn, bnPos, bnOrien_, bnNmFlagCl, bnWidth, bnMaxH, bnDxCenter, 1, -1);
    }
}

// ---- Remove-ads state ----

void AdsHelper::setRemoveAds(int flag, int timeRemoveHours, int timeBuy) {
    if (flag < 1) return;
    AdsHelper* facade = Instance.get();
    if (timeRemoveHours > 0) {
        if (timeBuy <= kLatestUnknownBuyTime)
            timeBuy = static_cast<int>(GameHelper::CurrentTimeMilisReal() / kMsPerSecond);
        if (facade) {
            facade->flagTimeRmAd = timeBuy;
            facade->timeRmAd = timeRemoveHours * kSecondsPerHourRm;
        }
        PlayerPrefs::SetInt(kKeyRemoveAdsHours, timeRemoveHours);
        PlayerPrefs::SetInt(kKeyRemoveAdsBought, timeBuy);
        flag = 8;
    }
    PlayerPrefs::SetInt(kKeyRemoveAds, PlayerPrefs::GetInt(kKeyRemoveAds, 0) | flag);
    PlayerPrefs::Save();
    if (facade) {
        facade->hideBanner(0, false);
        facade->hideBannerRect();
    }
}

void AdsHelper::ResetAdsTime() {
    flagTimeRmAd = 0;
    timeRmAd = 0;
    PlayerPrefs::SetInt(kKeyRemoveAdsHours, 0);
    PlayerPrefs::SetInt(kKeyRemoveAdsBought, 0);
    PlayerPrefs::SetInt(kKeyRemoveAds, PlayerPrefs::GetInt(kKeyRemoveAds, 0) & 7);
    PlayerPrefs::Save();
}

std::int64_t AdsHelper::timePurchaseRemoveAdWithTime() {
    if (PlayerPrefs::GetInt(kKeyRemoveAds, 0) < 1) return 0;
    return static_cast<std::int64_t>(PlayerPrefs::GetInt(kKeyRemoveAdsBought, 0)) * kMsPerSecond;
}

void AdsHelper::setStartTimeNoAds() {
    PlayerPrefs::SetInt(kKeyStartNoAds, static_cast<int>(GameHelper::CurrentTimeMilisReal() / kMsPerMinuteRm));
}

void AdsHelper::applyTimeOnline(std::int64_t ms) {
    if (SDKManager* sdk = SDKManager::Instance.get()) {
        sdk->timeOnline = static_cast<int>(ms / kMsPerMinuteRm);
        sdk->timeWhenGetOnline = static_cast<int>(GameHelper::CurrentTimeMilisReal() / kMsPerMinuteRm);
    }
}

void AdsHelper::removeAdsWithTimeInterval(int timeIntervalInHour, std::function<void(bool)> result) {
    Myapi::ApiManager* api = Myapi::ApiManager::Instance.get();
    if (!api) {
        engine::Log::Warning("travok: ads helper removeAdsWithTimeInterval: no ApiManager");
        if (result) result(false);
        return;
    }
    api->getTimeOnline(
        [facade = engine::Ref<AdsHelper>(this), timeIntervalInHour, result](bool ok, std::int64_t ms) {
            if (result) result(ok);
            if (!ok || !facade) return;
            facade->applyTimeOnline(ms);
            PlayerPrefs::SetInt(kKeyRemoveInterval, timeIntervalInHour * 60);
            if (const SDKManager* sdk = SDKManager::Instance.get())
                PlayerPrefs::SetInt(kKeyRemoveIntervalBegin, sdk->timeOnline);
        },
        0);
}

void AdsHelper::checkRemoveAdsInterval() {
    if (PlayerPrefs::GetInt(kKeyRemoveInterval, 0) <= 0) return;
    Myapi::ApiManager* api = Myapi::ApiManager::Instance.get();
    if (!api) {
        engine::Log::Warning("travok: ads helper checkRemoveAdsInterval: no ApiManager");
        return;
    }
    ++countTryCheckRemoveInterval;
    api->getTimeOnline(
        [facade = engine::Ref<AdsHelper>(this)](bool ok, std::int64_t ms) {
            if (!facade) return;
            if (ok) {
                facade->applyTimeOnline(ms);
                return;
            }
            engine::Log::Info(engine::Format("travok: ads helper network time failed, try {0}",
                                             facade->countTryCheckRemoveInterval));
            if (facade->countTryCheckRemoveInterval < kMaxTimeFetches && AdsProcessCB::Exists())
                AdsProcessCB::Instance().Enqueue([facade] {
                    if (facade) facade->checkRemoveAdsInterval();
                }, kTimeFetchRetrySeconds);
        },
        0);
}

// ---- Daily counters and the backdrop ----

void AdsHelper::checkTotalShowGiftFull() {
    countFullShowOfDay = PlayerPrefs::GetInt(kKeyCountShowFull, currConfig.fullTotalOfday);
    countGiftShowOfDay = PlayerPrefs::GetInt(kKeyCountShowGift, currConfig.giftTotalOfday);
    isNewlogFirtOpen = PlayerPrefs::GetInt(kKeyOpenNewLogic, 24);
    const SDKManager* sdk = SDKManager::Instance.get();
    if (sdk && sdk->flagNewDay) {
        countGiftShowOfDay = currConfig.giftTotalOfday;
        countFullShowOfDay = currConfig.fullTotalOfday;
        PlayerPrefs::SetInt(kKeyCountShowFull, countFullShowOfDay);
        PlayerPrefs::SetInt(kKeyCountShowGift, countGiftShowOfDay);
    }
}

void AdsHelper::subCountShowFull() {
    if (countFullShowOfDay <= 0) return;
    PlayerPrefs::SetInt(kKeyCountShowFull, --countFullShowOfDay);
}

void AdsHelper::subCountShowGift() {
    if (countGiftShowOfDay <= 0) return;
    PlayerPrefs::SetInt(kKeyCountShowGift, --countGiftShowOfDay);
}

void AdsHelper::showTransFullGift() {
    if (!bgFullGift) return;
    engine::Transform* backdrop = bgFullGift->transform();
    bgFullGift->SetActive(false);
    if (backdrop->childCount() > 0) backdrop->GetChild(0)->gameObject()->SetActive(false);
    if (!AdsProcessCB::Exists()) return;
    AdsProcessCB::Instance().Enqueue([backdropObject = bgFullGift] {
        if (!backdropObject || !backdropObject->activeInHierarchy()) return;
        engine::Transform* t = backdropObject->transform();
        if (t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(true);
    }, kBackdropChildDelay);
}

void AdsHelper::clearCurrAds(const std::string& placement) {
    for (const auto& [id, adapter] : listAds)
        if (adapter) {
            adapter->clearCurrFull(placement);
            adapter->clearCurrGift(placement);
        }
}

// ---- Placement rules ----

void AdsHelper::parserConfigAdsPlacement(const std::string& data) {
    try {
        const nlohmann::json root = nlohmann::json::parse(data);
        if (!root.is_object()) throw std::invalid_argument("the rule text is not a JSON object");
        for (const auto& [key, value] : root.items()) {
            const std::vector<std::string> names = SplitText(key, ',', false);
            if (names.empty()) continue;
            if (!value.is_object()) throw std::invalid_argument("the rule of \"" + key + "\" is not an object");
            AdCfPlacement& first = listAdCf[names[0]];
            for (const auto& [member, field] : value.items()) SetRuleField(first, member, field);
            for (std::size_t i = 1; i < names.size(); ++i)
                if (!listAdCf.contains(names[i])) listAdCf.emplace(names[i], AdCfPlacement(&first));
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("travok: ads helper parserConfigAdsPlacement ex=") + e.what());
    }
}

void AdsHelper::resetCfAdsPlacement() {
    for (auto& [name, rule] : listAdCf) rule.countshow = 0;
}

// ---- Step lists ----

void AdsHelper::initListBN() {
    bool anyEnabled = false;
    for (const auto& [id, adapter] : listAds) anyEnabled = anyEnabled || (adapter && adapter->isEnable);
    auto fill = [this, anyEnabled](std::vector<engine::Ref<AdsBase>>& list, const std::vector<int>& ids) {
        list.clear();
        for (int id : ids) {
            if (AdsBase* adapter = registered(id)) {
                if (!anyEnabled || adapter->isEnable) list.emplace_back(adapter);
            } else if (id == 20) {
                // The AdMob native banner, served by the low-floor adapter.
                if (AdsBase* low = registered(10)) list.emplace_back(low);
            }
        }
    };
    fill(listStepShowBNCircle, currConfig.bnStepShowCircle);
    if (listStepShowBNCircle.empty())
        for (const auto& [id, adapter] : listAds)
            if ((id == 6 || id == 3) && adapter && adapter->isEnable) listStepShowBNCircle.push_back(adapter);
    if (listStepShowBNCircle.empty() && adsAdmob) listStepShowBNCircle.push_back(adsAdmob);
    fill(listStepShowBNRe, currConfig.bnStepShowRe);
    if (idxBnShowCircle >= static_cast<int>(listStepShowBNCircle.size())) idxBnShowCircle = 0;
    std::string names;
    for (const auto& adapter : listStepShowBNCircle)
        if (adapter) names += (names.empty() ? "" : ",") + std::to_string(adapter->adsType);
    engine::Log::Info("travok: ads bn listbn=" + names);

    std::string rules = PlayerPrefs::GetString(kKeyPlacementRules, "");
    if (rules.empty()) rules = engine::Resources::LoadText(kPlacementRulesResource).value_or("");
    if (rules.size() > 3) parserConfigAdsPlacement(rules);
}

void AdsHelper::initListNative() {
    listStepShowNative.clear();
    if (AdsBase* admob = registered(0)) listStepShowNative.emplace_back(admob);
}

void AdsHelper::cleanIds(std::vector<int>& ids, const std::vector<std::pair<int, int>>& formatIds) {
    std::vector<int> kept;
    for (int id : ids) {
        AdsBase* adapter = registered(id);
        if (!adapter)
            for (const auto& [formatId, network] : formatIds)
                if (formatId == id) adapter = registered(network);
        if (adapter && adapter->isEnable) kept.push_back(id);
    }
    ids = std::move(kept);
}

void AdsHelper::appendFallbackIds(std::vector<int>& ids) {
    if (!ids.empty()) return;
    for (const auto& [id, adapter] : listAds)
        if ((id == 6 || id == 3) && adapter && adapter->isEnable) ids.push_back(id);
    if (ids.empty()) ids.push_back(0);
}

void AdsHelper::initListFull() {
    cleanIds(currConfig.fullStepShowCircle, kFullFormatIds);
    appendFallbackIds(currConfig.fullStepShowCircle);
    cleanIds(currConfig.fullStepShowRe, kFullFormatIds);
    engine::Log::Info("travok: ads full helper listfull=" + IdsText(currConfig.fullStepShowCircle) + "#" +
                      IdsText(currConfig.fullStepShowRe));
    if (idxFullShowCircle >= static_cast<int>(currConfig.fullStepShowCircle.size())) idxFullShowCircle = 0;
}

void AdsHelper::initListFull2() {
    cleanIds(currConfig.full2StepShowCircle, kFull2FormatIds);
    cleanIds(currConfig.full2StepShowRe, kFull2FormatIds);
    engine::Log::Info("travok: ads full helper init ListFull323=" + IdsText(currConfig.full2StepShowCircle) + "#" +
                      IdsText(currConfig.full2StepShowRe));
    if (idxFull2ShowCircle >= static_cast<int>(currConfig.full2StepShowCircle.size())) idxFull2ShowCircle = 0;
}

void AdsHelper::initListGift() {
    cleanIds(currConfig.giftStepShowCircle, {});
    appendFallbackIds(currConfig.giftStepShowCircle);
    cleanIds(currConfig.giftStepShowRe, {});
    engine::Log::Info("travok: ads gift helper listgift=" + IdsText(currConfig.giftStepShowCircle) + "#" +
                      IdsText(currConfig.giftStepShowRe));
    if (idxGiftShowCircle >= static_cast<int>(currConfig.giftStepShowCircle.size())) idxGiftShowCircle = 0;
}

// ---- Special condition ----

bool AdsHelper::checkSpecialCon(bool isForceNew) {
    if (isForceNew) specialStartCurr = specialEndCurr = 0;
    const bool wasApplied = isApplySpec;
    specialTypeCurr = currConfig.specialType;
    fullDeltalTimeCurr = currConfig.fullDeltatime;
    isApplySpec = false;
    bool result = false;
    const SDKManager* sdk = SDKManager::Instance.get();
    if (!currConfig.listSpecialShow.empty() && sdk) {
        const int counter = currConfig.specialType == 0 ? sdk->counSessionGame : sdk->totalTimePlayGame;
        for (const SpecialConditionShow& entry : currConfig.listSpecialShow) {
            if (entry.startCon > counter || counter >= entry.endCon) continue;
            const bool changed = entry.startCon != specialStartCurr || entry.endCon != specialEndCurr;
            specialStartCurr = entry.startCon;
            specialEndCurr = entry.endCon;
            if (entry.deltal4Show > 1) fullDeltalTimeCurr = entry.deltal4Show;
            if (entry.stepFull.size() > 3) {
                isApplySpec = true;
                if (changed) {
                    currConfig.parSerStepFull(entry.stepFull);
                    result = true;
                }
            }
            if (entry.stepGift.size() >= 4) {
                isApplySpec = true;
                if (changed) {
                    currConfig.parSerStepGift(entry.stepGift);
                    result = true;
                }
            }
            break;
        }
    }
    if (wasApplied && !isApplySpec) {
        currConfig.parSerStepFull(currConfig.stepShowFull);
        currConfig.parSerStepGift(currConfig.stepShowGift);
        return true;
    }
    return result;
}

void AdsHelper::checkChangeSpecialCon() {
    if (!checkSpecialCon(false)) return;
    initListBN();
    initListNative();
    initListFull();
    initListFull2();
    initListGift();
}

void AdsHelper::reinit() {
    try {
        checkSpecialCon(false);
        initListBN();
        initListNative();
        initListFull();
        initListFull2();
        initListGift();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("travok: ads helper reinit ex=") + e.what());
    }
}

// ---- Campaign configurations ----

void AdsHelper::checkCampain(bool isCheck) {
    if (isCheck) matchCampain();
    dicRegionWait4Campain.reset();
}

void AdsHelper::applyCampainEntry(const ObjectAdsCf& cf, int step) {
    const SDKManager* sdk = SDKManager::Instance.get();
    const std::string campaign = sdk ? sdk->mediaCampain : "";
    engine::Log::Info(engine::Format("travok: ads region helper checkCampain{0}={1}", step, campaign));
    currConfig.mediaCampain = engine::ToLowerInvariant(campaign);
    currConfig.coppyFromOther(&cf);
    currConfig.saveAllConfig();
    initListBN();
    initListFull();
    initListGift();
}

void AdsHelper::matchCampain() {
    if (!dicRegionWait4Campain || dicRegionWait4Campain->empty()) return;
    const SDKManager* sdk = SDKManager::Instance.get();
    std::string campaign = sdk ? sdk->mediaCampain : "";
    if (campaign.size() <= 3) {
        dicRegionWait4Campain->clear();
        return;
    }
    campaign = engine::ToLowerInvariant(campaign);
    const AppsFlyerHelperScript* attribution = AppsFlyerHelperScript::Instance.get();
    for (const auto& [key, cf] : *dicRegionWait4Campain) {
        for (const std::string& part : SplitText(key, ',', false)) {
            const std::vector<std::string> tokens = SplitText(engine::ToLowerInvariant(part), '_', true);
            if (tokens.empty()) continue;
            std::string prefix = tokens[0];
            if (tokens.size() > 1 && tokens[1] != "any") prefix += "_" + tokens[1];
            if (!campaign.starts_with(prefix + "_") && prefix != "cany") continue;
            if (tokens.size() < 3 || tokens[2].size() < 2) {
                applyCampainEntry(cf, 1);
                break;
            }
            engine::Log::Info("travok: ads " + part + " source=" + tokens[2]);
            if (attribution && attribution->checkSameSource(tokens[2])) {
                applyCampainEntry(cf, 2);
                break;
            }
            const std::vector<std::string> pieces = SplitText(campaign, '_', true);
            if (pieces.size() >= 3 && pieces[2].size() >= 2 && pieces[2] == tokens[2]) applyCampainEntry(cf, 3);
        }
    }
    dicRegionWait4Campain->clear();
}

} // namespace zentrik::sdk
