#include "ads/AdsHelper.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/loop/Clock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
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

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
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
    fullRwNumTotal = PlayerPrefs::GetInt("mem_num_fullrw", 0);
    fullRwTimeShow = static_cast<std::int64_t>(PlayerPrefs::GetInt("mem_fullrw_tshow", 0)) * kMsPerSecond;

    currConfig = ObjectAdsCf("default", "default");
    currConfig.loadFromPlayerPrefs();

    count4AdShowing_ = 0;
    setIsAdsShowing(false);
    isShowFulled_ = false;
    isInitSuc = false;
    isWaitShowBanner = false;
    countFullShowOfDay = currConfig.fullTotalOfday;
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
        return;
    }
    auto release = [facade = engine::Ref<AdsHelper>(this)]() {
        if (!facade) return;
        facade->isWaitSetAdShowing = false;
        facade->count4AdShowing_ = std::max(0, facade->count4AdShowing_ - 1);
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
    if (placement.starts_with("cl_")) ReplaceAll(placement, "cl_", "bn_");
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
    if (isDisableAds(0)) hideBanner(0);
    if (currConfig.fullTimeStart > 29 && timeInGame() < static_cast<float>(currConfig.fullTimeStart - 30))
        isCheckLoadFullStart = true;
}

} // namespace zentrik::sdk
