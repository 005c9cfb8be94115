/*
 * Decides whether an interstitial, a second interstitial or a rewarded ad may be loaded or shown,
 * then walks a list of network ids until one adapter takes the job. Awake registers the adapters
 * and Start builds the lists and starts initialisation; interstitial and rewarded preloads do
 * nothing before initAds. A show passes its gates, starts an adapter and gives it a callback, and
 * the adapter's reports return through it to move count4AdShowing_, statusAds2 and the gap clocks
 * and to inform the caller. After a configuration change checkSpecialCon must run before the
 * initList methods, because it may replace the lists they clean.
 */
#include "ads/AdsHelper.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "ad_networks/AdsAdmobMy.h"
#include "ad_networks/AdsMyTarget.h"
#include "ads/AdsConfigText.h"
#include "core/JsonFields.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/device/Application.h"
#include "online/ApiManager.h"
#include "online/LogEventApi.h"
#include "sdk/AdjustHelper.h"
#include "sdk/AnalyticCommonParam.h"
#include "sdk/AppConfig.h"
#include "sdk/SdkUtil.h"
#include "sdk/AppsFlyerHelperScript.h"
#include "sdk/GameHelper.h"
#include "engine/loop/Clock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/text/JsonParse.h"
#include "engine/text/Utf.h"
#include "plugin_bridge/AdsProcessCB.h"
#include "sdk/FIRhelper.h"
#include "sdk/GameRes.h"
#include "sdk/LogEventManager.h"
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

// Unix minutes fit an int: 1,700,000,000,000 ms gives 28,333,333. The no-ads window and the
// online-time interval are both counted in this unit.
int DeviceMinutes() { return static_cast<int>(DeviceNowMs() / kMsPerMinute); }

constexpr std::string_view PLFullSplashName = AdsBase::PLFullSplash;

// A load walk's cursor: position, phase (0 circle list, 1 rest list) and
// attempts left in the phase.
struct WalkCursor {
    // These are references into the facade's fields for one format, so a temporary WalkCursor
    // changes the stored walk, and the next call goes on where this one stopped.
    int& idx;
    int& step;
    int& count;

    // A new walk: from the rotating position around the circle list, or
    // through the rest list when the circle is empty.
    void Reset(const std::vector<int>& circle, const std::vector<int>& rest, int rotation) {
        // The rotation is used as given, so the callers bring it into the circle's range first.
        // With three circle entries and rotation 2 the walk reads positions 2, 0, 1 and then the
        // rest list from its start.
        if (!circle.empty()) {
            step = 0;
            idx = rotation;
            count = static_cast<int>(circle.size());
        } else {
            step = 1;
            idx = 0;
            count = static_cast<int>(rest.size());
        }
    }

    // One step: the id to try, or none when the walk ran out.
    std::optional<int> Next(const std::vector<int>& circle, const std::vector<int>& rest) {
        if (count <= 0) return std::nullopt;
        const int i = idx;
        idx = i + 1;
        const std::vector<int>& list = step == 1 ? rest : circle;
        if (i + 1 >= static_cast<int>(list.size())) idx = 0;
        // The switch to the rest list happens while the last circle entry is being handed out,
        // which is why i and list were fixed before it. Circle {6, 3}, rest {0} and rotation 1
        // give 3, then 6, then 0, then none. An empty rest list sets count to 0, so the following
        // call ends the walk.
        const int before = count--;
        if (step != 1 && before <= 1) {
            step = 1;
            idx = 0;
            count = static_cast<int>(rest.size());
        }
        // The stored index may have been set for another list: loadFullCircle can pass a level's
        // own lists, while Reset was given the general ones. An index outside the list ends the
        // walk instead of reading past the end.
        if (i < 0 || i >= static_cast<int>(list.size())) return std::nullopt;
        return list[static_cast<std::size_t>(i)];
    }
};

// The circle list read once around from start, then the whole rest list.
std::vector<int> AroundThenRest(const std::vector<int>& circle, int start, const std::vector<int>& rest) {
    // Circle {6, 3, 0}, start 1 and rest {10} give 3, 0, 6, 10. With an empty circle the loop body
    // never runs, so the modulo by its size is not evaluated and the result is the rest list
    // alone. The rotation itself is not moved here; the show loops do that.
    std::vector<int> ids;
    for (std::size_t k = 0; k < circle.size(); ++k)
        ids.push_back(circle[(static_cast<std::size_t>(start) + k) % circle.size()]);
    ids.insert(ids.end(), rest.begin(), rest.end());
    return ids;
}

// Asked after a failed show, to choose the diagnostic event. Being offline does not refuse a show
// by itself, since an ad loaded earlier can still be there.
bool IsOnline() { return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable; }

// An adapter's report carries one of the known states; anything else is
// dropped with a log line.
bool IsKnownAdState(AD_State state, const std::string& where) {
    // AD_CLOSE2 is the upper bound, so a state numbered above it would be dropped here as unknown.
    // The test comes first in the callbacks because a dropped report must not lower a counter or
    // reach the caller.
    const auto value = static_cast<std::int32_t>(state);
    if (value >= 0 && value <= static_cast<std::int32_t>(AD_State::AD_CLOSE2)) return true;
    engine::Log::Warning(engine::Format("travok: ads {0} ignores unknown ad state {1}", where, value));
    return false;
}

// A diagnostic event of the full-screen checks: a debug line, and the event
// while the diagnostic switch is on.
void SendCheckErr(const std::string& where, const std::string& event) {
    SdkUtil::logd("travok: ads " + where + " " + event);
    FIRhelper::logEvent4CheckErr(event);
}

// placement with prefix in front unless it already begins with it.
std::string WithPrefix(std::string placement, std::string_view prefix) {
    // "default" with "full_" becomes "full_default", and "full_default" stays as it is, so a name
    // may pass through several entry points without growing.
    if (!placement.starts_with(prefix)) placement.insert(0, prefix);
    return placement;
}

} // namespace

// The first facade wins. A second one returns before it registers anything, and Start, Update and
// OnApplicationPause compare Instance with this, so the second one stays idle.
void AdsHelper::Awake() {
    if (Instance) return;
    Instance = this;

    if (adsAdmob) registerAdapter(0, adsAdmobMy);
    if (adsFb)
        registerAdapter(1, adsFb);
    else
        engine::Log::Error("travok: ads helper has no Meta adapter (adsFb); the scene must set it");
    if (adsAdmobMyLower) registerAdapter(10, adsAdmobMyLower);
    // The order of registration carries meaning: the fallbacks for empty step lists walk listAds
    // from the front, so network 3 is offered ahead of network 6.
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
    // The preference holds seconds in an int, while the field holds milliseconds. The cast stands
    // before the product because 1,700,000,000 times 1000 does not fit 32 bits.
    fullRwTimeShow = static_cast<std::int64_t>(PlayerPrefs::GetInt("mem_fullrw_tshow", 0)) * kMsPerSecond;
    FbntFullECPMCurr = PlayerPrefs::GetInt(kKeyNtFullEcpmCurr, 0);
    FbntFullECPMAverage = PlayerPrefs::GetFloat(kKeyNtFullEcpmAverage, 0.0f);
    FbntFullECPMCountAverage = PlayerPrefs::GetInt(kKeyNtFullEcpmCount, 0);

    currConfig = ObjectAdsCf("default", "default");
    currConfig.loadFromPlayerPrefs();

    // The count is zeroed before setIsAdsShowing(false), so that call takes its immediate branch:
    // nothing is queued, and app-open ads are allowed at once.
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
    // Provisional values taken from the configuration just loaded. Start replaces them through
    // checkTotalShowGiftFull with the remaining counts kept in preferences.
    countFullShowOfDay = currConfig.fullTotalOfday;
    countGiftShowOfDay = currConfig.giftTotalOfday;
}

void AdsHelper::Start() {
    if (Instance.get() != this) return;
    isStarted_ = true;
    idxBNLoad = stepBNLoad = countBNLoad = idxBNShowCircle = 0;
    idxFull2Load = idxFull2ShowCircle = 0;
    idxFullLoad = stepFullLoad = countFullLoad = idxFullShowCircle = 0;
    idxGiftLoad = stepGiftLoad = countGiftLoad = idxGiftShowCircle = 0;
    typeBn = typeBnShowing = -1;
    currConfig.checkDayActive();
    checkTotalShowGiftFull();
    // Must run before the initList calls: a matching special condition parses other step lists
    // into currConfig, and those are the lists to be cleaned and logged. Passing true forces the
    // parse even if the same range matched before.
    checkSpecialCon(true);
    initListBN();
    initListNative();
    initListFull();
    initListFull2();
    initListGift();
    statusLogicIron = 0;
    wrapperInitAds();
    // Readiness is a timer and not an answer from the networks: isInitSuc turns true after
    // kReadyAfterSeconds, whether or not initAds has run by then.
    StartCoroutine(waitFlagInitSuc());
    countTryCheckRemoveInterval = 0;
    checkRemoveAdsInterval();
    GameHelper::cfCheckAdErr(PlayerPrefs::GetInt(kKeyCheckAdErr, 0) == 1);
    FIRhelper::logEvent("splash_session");
    // Arms a single preload 30 s before interstitials may start. With fullTimeStart 60 and 10 s in
    // the game, 10 < 30 holds and Update loads at second 30. A start time of 29 s or less arms
    // nothing.
    isCheckLoadFullStart =
        currConfig.fullTimeStart > 29 && timeInGame() < static_cast<float>(currConfig.fullTimeStart - 30);
    if (GameHelper* device = GameHelper::Instance.get()) device->configAppOpenAd(currConfig.OpenAdTimeBg);
}

void AdsHelper::Update() {
    if (Instance.get() != this) return;
    // Unscaled time multiplied by the time scale, so the periodic checks below stand still while
    // the game is paused with a scale of 0.
    const float scaled = engine::Time::unscaledDeltaTime() * engine::Time::timeScale();
    if (flagTimeRmAd > 0 && timeRmAd > 0) {
        time4CheckTimeRm += scaled;
        if (time4CheckTimeRm >= kCheckEverySeconds) {
            time4CheckTimeRm = 0.0f;
            // flagTimeRmAd is the moment of purchase and timeRmAd the length, both in seconds.
            // Bought at 1,700,000,000 for 3,600, the removal ends when the clock reaches
            // 1,700,003,600.
            if (GameHelper::CurrentTimeMilisReal() / kMsPerSecond - flagTimeRmAd >= timeRmAd) ResetAdsTime();
        }
    }
    if (isCheckLoadFullStart && timeInGame() >= static_cast<float>(currConfig.fullTimeStart - 30)) {
        // Cleared before the load, so one arming gives one attempt, even if loadFull4ThisTurn
        // refuses it. configWithRegion may arm it again.
        isCheckLoadFullStart = false;
        engine::Log::Info(
            engine::Format("travok: ads helper load full when fullTimeStart={0}", currConfig.fullTimeStart));
        loadFull4ThisTurn(AdsBase::PLFullDefault, false, GameRes::LevelCommon(), 0, false, nullptr);
    }
    // The field is flag and timer in one: negative means no banner waits, and zero or more is the
    // time since the last look at the session and start-time gates. Setting it to 0 keeps the
    // banner waiting for another round.
    if (bnIsWaitSessionAndStart >= 0.0f) {
        bnIsWaitSessionAndStart += scaled;
        if (bnIsWaitSessionAndStart >= kCheckEverySeconds) {
            if (sessions() >= currConfig.bnSessionShow &&
                timeInGame() >= static_cast<float>(currConfig.bnTimeStartShow)) {
                // Ended before the call, so that whatever value showBanner may store in the field
                // is not overwritten afterwards. The arguments are the ones remembered from the
                // postponed show.
                bnIsWaitSessionAndStart = -1.0f;
                showBanner(memPlacementBn, bnPos, bnOrien_, bnNmFlagCl, bnWidth, bnMaxH, bnDxCenter, 1, -1);
            } else {
                bnIsWaitSessionAndStart = 0.0f;
            }
        }
    }
}

// An empty slot is logged and left out, so registered() answers null for its id. The loops over
// listAds still test the reference before they use it.
void AdsHelper::registerAdapter(int id, const engine::Ref<AdsBase>& adapter) {
    if (!adapter) {
        engine::Log::Error(engine::Format("travok: ads helper slot for network {0} is empty; not registered", id));
        return;
    }
    listAds.emplace_back(id, adapter);
}

// Without an SDKManager this counts as the first session, so a gate that asks for one session is
// open and higher ones stay closed.
int AdsHelper::sessions() {
    const SDKManager* sdk = SDKManager::Instance.get();
    return sdk ? sdk->counSessionGame : 1;
}

// Without an SDKManager the time stands at 0, so a gate with a positive start time stays closed.
float AdsHelper::timeInGame() {
    const SDKManager* sdk = SDKManager::Instance.get();
    return sdk ? sdk->timeEnterGame : 0.0f;
}

// ---- Whether ads may appear at all ----

bool AdsHelper::isRemoveAds(int flagCheckGift) {
    // The answer comes from the stored mask alone; the facade's two fields are refreshed on the
    // way for the expiry check in Update. This makes the call usable before a facade exists.
    const int mask = PlayerPrefs::GetInt(kKeyRemoveAds, 0);
    if (AdsHelper* facade = Instance.get()) {
        // Bit 8 marks a timed removal. Without it both fields are cleared, which switches off the
        // expiry check. With it they are read from preferences while flagTimeRmAd is still unset;
        // hours become seconds, so 2 hours are stored as 7,200.
        if ((mask & 8) == 0) {
            facade->flagTimeRmAd = 0;
            facade->timeRmAd = 0;
        } else if (facade->flagTimeRmAd < 1) {
            facade->flagTimeRmAd = PlayerPrefs::GetInt(kKeyRemoveAdsBought, 0);
            facade->timeRmAd = PlayerPrefs::GetInt(kKeyRemoveAdsHours, 0) * kSecondsPerHour;
        }
    }
    // Rewarded ads go away only with bit 2 or 4, while any positive mask removes the rest. A timed
    // removal, mask 8, therefore answers true for interstitials and false for rewarded ads.
    if (flagCheckGift == 1) return (mask & (2 | 4)) != 0;
    return mask > 0;
}

// Without a stored start the difference is the whole count of minutes since 1970. A device clock
// set back before the start gives a negative difference, which also counts as inside the window.
bool AdsHelper::isNoAdsTime() const {
    return DeviceMinutes() - PlayerPrefs::GetInt(kKeyStartNoAds, 0) <= kNoAdsWindowMinutes;
}

// The window is measured in network minutes, and device time only bridges the span since the last
// fetch. With interval 120, begin 1000 and a fetched time of 1030, 90 minutes are left; 40 device
// minutes later 40 < 90 still holds, and after 90 it no longer does. Without a fetched time the
// answer is false.
bool AdsHelper::isRemoveAdsInterval() const {
    const int interval = PlayerPrefs::GetInt(kKeyRemoveInterval, 0);
    const SDKManager* sdk = SDKManager::Instance.get();
    if (interval <= 0 || !sdk || sdk->timeOnline <= 0 || cfStatusRemoveAdsInterval != 1) return false;
    const int now = DeviceMinutes();
    if (sdk->timeWhenGetOnline >= now) return false;
    const int left = interval + PlayerPrefs::GetInt(kKeyRemoveIntervalBegin, 0) - sdk->timeOnline;
    return left > 0 && now - sdk->timeWhenGetOnline < left;
}

// A set bit means that the format is on. Mask 5 has bits 1 and 4, so formats 0 and 2 are on and
// format 1 is off. The showing code asks with 0 for banners, 1 for interstitials and 2 for
// rewarded ads.
bool AdsHelper::isDisableAds(int flag) const {
    if (flag < 0 || flag >= static_cast<int>(kFormatBits.size())) {
        engine::Log::Error(engine::Format("travok: ads helper isDisableAds unknown format {0}; taken as off", flag));
        return true;
    }
    return (currConfig.maskAdsStatus & kFormatBits[static_cast<std::size_t>(flag)]) == 0;
}

// Returns 0 while a gate is closed. A later open gets 1, and a first open gets the configured
// value itself, so callers that need more than yes or no can read it. OpenAdShowat of 0 or less
// turns app-open ads off.
int AdsHelper::isShowOpenAds(bool isShowFirst) const {
    if (currConfig.OpenAdShowat <= 0 || sessions() < currConfig.OpenAdShowat ||
        timeInGame() < static_cast<float>(currConfig.OpenAdTimeShowStart) ||
        GameRes::LevelCommon() < currConfig.OpenadLvshow)
        return 0;
    if (!isShowFirst) return 1;
    return currConfig.OpenAdIsShowFirstOpen > 0 ? currConfig.OpenAdIsShowFirstOpen : 0;
}

// Raises count at once, releases normally come later. While an ad is counted, app-open ads are
// kept back through GameHelper, so each successful show must be followed by a close that releases
// it.
void AdsHelper::setIsAdsShowing(bool isshow) {
    if (isshow) {
        ++count4AdShowing_;
        isWaitSetAdShowing = false;
        if (GameHelper* device = GameHelper::Instance.get()) device->isAlowShowAppOpenAd = false;
        return;
    }
    // The lambda may run after the facade is gone, so it holds a Ref and tests it. More releases
    // than raises can be queued, hence the floor of 0, which keeps a later show from starting at a
    // negative count.
    auto release = [facade = engine::Ref<AdsHelper>(this)]() {
        if (!facade) return;
        facade->isWaitSetAdShowing = false;
        facade->count4AdShowing_ = std::max(0, facade->count4AdShowing_ - 1);
        if (GameHelper* device = GameHelper::Instance.get()) device->isAlowShowAppOpenAd = true;
    };
    // With an ad counted and the queue present, the release waits kAdShowingReleaseDelay, so a
    // caller reading count4AdShowing_ right after this still sees the old value. Otherwise it runs
    // in place.
    if (count4AdShowing_ > 0 && AdsProcessCB::Exists()) {
        isWaitSetAdShowing = true;
        AdsProcessCB::Instance().Enqueue(release, kAdShowingReleaseDelay);
    } else {
        release();
    }
}

// A negative dfValue only looks up, and null then means that the placement has no rule. Zero or
// more creates the missing rule with that flag and keeps it, so later lookups find it too.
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
    // Runs the gates one after another and touches cbFullShow only when all have passed. False
    // means that no ad was started, and this method then reports nothing to cb, so the caller must
    // go on by itself. Several refusals still leave a trace in the counters below.
    placement = WithPrefix(std::move(placement), "full_");
    if (isRemoveAds(0) || isNoAdsTime() || isRemoveAdsInterval() || isDisableAds(1)) {
        engine::Log::Debug("travok: ads full " + placement + " refused: ads removed or off");
        return false;
    }
    if (typeShowOnPlaying >= 1 && currConfig.fullShowPlaying != 1) {
        engine::Log::Debug("travok: ads full " + placement + " refused: not during play");
        return false;
    }
    // An ad counted as on screen blocks a new one for kAdOnScreenGuardMs after the last show. Past
    // that, the count is taken for a leftover of a close that was never reported and is released,
    // so one lost report cannot block ads for good.
    if (count4AdShowing_ > 0) {
        if (DeviceNowMs() - tShowAdsCheckContinue < kAdOnScreenGuardMs) {
            engine::Log::Debug("travok: ads full " + placement + " refused: an ad is on screen");
            return false;
        }
        setIsAdsShowing(false);
    }
    // The two start-up placements skip the every-Nth count below and, inside checkShowFull, the
    // session, level, time and daily gates. Only a short gap since the last interstitial is asked
    // of them.
    const bool isSplash = placement == "full_splash" || placement == "full_resume";
    const DayActiveCondition* dayImpact = currConfig.getDayImpact();

    if (ischecknumover && !isSplash) {
        // The counter rises with the request, before any later gate, and falls to 0 when an ad is
        // shown. With threshold 3, requests 1 and 2 are refused and 3 goes on; if a later gate
        // stops it, request 4 passes this test as well.
        ++deltaloverCountFull;
        int threshold = 0;
        // A matching active day with a call count of 1 or more replaces the level's threshold.
        // From kDayCallOff upward the number is no threshold but switches these requests off for
        // that day.
        if (dayImpact && dayImpact->deltaCall >= 1) {
            if (dayImpact->deltaCall >= kDayCallOff) {
                engine::Log::Debug("travok: ads full " + placement + " refused: off on this active day");
                return false;
            }
            threshold = dayImpact->deltaCall;
        } else {
            threshold = numOverThreshold(level);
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
        // With fullDeltaLose 3 and no credit, loses 1 and 2 give r = 1 and 2 and are refused. Lose
        // 3 gives remainder 0, which is read as 3 and passes. Without that replacement the
        // multiple itself would be refused.
        int r = countLose % currConfig.fullDeltaLose;
        if (r == 0) r = currConfig.fullDeltaLose;
        if (fullStoreCountLose + r < currConfig.fullDeltaLose) {
            engine::Log::Debug("travok: ads full " + placement + " refused: lose step not reached");
            return false;
        }
        // A full credit: if a gate further down refuses this request, the next lose in the same
        // level passes the test at once, since credit plus any r reaches the step. A shown ad or a
        // new level takes the credit back to 0.
        fullStoreCountLose = currConfig.fullDeltaLose;
    } else {
        // A request without a lose, or a step below 2, leaves no credit behind, so counting starts
        // afresh with the next lose.
        fullMemLv4CountLose = level;
        fullStoreCountLose = 0;
    }

    // The placement's rule overrides the caller's choice of list. Flag 0 switches the placement
    // off, 1 gives type 0 and so the normal list, and 5 gives type 4, one of the fixed image lists
    // of showFullCircle.
    if (const AdCfPlacement* rule = getCfAdsPlacement(placement, -1)) {
        if (rule->flagShow <= 0) {
            engine::Log::Debug("travok: ads full " + placement + " refused: placement off");
            return false;
        }
        typeShowImg = rule->flagShow - 1;
    }
    if (idxFullShowCircle >= static_cast<int>(currConfig.fullStepShowCircle.size())) idxFullShowCircle = 0;
    fullRwFlagCount = false;

    // Result 3 means that the full gap has not passed but the shorter image gap has. Such a show
    // uses an image list, 4 unless one was chosen, and gets no second interstitial. Result 1 is a
    // normal show, which may be turned into a rewarded one.
    const int gap = checkShowFull(placement, isSplash, level, isCheckDeltaTime);
    if (gap == 3) {
        isAllowShow2 = false;
        if (typeShowImg <= 0) typeShowImg = 4;
    } else if (gap == 1) {
        if (checkShowLogicFullRw(placement)) {
            fullRwFlagCount = true;
            // Moves the rewarded type into the range 10 to 14, where showFullCircle puts rewarded
            // ids in front of the normal list. Type 2 becomes 12 and tries 24, then 25, then the
            // usual ids.
            typeShowImg = currConfig.fullRwType + 10;
        }
    } else {
        engine::Log::Debug(engine::Format("travok: ads full {0} refused: gap test {1}", placement, gap));
        // Result 2 says that only time is missing, so the wait is used to load. After 0 or -1 a
        // loaded ad could not be shown yet, and nothing is requested.
        if (gap == 2) loadFull4ThisTurn(placement, isSplash, level, 0, ischecknumover);
        return false;
    }

    FIRhelper::logEvent("show_ads_full_call");
    if (isSplash) FIRhelper::logEvent("show_ads_full_resume_call");
    // Must come before any callback is built: the callbacks capture adRequest_, and
    // isCurrentRequest drops the reports of a request that is no longer the current one. The
    // stored close report of the last show goes for the same reason.
    beginAdRequest();
    fullCloseReport_ = nullptr;
    cbFullShow = std::move(cb);
    levelCurr4Full_ = level;
    const StepLevelShowfull* slvf = currConfig.GetStepLevelShowfull(level);
    // Asked before the first ad starts, because a named second network makes showFullCircle delay
    // the first ad by 0.1 s. The answer is a forecast and reserves nothing.
    nameShowFullGift = fullWillShow(placement, slvf);
    const std::string name2 = full2WillShow(placement, level);
    // Counts the ads of this request that are still open. It goes to 1 with the first ad and to 2
    // with the second, and the close callbacks use it to find out which of them is the last.
    statusAds2 = 0;

    const bool imageReplace = gap == 3;
    if (showFullCircle(placement, typeShowImg, slvf, typeShowOnPlaying, isWaitAd, ischecknumover, isAllowShow2,
                       imageReplace, !name2.empty(), isHideBtClose)) {
        // False means that a close report is still owed. While it stays false, waitCheckCbFullErr
        // can tell the caller AD_SHOW_MISS_CB, and it sets the flag itself so that this happens
        // once.
        isFullCallMissCB = false;
        deltaloverCountFull = 0;
        fullStoreCountLose = 0;
        AdjustHelper::LogEvent(AdjustEventName::AdsFull, {});
        AdjustHelper::LogEvent(AdjustEventName::AdsTotal, {});
        Myapi::LogEventApi::Instance().LogAds(Myapi::AdsTypeLog::Interstitial, placement);
        statuschekAdsFullOpenErr = 1;
        ++statusAds2;
        // Types 1 and 3 start the second interstitial together with the first, under it or over it
        // after a delay; types 4 and 6 wait for the close and are handled in fullShowCallback. Bit
        // 1 of fullFlagFor2vscl must be set for either. The second ad gets the same caller
        // callback as the first.
        if (isAllowShow2 && (currConfig.full2TypeShow == 1 || currConfig.full2TypeShow == 3) &&
            (currConfig.fullFlagFor2vscl & 1) != 0) {
            if (showFull2(placement, levelCurr4Full_, isHideBtClose, true, typeShowOnPlaying, isWaitAd, ischecknumover,
                          kFull2TogetherDelay, nameShowFullGift, -1, true, cbFullShow))
                ++statusAds2;
        } else {
            SendCheckErr("full", engine::Format("check_full_2_f0{0}{1}_{2}", isAllowShow2 ? "True" : "False",
                                                currConfig.full2TypeShow, currConfig.fullFlagFor2vscl));
        }
        // This lifetime count is more than statistics: checkShowFull2 compares it with
        // full2CountFull before a second interstitial is allowed, and checkLogVipAds turns it into
        // points.
        const int fullCount = PlayerPrefs::GetInt(kKeyCountFullPoint, 0) + 1;
        PlayerPrefs::SetInt(kKeyCountFullPoint, fullCount);
        AnalyticCommonParam::Instance().countShowAdsFull(fullCount);
        checkLogVipAds();
        CBShowFullGift.Raise(1);
        return true;
    }
    engine::Log::Debug("travok: ads full " + placement + " not shown: no network of its list has one loaded");
    if (!IsOnline()) FIRhelper::logEvent("show_ads_full_fail_not_con");
    // The caller learns of the failure from the return value. Clearing the callback keeps a late
    // report from reaching a caller that has already moved on.
    cbFullShow = nullptr;
    loadFull4ThisTurn(placement == PLFullSplashName ? std::string(AdsBase::PLFullDefault) : placement, isSplash, level,
                      0, ischecknumover);
    return false;
}

// The first range that holds the level decides, with both ends included. With ranges 1 to 10 for 3
// and 11 to 20 for 2, level 11 gives 2, and level 21 falls back to fullDefaultNumover.
int AdsHelper::numOverThreshold(int level) const {
    for (const IntervalLevelShowfull& entry : currConfig.fullListIntervalShow)
        if (entry.startlevel <= level && level <= entry.endLevel) return entry.deltal4Show;
    return currConfig.fullDefaultNumover;
}

// Preloads for the next show. Before initAds it returns without a report; later refusals answer cb
// with AD_LOAD_FAIL. The gates mirror those of showFull but open slightly earlier, so that an ad
// can be there when the show is allowed.
void AdsHelper::loadFull4ThisTurn(std::string placement, bool isSplash, int level, int typeImg, bool ischecknumover,
                                  AdCallBack cb) {
    if (!isinitCall) return;
    placement = WithPrefix(std::move(placement), "full_");
    engine::Log::Debug(engine::Format("travok: ads full load {0} (splash {1}, level {2}, image {3}, every-Nth {4})",
                                      placement, isSplash, level, typeImg, ischecknumover));
    // cbFullLoad belongs to the newest load. An earlier caller that is still waiting hears nothing
    // more, even if this new request is refused below.
    cbFullLoad = nullptr;
    auto refuse = [&placement, &cb](const char* why) {
        SdkUtil::logd("travok: ads full load " + placement + " refused: " + why);
        if (cb) cb(AD_State::AD_LOAD_FAIL);
    };
    if (isRemoveAds(0) || isNoAdsTime() || isDisableAds(1)) return refuse("ads removed or off");
    // The +1 stands for the request to come. With threshold 3 and 1 request counted, 2 < 3 refuses
    // the load; with 2 counted the next request may show, so the load goes ahead.
    if (ischecknumover && !isSplash && deltaloverCountFull + 1 < numOverThreshold(level))
        return refuse("every-Nth request not reached");
    // The time gate is opened kPreloadLeadSeconds ahead of the show's own gate. Session and level
    // are compared without a lead, and the splash load skips all three.
    if (!isSplash && (sessions() < currConfig.fullSessionStart || level < currConfig.fullLevelStart ||
                      timeInGame() + static_cast<float>(kPreloadLeadSeconds) <
                          static_cast<float>(currConfig.fullTimeStart)))
        return refuse("start gates not met");
    if (countFullShowOfDay <= 0) return refuse("daily count used up");

    cbFullLoad = std::move(cb);
    std::vector<int>& circle = currConfig.fullStepShowCircle;
    if (circle.empty() && currConfig.fullStepShowRe.empty()) initListFull();
    if (idxFullShowCircle >= static_cast<int>(circle.size())) idxFullShowCircle = 0;
    // The walk begins at the circle position that the next show will try first, so the ad most
    // likely to be wanted is requested first.
    WalkCursor{idxFullLoad, stepFullLoad, countFullLoad}.Reset(circle, currConfig.fullStepShowRe, idxFullShowCircle);

    AdsBase* admob = adsAdmobMy.get();
    auto loadAdmobNative = [this, admob, &placement] {
        if (!admob) return;
        if (currConfig.fullNtIsIc == 1)
            admob->loadNativeIcFull(placement, nullptr);
        else
            admob->loadNativeFull(placement, nullptr);
    };
    // Stays true while nothing but the network walk has been asked to load. In that case the
    // native ad is loaded at the end as a spare for the shows that replace an interstitial during
    // the shorter image gap.
    bool onlyTheWalk = true;
    // The bits of typeImg choose direct loads that bypass the walk: 1 the native full-screen ad, 2
    // the interstitial of the low-floor adapter, 3 both. Any positive value ends the method after
    // these, so the walk and the second interstitial are left alone.
    if ((typeImg & 1) != 0 && admob) {
        loadAdmobNative();
        onlyTheWalk = false;
    }
    if (((typeImg & 2) != 0 || isSplash) && adsAdmobMyLower) {
        adsAdmobMyLower->loadFull(placement, nullptr);
        onlyTheWalk = false;
    }
    if (typeImg > 0) return;

    // Modes repeat every 20, but the second interstitial below also asks for a value of 19 or
    // less. For the splash, 1 walks the networks and may load the second one, 21 also has mode 1
    // but only walks, and 4 or 24 do neither. Other placements ignore the mode.
    const int mode = isNewlogFirtOpen % 20;
    const bool splashWalks = mode == 1 || mode == 2 || (mode >= 8 && mode <= 19);
    const bool splash = placement == PLFullSplashName;
    if (!splash || splashWalks) {
        loadFullCircle(placement, isSplash, level);
        checkLoadLogicFullRw(placement);
    }
    // The second interstitial is preloaded here only for the types that show it together with the
    // first. A second one shown after the close is requested by showFull2 itself when its own walk
    // finds nothing or its gap is still running.
    if (level >= currConfig.full2LevelStart && (currConfig.full2TypeShow == 1 || currConfig.full2TypeShow == 3) &&
        (!splash || (isNewlogFirtOpen <= 19 && splashWalks))) {
        loadFull2(placement, level);
        onlyTheWalk = false;
    }
    // A splash load may already have cleared onlyTheWalk through the low-floor adapter. Modes 4
    // and 24 are named so that the native ad is loaded for the splash even then.
    if (onlyTheWalk || (splash && (isNewlogFirtOpen == 24 || isNewlogFirtOpen == 4))) loadAdmobNative();
}

// Starts one adapter and returns. A miss reported by that adapter calls this method again for the
// next entry, so the loop itself only skips ids without an enabled adapter. The cursor is shared
// state, which is how the position survives between the calls.
void AdsHelper::loadFullCircle(const std::string& placement, bool isSplash, int lv) {
    for (;;) {
        const std::vector<int>* circle = &currConfig.fullStepShowCircle;
        const std::vector<int>* rest = &currConfig.fullStepShowRe;
        // A level range with its own circle replaces both lists, its rest list included, even when
        // that one is empty. The choice is made anew for each entry from the level passed along.
        if (const StepLevelShowfull* slvf = currConfig.GetStepLevelShowfull(lv);
            slvf && !slvf->fullStepShowCircle.empty()) {
            circle = &slvf->fullStepShowCircle;
            rest = &slvf->fullStepShowRe;
        }
        level4ApplovinFull_ = lv;
        const std::optional<int> entry = WalkCursor{idxFullLoad, stepFullLoad, countFullLoad}.Next(*circle, *rest);
        if (!entry) {
            SdkUtil::logd("travok: ads full load " + placement + " walk ran out");
            // The member is emptied before the call, so the callback runs once and may itself
            // start a new load without having its own callback wiped afterwards.
            if (AdCallBack done = std::exchange(cbFullLoad, nullptr)) done(AD_State::AD_LOAD_FAIL);
            return;
        }
        const int id = *entry;
        AdsBase* adapter = getAdsFromId(id);
        if (!adapter) continue;
        // Any known state other than AD_LOAD_OK counts as a miss and moves the walk on. The facade
        // is tested because a network can answer after the scene object is gone.
        AdCallBack next = [facade = engine::Ref<AdsHelper>(this), placement, isSplash, lv](AD_State state) {
            if (!facade || !IsKnownAdState(state, "full load " + placement)) return;
            if (state == AD_State::AD_LOAD_OK) {
                if (AdCallBack done = std::exchange(facade->cbFullLoad, nullptr)) done(AD_State::AD_LOAD_OK);
                return;
            }
            facade->loadFullCircle(placement, isSplash, lv);
        };
        // The id selects the format as well as the network: 20, 60, 70 and 71 are native
        // full-screen ads, with 20 in its second layout when fullNtIsIc is 1, while 24 and 25 are
        // the two rewarded kinds. Everything else loads a plain interstitial.
        if (id == 20 && currConfig.fullNtIsIc == 1)
            adapter->loadNativeIcFull(placement, std::move(next));
        else if (id == 20 || id == 60 || id == 70 || id == 71)
            adapter->loadNativeFull(placement, std::move(next));
        else if (id == 24)
            adapter->loadFullRwInter(placement, std::move(next));
        else if (id == 25)
            adapter->loadFullRwRw(placement, std::move(next));
        else
            adapter->loadFull(placement, std::move(next));
        return;
    }
}

bool AdsHelper::fullRwCapsReached() const {
    // A negative type turns rewarded interstitials off altogether. The total is kept in
    // preferences across runs, and the session count lives in memory.
    return currConfig.fullRwType < 0 || fullRwNumTotal >= currConfig.fullRwNumTotal ||
           fullRwNumSession >= currConfig.fullRwNumSession;
}

// Applies the tests of checkShowLogicFullRw with each time gate opened kPreloadLeadSeconds
// earlier, so the rewarded ad can be loaded when showFull first allows it. With a start time of
// 100 s and a lead of 10 s it would load from second 90.
void AdsHelper::checkLoadLogicFullRw(const std::string& placement) {
    if (fullRwCapsReached()) return;
    const SDKManager* sdk = SDKManager::Instance.get();
    const float inSession = sdk ? sdk->timeEnterSession : 0.0f;
    const float lead = static_cast<float>(kPreloadLeadSeconds);
    if (timeInGame() >= static_cast<float>(currConfig.fullRwTimeStart) - lead &&
        inSession >= static_cast<float>(currConfig.fullRwTimeSession) - lead &&
        (SdkUtil::CurrentTimeMilis() - fullRwTimeShow) / kMsPerSecond >= currConfig.fullRwDeltatime - kPreloadLeadSeconds &&
        adsAdmobMy)
        loadFullRwCircle(placement, currConfig.fullRwType);
}

// Types 0 and 2 ask for the first rewarded kind, the others for the second. On failure, type 2
// goes on as type 1 and types 3 and 4 go on as type 0, so each tries both kinds once and in its
// own order; 0 and 1 try a single kind.
void AdsHelper::loadFullRwCircle(const std::string& placement, int typeAds) {
    AdsBase* admob = adsAdmobMy.get();
    if (!admob) return;
    AdCallBack fallback = [facade = engine::Ref<AdsHelper>(this), placement, typeAds](AD_State state) {
        if (!facade || !IsKnownAdState(state, "full rw load " + placement) || state != AD_State::AD_LOAD_FAIL) return;
        if (typeAds == 2)
            facade->loadFullRwCircle(placement, 1);
        else if (typeAds == 3 || typeAds == 4)
            facade->loadFullRwCircle(placement, 0);
    };
    // The fallback's own failure ends the retry: types 0 and 1 have none.
    if (typeAds == 0 || typeAds == 2)
        admob->loadFullRwInter(placement, std::move(fallback));
    else
        admob->loadFullRwRw(placement, std::move(fallback));
}

void AdsHelper::loadFullRw4ThisTurn(std::string placement, int level, AdCallBack cb) {
    if (!isinitCall) return;
    placement = WithPrefix(std::move(placement), "full_");
    // Tests sessions, level and the daily count, but neither the caps nor the start times that
    // checkLoadLogicFullRw looks at. A call from outside can therefore load before those are met.
    const bool refused = isRemoveAds(0) || isNoAdsTime() || isDisableAds(1) ||
                         sessions() < currConfig.fullSessionStart || level < currConfig.fullLevelStart ||
                         countFullShowOfDay <= 0;
    if (refused) {
        if (cb) cb(AD_State::AD_LOAD_FAIL);
        return;
    }
    loadFullRwCircle(placement, currConfig.fullRwType);
}

// The normal interstitial list of a show: the circle list read once around
// from the rotating position, then the whole rest list. The count of
// circle entries is returned through circleCount.
std::vector<int> AdsHelper::normalFullList(const StepLevelShowfull* slvf, int& circleCount) {
    const std::vector<int>* circle = &currConfig.fullStepShowCircle;
    const std::vector<int>* rest = &currConfig.fullStepShowRe;
    if (slvf && !slvf->fullStepShowCircle.empty()) {
        circle = &slvf->fullStepShowCircle;
        rest = &slvf->fullStepShowRe;
        if (slvf->startlevel != lvFullStepStart && slvf->endLevel != lvFullStepEnd) {
            idxFullShowCircle = 0;
            lvFullStepStart = slvf->startlevel;
            lvFullStepEnd = slvf->endLevel;
        }
    }
    // Needed after the choice of list, because a level's own circle can be shorter than the
    // general one the position was last used with. AroundThenRest would wrap a larger start, but
    // the stored position has to be valid for the rotation step too.
    if (idxFullShowCircle >= static_cast<int>(circle->size())) idxFullShowCircle = 0;
    circleCount = static_cast<int>(circle->size());
    return AroundThenRest(*circle, idxFullShowCircle, *rest);
}

// Forecasts the network name by walking the same order as showFullCircle. An empty answer stands
// both for a loaded id 20 and for nothing loaded, so it must not be read as "no ad". It is no pure
// query: normalFullList may reset the rotation.
std::string AdsHelper::fullWillShow(const std::string& placement, const StepLevelShowfull* slvf) {
    int circleCount = 0;
    for (int id : normalFullList(slvf, circleCount)) {
        AdsBase* adapter = getAdsFromId(id);
        if (!adapter) continue;
        if (id == 20) {
            const int loaded = currConfig.fullNtIsIc == 1 ? adapter->getNativeIcFullLoaded(placement)
                                                          : adapter->getNativeFullLoaded(placement);
            if (loaded >= 1) return "";
        } else if (id == 60) {
            if (adapter->getNativeFullLoaded(placement) >= 1) return "max";
        } else if (id == 70 || id == 71) {
            if (adapter->getNativeFullLoaded(placement) >= 1) return "fb";
        } else if (adapter->getFullLoaded(placement) >= 1) {
            return adapter->getFullNetName();
        }
    }
    return "";
}

bool AdsHelper::showFullCircle(const std::string& placement, int typeShowImg, const StepLevelShowfull* slvf,
                               int typeShowOnPlaying, bool isWaitAd, bool ischecknumover, bool isAllowShow2,
                               bool imageReplace, bool isDelayShow, bool isHideBtClose) {
    setIsAdsShowing(false);
    // Indexed by typeShowImg. Entry 4 tries 20, 70, 10 and 60 in this order, and entry 5 does the
    // same after network 0. Entry 0 is empty because type 0 takes the normal list instead.
    static const std::array<std::vector<int>, 8> kImageLists{
        std::vector<int>{}, {20}, {10}, {60}, {20, 70, 10, 60}, {0, 20, 70, 10, 60}, {70}, {70, 20}};
    std::vector<int> ids;
    // Stays 0 for the fixed image lists, so trying their entries does not move the rotation of the
    // normal list.
    int count = 0;
    if (typeShowImg >= 1 && typeShowImg <= 7) {
        ids = kImageLists[static_cast<std::size_t>(typeShowImg)];
    } else {
        ids = normalFullList(slvf, count);
    }
    std::vector<int> front;
    // Types 10 to 14 have filled ids with the normal list above; the rewarded ids go in front of
    // it. If no rewarded ad is loaded, the show still ends with an ordinary interstitial.
    switch (typeShowImg) {
    case 10: front = {24}; break;
    case 11: front = {25}; break;
    case 12: front = {24, 25}; break;
    case 13: front = {25, 24}; break;
    case 14: {
        auto inCircle = [this](int id) {
            const auto& c = currConfig.fullStepShowCircle;
            return std::find(c.begin(), c.end(), id) != c.end();
        };
        // Type 14 borrows the rewarded ads of networks 3 and 6, but only when the adapter is
        // enabled and its id is part of the configured circle. With both present the front reads
        // 30, 62, 25, 24.
        if (adsIron && adsIron->isEnable && inCircle(3)) front.push_back(30);
        if (adsApplovinMax && adsApplovinMax->isEnable && inCircle(6)) front.push_back(62);
        front.push_back(25);
        front.push_back(24);
        break;
    }
    default: break;
    }
    ids.insert(ids.begin(), front.begin(), front.end());
    if (ids.empty()) return false;

    const float delay = isDelayShow ? 0.1f : 0.0f;
    const float wait = isWaitAd ? 1.0f : 0.0f;
    const int timeClose =
        placement == PLFullSplashName ? kSplashNativeCloseSeconds : PlayerPrefs::GetInt(kKeyTimeCloseNtFull, 5);
    // A show with typeShowOnPlaying 2 leaves the interval clocks alone, both here and in the close
    // callback, so it does not push back the next regular interstitial.
    const bool setTime = typeShowOnPlaying != 2;
    for (std::size_t k = 0; k < ids.size(); ++k) {
        // The first entries, as many as the circle holds, move the rotation on.
        if (static_cast<int>(k) < count) idxFullShowCircle = idxFullShowCircle + 1 >= count ? 0 : idxFullShowCircle + 1;
        const int id = ids[k];
        AdsBase* adapter = getAdsFromId(id);
        if (!adapter) continue;
        enum class Kind { Plain, Native, Rewarded } kind = Kind::Plain;
        bool started = false;
        AdCallBack report;
        if (id == 20 || id == 60 || id == 70 || id == 71) {
            kind = Kind::Native;
            const bool icon = id == 20 && currConfig.fullNtIsIc == 1;
            const int loaded = icon ? adapter->getNativeIcFullLoaded(placement) : adapter->getNativeFullLoaded(placement);
            if (loaded < 1) continue;
            nameShowFullGift = adapter->getFullNetName();
            AdCallBack cb = fullShowCallback(placement, typeShowOnPlaying, isWaitAd, ischecknumover, isAllowShow2,
                                             imageReplace, isHideBtClose, false);
            // cb is moved into the adapter below, so a copy is kept for waitStatusAdsCloseErr,
            // which may have to close the show itself. Both copies share one closed flag and
            // together count as a single close.
            report = cb;
            // Native shows take the wait in seconds and the extra delay in milliseconds as two
            // arguments, so 0.1 s becomes 100. The other formats get a single sum, 1.1 s when both
            // apply.
            const int timeNtDl = static_cast<int>(delay * 1000.0f);
            started = icon ? adapter->showNativeIcFull(placement, wait, timeNtDl, isHideBtClose, false, timeClose, true,
                                                       std::move(cb))
                           : adapter->showNativeFull(placement, wait, timeNtDl, isHideBtClose, false, timeClose, true,
                                                     std::move(cb));
        } else {
            AdCallBack cb = fullShowCallback(placement, typeShowOnPlaying, isWaitAd, ischecknumover, isAllowShow2,
                                             imageReplace, isHideBtClose, true);
            report = cb;
            if (id == 24) {
                kind = Kind::Rewarded;
                if (adapter->getFullRwInterLoaded(placement) < 1) continue;
                nameShowFullGift = adapter->getFullRwInterNetName();
                started = adapter->showFullRwInter(placement, delay + wait, false, std::move(cb));
            } else if (id == 25) {
                kind = Kind::Rewarded;
                if (adapter->getFullRwRwLoaded(placement) < 1) continue;
                nameShowFullGift = adapter->getFullRwRwNetName();
                started = adapter->showFullRwRw(placement, delay + wait, false, std::move(cb));
            } else if (id == 30 || id == 62) {
                kind = Kind::Rewarded;
                if (adapter->getGiftLoaded(placement) < 1) continue;
                nameShowFullGift = adapter->getGiftNetName();
                started = adapter->showGift(placement, delay + wait, std::move(cb));
            } else {
                if (adapter->getFullLoaded(placement) < 1) continue;
                nameShowFullGift = adapter->getFullNetName();
                started = adapter->showFull(placement, delay + wait, false, std::move(cb));
            }
        }
        // Being loaded is no promise to start. An adapter that answers false just passes the turn
        // on, while the rotation has already moved past it.
        if (!started) continue;
        // Stored only once the ad has started, so it never holds the callback of an attempt that
        // failed.
        fullCloseReport_ = std::move(report);
        if (kind == Kind::Plain) {
            // Arms the watch for a missing close: 1 means shown, OnApplicationPause makes it 2,
            // and waitStatusAdsCloseErr acts on 2. Native shows do not arm it.
            statuschekAdsFullCloseErr = 1;
            subCountShowFull();
            whenShowFullOk(isWaitAd, false, adapter->adsType, setTime, imageReplace);
        } else if (kind == Kind::Native) {
            subCountShowFull();
            whenShowFullOk(isWaitAd, false, -id, setTime, imageReplace);
        } else {
            statuschekAdsFullCloseErr = 1;
            // Feeds the caps and the gap of rewarded interstitials. The total and the time are
            // written to preferences at once, the time in whole seconds, which Awake multiplies
            // back to milliseconds.
            fullRwTimeShow = SdkUtil::CurrentTimeMilis();
            ++fullRwNumTotal;
            ++fullRwNumSession;
            PlayerPrefs::SetInt(kKeyNumFullRw, fullRwNumTotal);
            PlayerPrefs::SetInt(kKeyFullRwTimeShow, static_cast<int>(fullRwTimeShow / kMsPerSecond));
            subCountShowFull();
            whenShowFullOk(isWaitAd, false, -id, setTime, imageReplace);
        }
        if (placement == PLFullSplashName || placement == AdsBase::PLFullResume)
            FIRhelper::logEvent("show_ads_full_resume");
        return true;
    }
    return false;
}

AdCallBack AdsHelper::fullShowCallback(const std::string& placement, int typeShowOnPlaying, bool isWaitAd,
                                       bool ischecknumover, bool isAllowShow2, bool imageReplace, bool isHideBtClose,
                                       bool isPlain) {
    // One close per ad: a repeated close or failure report is dropped.
    auto closed = std::make_shared<bool>(false);
    // The request number is captured now, so reports that arrive after a newer show are recognised
    // as old. The closed flag sits behind a shared pointer because std::function copies its
    // target: a flag stored by value would let each copy report its own close.
    return [facade = engine::Ref<AdsHelper>(this), request = adRequest_, closed, placement, typeShowOnPlaying,
            isWaitAd, ischecknumover, isAllowShow2, imageReplace, isHideBtClose, isPlain](AD_State state) {
        AdsHelper* self = facade.get();
        if (!self || !IsKnownAdState(state, "full " + placement)) return;
        SdkUtil::logd(engine::Format("travok: ads full {0} show state {1}", placement, static_cast<int>(state)));
        if (!self->isCurrentRequest(request, "full")) return;
        if (state == AD_State::AD_SHOW_FAIL || state == AD_State::AD_CLOSE) {
            if (std::exchange(*closed, true)) {
                engine::Log::Warning("travok: ads full " + placement + " reported its close again; dropped");
                return;
            }
            self->isFullCallMissCB = true;
            self->statuschekAdsFullOpenErr = 0;
            if (isPlain) self->statuschekAdsFullCloseErr = 0;
            if (SDKManager* sdk = SDKManager::Instance.get()) sdk->closeWaitShowFull();
            // The first argument is false, so this only hides the backdrop and restarts the gap
            // clocks. The caller is told further down, after the second interstitial has had its
            // chance to start.
            self->onclickCloseFullGift(false, true, false, typeShowOnPlaying != 2, imageReplace);
            const ObjectAdsCf& cf = self->currConfig;
            // Types 4 and 6 show the second interstitial after the first one closes. It must start
            // before the count below is lowered: its increment is what tells this callback that
            // the request is not over yet.
            if (isAllowShow2 && (cf.full2TypeShow == 4 || cf.full2TypeShow == 6) && (cf.fullFlagFor2vscl & 1) != 0 &&
                self->showFull2(placement, self->levelCurr4Full_, isHideBtClose, true, typeShowOnPlaying, isWaitAd,
                                ischecknumover, 0.0f, "", 0, true, self->cbFullShow))
                ++self->statusAds2;
            // The old value decides. With one ad, 1 is read and the caller is told. With two, the
            // first close reads 2 and returns, and the second reads 1 and reports. An after-close
            // ad has just raised the count from 1 to 2, so the same rule makes the caller wait for
            // it.
            const int open = self->statusAds2--;
            if (open >= 2) return;
            self->setIsAdsShowing(false);
            if (self->cbFullShow) self->cbFullShow(state);
            return;
        }
        if (state == AD_State::AD_SHOW) {
            if (self->bgFullGift) self->bgFullGift->SetActive(false);
            if (SDKManager* sdk = SDKManager::Instance.get()) sdk->closeWaitShowFull();
        }
        if (self->cbFullShow) self->cbFullShow(state);
    };
}

void AdsHelper::whenShowFullOk(bool isWaitAd, bool isShoww2, int typeShow, bool isSetTimeFull, bool isFullImgReTime) {
    isShowFulled_ = true;
    setIsAdsShowing(true);
    typeFullGift = 0;
    showTransFullGift();
    const std::int64_t now = DeviceNowMs();
    if (isSetTimeFull) {
        // The image clock restarts with either kind of show. An ad that merely filled in during
        // the image gap leaves tFullShow untouched, so the wait for the next full interstitial
        // keeps running.
        tFullImgShow = now;
        if (!isFullImgReTime) tFullShow = now;
        tShowAdsCheckContinue = now;
    }
    if (isWaitAd)
        if (SDKManager* sdk = SDKManager::Instance.get()) sdk->showWait4ShowFull();
    // The second interstitial is logged under its own events and returns here, so it is left out
    // of show_ads_total and of the count in logCountTotal.
    if (isShoww2) {
        tFullImgShow = now;
        tFull2Show = now;
        FIRhelper::logEvent("show_ads_full2");
        std::string event;
        switch (typeShow) {
        case 10: event = "show_ads_full2_10"; break;
        case 20: event = "show_ads_full2_nt"; break;
        case 21: event = "show_ads_full2_open"; break;
        case 60: event = "show_ads_full2_nt6"; break;
        case 61: event = "show_ads_full2_open6"; break;
        case 70:
        case 71: event = "show_ads_full2_nt1"; break;
        default: break;
        }
        if (!event.empty()) FIRhelper::logEvent(event);
        return;
    }
    FIRhelper::logEvent("show_ads_total");
    FIRhelper::logEvent("show_ads_full");
    std::string event;
    // The sign tells the callers apart: a plain interstitial passes its network id, and the native
    // and rewarded kinds pass the negative list id, so -20 and network 20 could not be mixed up.
    // Network 0 matches neither branch and gets no typed event.
    if (typeShow >= 1) {
        event = "show_ads_full_" + std::to_string(typeShow);
    } else {
        switch (typeShow) {
        case -20: event = "show_ads_full_nt"; break;
        case -21: event = "show_ads_full_open"; break;
        case -24: event = "show_ads_full_rwinter0"; break;
        case -25: event = "show_ads_full_rwrw0"; break;
        case -30: event = "show_ads_full_rwrw3"; break;
        case -60: event = "show_ads_full_nt6"; break;
        case -61: event = "show_ads_full_open6"; break;
        case -62: event = "show_ads_full_rwrw6"; break;
        case -70:
        case -71: event = "show_ads_full_nt1"; break;
        default: break;
        }
    }
    if (!event.empty()) FIRhelper::logEvent(event);
    logCountTotal();
}

// The gap clocks restart at the close as well as at the show, so a gap is measured from the moment
// the player gets back to the game and a long ad does not eat it up.
void AdsHelper::onclickCloseFullGift(bool isCallCb, bool isFull, bool isFull2, bool isSetTimeFull,
                                     bool isfullImgrebytime) {
    if (bgFullGift) bgFullGift->SetActive(false);
    const std::int64_t now = DeviceNowMs();
    if (!isFull) {
        tGiftShow = now;
        if (isFull2) tFull2Show = now;
    } else if (isSetTimeFull) {
        tFullImgShow = now;
        if (!isfullImgrebytime) tFullShow = now;
        // A closed second interstitial restarts the full gap even when isfullImgrebytime would
        // have spared it. The second gap is restarted as well, which checkShowFull2 compares with
        // full2Deltatime.
        if (isFull2) {
            tFullShow = now;
            tFull2Show = now;
        }
    }
    // The close callbacks pass false and report to the caller themselves. With true this method
    // acts as the report: it releases the screen and sends AD_SHOW_FAIL to whichever format
    // typeFullGift names as the last one shown.
    if (!isCallCb) return;
    setIsAdsShowing(false);
    if (typeFullGift != 0) {
        isGiftCallMissCB = true;
        statuschekAdsGiftErr = 0;
        if (cbGiftShow) cbGiftShow(AD_State::AD_SHOW_FAIL);
    } else {
        isFullCallMissCB = true;
        if (SDKManager* sdk = SDKManager::Instance.get()) sdk->closeWaitShowFull();
        if (cbFullShow) cbFullShow(AD_State::AD_SHOW_FAIL);
    }
}

void AdsHelper::logCountTotal() {
    ++countTotalShowAds;
    PlayerPrefs::SetInt(kKeyCountToShow, countTotalShowAds);
    const std::string event = engine::Format("show_ads_total_{0:000}", countTotalShowAds);
    FIRhelper::logEvent(event);
    const int n = countTotalShowAds;
    // The per-count event is sent to analytics for each show, but attribution gets milestones
    // only: shows 3, 5 and 15 and the multiples of 10.
    if (n == 3 || n == 5 || n == 15 || n % 10 == 0) AppsFlyerHelperScript::logEvent(event, {});
}

// The rest list is consulted when the circle is empty or isAll is set. Otherwise a circle with
// nothing loaded answers false, even if a later network has an ad ready.
bool AdsHelper::isFull4Show(const std::string& placement, bool isOpenAds, bool isAll) {
    auto loadedIn = [this, &placement](const std::vector<int>& ids) {
        for (int id : ids)
            if (FullLoadedOn(id, placement) >= 1) return true;
        return false;
    };
    if (loadedIn(currConfig.fullStepShowCircle)) return true;
    if (!currConfig.fullStepShowCircle.empty() && !isAll) return false;
    SdkUtil::logd(engine::Format("travok: ads full isFull4Show {0} open {1}", placement, isOpenAds));
    return loadedIn(currConfig.fullStepShowRe);
}

void AdsHelper::setTimeShowFull() {
    tFullShow = DeviceNowMs();
    tFullImgShow = tFullShow;
}

// Id 10 counts only with incluseImg, so a caller can ask whether something other than that
// adapter's interstitial is waiting.
bool AdsHelper::hasFullLoaded(const std::string& placement, bool incluseImg) {
    for (const std::vector<int>* list : {&currConfig.fullStepShowCircle, &currConfig.fullStepShowRe})
        for (int id : *list)
            if ((id != 10 || incluseImg) && FullLoadedOn(id, placement) >= 1) return true;
    return false;
}

// A dry run of showFull that adds 1 to the request counter for its comparison without raising it.
// It does not apply the lose step, the placement rules or the active day's call count, so a later
// show can still be refused. It may release a count left over from an unreported close.
bool AdsHelper::checkFullWillShow(const std::string& placement, bool isSplash, int level, bool isShowOnPlaying,
                                  bool ischecknumover) {
    if (isRemoveAds(0) || isNoAdsTime() || isDisableAds(1)) return false;
    if (isShowOnPlaying && currConfig.fullShowPlaying != 1) return false;
    if (count4AdShowing_ > 0) {
        if (DeviceNowMs() - tShowAdsCheckContinue < kAdOnScreenGuardMs) return false;
        setIsAdsShowing(false);
    }
    if (ischecknumover && !isSplash && deltaloverCountFull + 1 < numOverThreshold(level)) return false;
    const int gap = checkShowFull(placement, isSplash, level, true);
    return (gap == 1 || gap == 3) && isFull4Show(placement, false, true);
}

// ---- Second interstitial: gates and preload ----

std::string AdsHelper::Full2Placement(std::string placement) {
    // gift_default and full_default both become full_2_default, so the second ad shares one name
    // whatever came before it. The full_2_ test has to stand before the full_ test, or a finished
    // name would get the prefix twice. Both short prefixes have five characters, hence substr(5).
    if (placement.starts_with("gift_")) return "full_2_" + placement.substr(5);
    if (placement.starts_with("full_2_")) return placement;
    if (placement.starts_with("full_")) return "full_2_" + placement.substr(5);
    return "full_2_" + placement;
}

// Returns 1 when the second interstitial may show and 2 when just time is missing. Lower results
// mean a closed gate: 0 for level, count or start time, -1 for a used-up day and -2 for the
// feature being off. Callers go on to load with 1 or 2, and each refusal sends its own diagnostic
// code.
int AdsHelper::checkShowFull2(const std::string& placement, int level, bool is4Load) const {
    const int tested = is4Load ? level + 1 : level;
    auto refuse = [&placement](const std::string& why, int result) {
        SendCheckErr("full2 " + placement, "check_full_2_" + why);
        return result;
    };
    if ((currConfig.fullFlagFor2vscl & 3) == 0)
        return refuse("f31_" + std::to_string(currConfig.fullFlagFor2vscl), -2);
    if (tested < currConfig.full2LevelStart)
        return refuse(engine::Format("f32_{0}_{1}", currConfig.full2LevelStart, tested), 0);
    if (countFullShowOfDay < 1)
        return refuse(engine::Format("f33_{0}_{1}", countFullShowOfDay, currConfig.fullTotalOfday), -1);
    const int shown = PlayerPrefs::GetInt(kKeyCountFullPoint, 0);
    if (shown < currConfig.full2CountFull)
        return refuse(engine::Format("f34_{0}_{1}", shown, currConfig.full2CountFull), 0);
    const SDKManager* sdk = SDKManager::Instance.get();
    const float inSession = sdk ? sdk->timeEnterSession : 0.0f;
    if (timeInGame() < static_cast<float>(currConfig.full2Starttime) ||
        inSession < static_cast<float>(currConfig.full2Sessiontime)) {
        // During the first 20 s of both clocks the answer is 2 and not 0, which lets loadFull2
        // start a preload right after launch although a show is still far off.
        if (timeInGame() < 20.0f && inSession < 20.0f) return refuse("f35", 2);
        return refuse("f36", 0);
    }
    if (DeviceNowMs() - tFull2Show >= currConfig.full2Deltatime) return 1;
    return refuse("f37_" + std::to_string(currConfig.full2Deltatime), 2);
}

void AdsHelper::loadFull2(std::string placement, int level, AdCallBack cb) {
    placement = Full2Placement(std::move(placement));
    auto fail = [&cb] {
        if (cb) cb(AD_State::AD_LOAD_FAIL);
    };
    if (isRemoveAds(0) || isNoAdsTime() || isDisableAds(1)) return fail();
    if (level < currConfig.full2LevelStart || countFullShowOfDay < 1) return fail();
    // 1 and 2 both let the load go on, since a gap that is still running is the right time to
    // fetch the ad. The closed gates, 0 and below, report AD_LOAD_FAIL.
    if (checkShowFull2(placement, level, true) < 1) return fail();
    if (currConfig.full2StepShowCircle.empty()) initListFull2();
    const std::vector<int>& circle = currConfig.full2StepShowCircle;
    if (idxFull2ShowCircle >= static_cast<int>(circle.size())) idxFull2ShowCircle = 0;
    if (circle.empty()) return fail();
    WalkCursor{idxFull2Load, stepFull2Load, countFull2Load}.Reset(circle, currConfig.full2StepShowRe,
                                                                   idxFull2ShowCircle);
    loadFull2Circle(placement, std::move(cb));
}

// Works like loadFullCircle, but the caller's callback travels inside the lambda and not in a
// member, so a newer load does not silence it. The walk position is still shared between all loads
// of the second interstitial.
void AdsHelper::loadFull2Circle(const std::string& placement, AdCallBack cb) {
    for (;;) {
        const std::optional<int> entry = WalkCursor{idxFull2Load, stepFull2Load, countFull2Load}.Next(
            currConfig.full2StepShowCircle, currConfig.full2StepShowRe);
        if (!entry) {
            if (cb) cb(AD_State::AD_LOAD_FAIL);
            return;
        }
        const int id = *entry;
        AdsBase* adapter = getAdsFromId(id);
        const bool admobKind = id == 20 || id == 21;
        const bool known = id == 10 || id == 20 || id == 21 || id == 60 || id == 61 || id == 70 || id == 71;
        // Skips ids without an enabled adapter, ids the second interstitial has no format for, and
        // 20 or 21 when they lead to a network other than 0. Each pass uses up one step of the
        // finite walk, so the loop ends.
        if (!adapter || !known || (admobKind && adapter->adsType != 0)) continue;
        AdCallBack next = [facade = engine::Ref<AdsHelper>(this), placement, cb](AD_State state) {
            if (!facade || !IsKnownAdState(state, "full2 load " + placement)) return;
            if (state == AD_State::AD_LOAD_OK) {
                if (cb) cb(AD_State::AD_LOAD_OK);
                return;
            }
            facade->loadFull2Circle(placement, cb);
        };
        if (id == 10)
            adapter->loadFull(placement, std::move(next));
        else if (id == 21 || id == 61)
            adapter->loadOpenAd(placement, std::move(next));
        else if (id == 20 && currConfig.fullNtIsIc == 1)
            adapter->loadNativeIcFull(placement, std::move(next));
        else
            adapter->loadNativeFull(placement, std::move(next));
        return;
    }
}

// ---- Second interstitial: show ----

std::string AdsHelper::full2WillShow(const std::string& placement, int lv) {
    const std::string name = Full2Placement(placement);
    // Names the network of the coming second ad for two uses: showFull delays its first ad when
    // there is a name, and showGift compares the name with its own network. Empty covers a closed
    // gate, nothing loaded and also a loaded native ad with id 20 or 60. The list is read from the
    // rotation without moving it.
    if (checkShowFull2(name, lv, false) != 1 || !adsAdmobMy) return "";
    if (currConfig.full2TypeShow < 1) return "";
    for (int id : AroundThenRest(currConfig.full2StepShowCircle, idxFull2ShowCircle, currConfig.full2StepShowRe)) {
        AdsBase* adapter = nullptr;
        switch (id) {
        case 10:
            adapter = adsAdmobMyLower.get();
            if (adapter && adapter->getFullLoaded(name) >= 1) return "admob";
            break;
        case 20: {
            adapter = adsAdmobMy.get();
            const int loaded =
                currConfig.fullNtIsIc == 1 ? adapter->getNativeIcFullLoaded(name) : adapter->getNativeFullLoaded(name);
            if (loaded >= 1) return "";
            break;
        }
        case 21:
            if (adsAdmobMy->getOpenAdLoaded(name) >= 1) return "admob";
            break;
        case 60:
            adapter = adsApplovinMaxMy.get();
            if (adapter && adapter->getNativeFullLoaded(name) >= 1) return "";
            break;
        case 61:
            adapter = adsApplovinMaxMy.get();
            if (adapter && adapter->getOpenAdLoaded(name) >= 1) return adapter->getFullNetName();
            break;
        case 70:
        case 71:
            adapter = adsFb.get();
            if (adapter && adapter->getNativeFullLoaded(name) >= 1) return "fb";
            break;
        default: break;
        }
    }
    return "";
}

bool AdsHelper::showFull2(std::string placement, int level, bool isHideBtClose, bool isFull, int typeShowOnPlaying,
                          bool isWaitAd, bool ischecknumover, float timeDelay, const std::string& netFG,
                          int stateShowAfter, bool isautoClosentfullwhenClick, AdCallBack cb) {
    // Called by showFull and showGift right after their first ad starts, or by the close callbacks
    // when the second ad follows the close. A true answer obliges the caller to raise statusAds2,
    // because this method does not do it.
    placement = Full2Placement(std::move(placement));
    if (isRemoveAds(0) || isNoAdsTime() || isRemoveAdsInterval() || isDisableAds(1)) {
        SendCheckErr("full2 " + placement, "check_full_2_f1");
        return false;
    }
    if (typeShowOnPlaying >= 1) {
        SendCheckErr("full2 " + placement, "check_full_2_f2");
        return false;
    }
    levelCurr4Full_ = level;
    const int gate = checkShowFull2(placement, level, false);
    if (gate != 1) {
        // Result 2 means that only the gap is still running, so the ad is requested for the next
        // chance. The other results would make the load fail at the same gate.
        if (gate == 2) loadFull2(placement, level);
        SendCheckErr("full2 " + placement, "check_full_2_f3");
        return false;
    }
    // Raised before the comparison: with full2Numover 2 the first request is refused and the
    // second goes on. Requests without ischecknumover neither count nor are held back.
    if (ischecknumover && ++deltaloverCountFull2 < currConfig.full2Numover) {
        SendCheckErr("full2 " + placement, "check_full_2_f4_" + std::to_string(currConfig.full2Numover));
        return false;
    }
    if (idxFull2ShowCircle >= static_cast<int>(currConfig.full2StepShowCircle.size())) idxFull2ShowCircle = 0;
    FIRhelper::logEvent("show_ads_full2_call");
    cbFull2Show = std::move(cb);
    if (showFull2Circle(placement, isFull, isWaitAd, timeDelay, netFG, stateShowAfter, isHideBtClose,
                        isautoClosentfullwhenClick)) {
        isFullCallMissCB = false;
        // A shown second interstitial restarts the every-Nth count of both kinds, so the next
        // regular interstitial has to collect its requests again.
        deltaloverCountFull = 0;
        deltaloverCountFull2 = 0;
        CBShowFullGift.Raise(1);
        return true;
    }
    if (!IsOnline()) FIRhelper::logEvent("show_ads_full2_fail_not_con");
    loadFull2(placement, levelCurr4Full_);
    return false;
}

bool AdsHelper::showFull2Circle(const std::string& placement, bool isFull, bool isShowWait, float timeNtdl,
                                const std::string& nameFullGift, int stateShowAfter, bool isHideBtClose,
                                bool isautoClosentfullwhenClick) {
    setIsAdsShowing(false);
    AdsBase* admob = adsAdmobMy.get();
    // The whole walk depends on this adapter, even for ids served by other networks; full2WillShow
    // asks for it too.
    if (!admob) return false;
    const std::vector<int>& circle = currConfig.full2StepShowCircle;
    std::vector<int> ids = AroundThenRest(circle, idxFull2ShowCircle, currConfig.full2StepShowRe);
    // Native ads get a second try at the end.
    for (int native : {20, 60})
        if (std::find(ids.begin(), ids.end(), native) != ids.end()) ids.push_back(native);
    // Limits the rotation to the circle entries at the front of ids. The rest list and the
    // repeated native ids at the end no longer move it.
    int circleLeft = static_cast<int>(circle.size());
    const float wait = isShowWait ? 1.0f : 0.0f;
    const int timeNtDl = static_cast<int>(timeNtdl * 1000.0f);
    const int timeClose = PlayerPrefs::GetInt(kKeyTimeCloseNtFull2, 3);
    SdkUtil::logd(engine::Format("travok: ads full2 {0} walk (after {1}, first {2}, state {3})", placement,
                                 isFull ? "interstitial" : "rewarded", nameFullGift, stateShowAfter));
    for (std::size_t k = 0; k < ids.size() && currConfig.full2TypeShow >= 1; ++k) {
        if (circleLeft > 0) {
            idxFull2ShowCircle = idxFull2ShowCircle + 1 >= static_cast<int>(circle.size()) ? 0 : idxFull2ShowCircle + 1;
            --circleLeft;
        }
        const int id = ids[k];
        // Made anew for each entry, because the previous one may have been moved into an adapter
        // that then declined. Each attempt also gets its own closed flag this way.
        AdCallBack cb = full2ShowCallback(isFull);
        bool started = false;
        int kind = id;
        switch (id) {
        case 10:
            // Types below 4 show both ads together, so the interstitial of id 10 is left out when
            // the first ad already comes from the same network family. Types 4 and up run after
            // the first ad has closed, and the test no longer matters.
            if (checkAdShowIsSame("admob", nameFullGift) && currConfig.full2TypeShow < 4) continue;
            if (adsAdmobMyLower) started = adsAdmobMyLower->showFull(placement, wait, true, std::move(cb));
            break;
        case 20:
            started = currConfig.fullNtIsIc == 1
                          ? admob->showNativeIcFull(placement, wait, timeNtDl, isHideBtClose, true, timeClose,
                                                    isautoClosentfullwhenClick, std::move(cb))
                          : admob->showNativeFull(placement, wait, timeNtDl, isHideBtClose, true, timeClose,
                                                  isautoClosentfullwhenClick, std::move(cb));
            break;
        case 21: started = admob->showOpenAd(placement, wait, true, true, std::move(cb)); break;
        case 60:
            if (adsApplovinMaxMy)
                started = adsApplovinMaxMy->showNativeFull(placement, wait, timeNtDl, isHideBtClose, true, timeClose,
                                                           isautoClosentfullwhenClick, std::move(cb));
            break;
        case 61:
            if (adsApplovinMaxMy) started = adsApplovinMaxMy->showOpenAd(placement, wait, true, true, std::move(cb));
            break;
        case 70:
        case 71:
            // 70 and 71 are the same network and format here, so they share one kind for the event
            // name.
            kind = 70;
            if (adsFb)
                started = adsFb->showNativeFull(placement, wait, timeNtDl, isHideBtClose, true, timeClose,
                                                isautoClosentfullwhenClick, std::move(cb));
            break;
        default: continue;
        }
        // No loaded test is made in this walk: the adapter's answer to the show call decides, and
        // a missing adapter simply leaves started at false.
        if (!started) continue;
        whenShowFullOk(isShowWait, true, kind, true, false);
        return true;
    }
    return false;
}

// The counterpart of fullShowCallback for the second ad. It lowers the same statusAds2 and checks
// the same request number, so the two callbacks settle between them which close ends the request.
AdCallBack AdsHelper::full2ShowCallback(bool isFull) {
    auto closed = std::make_shared<bool>(false);
    return [facade = engine::Ref<AdsHelper>(this), request = adRequest_, closed, isFull](AD_State state) {
        AdsHelper* self = facade.get();
        if (!self || !IsKnownAdState(state, "full2")) return;
        SdkUtil::logd(engine::Format("travok: ads full2 show state {0}", static_cast<int>(state)));
        if (!self->isCurrentRequest(request, "full2")) return;
        if (state == AD_State::AD_SHOW_FAIL || state == AD_State::AD_CLOSE) {
            if (std::exchange(*closed, true)) {
                engine::Log::Warning("travok: ads full2 reported its close again; dropped");
                return;
            }
            self->isFullCallMissCB = true;
            if (SDKManager* sdk = SDKManager::Instance.get()) sdk->closeWaitShowFull();
            // isFull tells what came first. After an interstitial the interstitial clocks restart;
            // after a rewarded ad tGiftShow and tFull2Show do.
            self->onclickCloseFullGift(false, isFull, true, true, false);
            const int open = self->statusAds2--;
            if (open >= 2) return;
            self->setIsAdsShowing(false);
            // cbFull2Show is the callback handed over by the first show, so the caller hears
            // AD_CLOSE2 or AD_SHOW_FAIL2 when the second ad closes last, and the plain states when
            // the first one does. A caller that waits for the end has to accept both.
            if (self->cbFull2Show)
                self->cbFull2Show(state == AD_State::AD_SHOW_FAIL ? AD_State::AD_SHOW_FAIL2 : AD_State::AD_CLOSE2);
            return;
        }
        // Only AD_SHOW is passed on, renamed to AD_SHOW2 so that the caller does not take it for a
        // second start of its first ad. Other states between show and close end here.
        if (state == AD_State::AD_SHOW && self->cbFull2Show) self->cbFull2Show(AD_State::AD_SHOW2);
    };
}

bool AdsHelper::checkAdShowIsSame(const std::string& namefg1, const std::string& fullgiftadnet) {
    if (namefg1.size() < 2 || fullgiftadnet.size() < 2) return false;
    const std::string first = engine::ToLowerInvariant(namefg1);
    const std::string net = engine::ToLowerInvariant(fullgiftadnet);
    static const std::vector<std::vector<std::string_view>> kFamilies{
        {"google", "admob", "admanager"}, {"applovin", "max"},    {"fb", "facebook", "meta"},
        {"mintegral"},                    {"pangle", "bytedance"}, {"vungle", "liftoff"}};
    // Matches words anywhere inside the lower-case name, so a name with additions around it is
    // still recognised. "Google AdMob" and "admob" fall into the same family.
    auto anyIn = [](const std::string& text, const std::vector<std::string_view>& words) {
        return std::any_of(words.begin(), words.end(),
                           [&text](std::string_view word) { return text.find(word) != std::string::npos; });
    };
    // The first family that matches the first ad's name decides, and the other name is tested
    // against that family alone. Names under two characters were refused earlier, so an empty
    // forecast is never the same network.
    for (const auto& family : kFamilies)
        if (anyIn(net, family)) {
            const bool same = anyIn(first, family);
            if (same) SdkUtil::logd("travok: ads same network " + namefg1 + " and " + fullgiftadnet);
            return same;
        }
    return false;
}

// The placement is renamed before the question, because adapters load the second interstitial
// under its full_2_ name.
bool AdsHelper::isFull24Show(const std::string& placement) {
    const std::string name = Full2Placement(placement);
    for (const std::vector<int>* list : {&currConfig.full2StepShowCircle, &currConfig.full2StepShowRe})
        for (int id : *list)
            if (FullLoadedOn(id, name) >= 1) return true;
    return false;
}

// Gives the adapter's own answer of 0, 1 or 2, so callers compare with >= 1. An id without an
// enabled adapter answers 0, as if nothing were loaded.
int AdsHelper::FullLoadedOn(int id, const std::string& placement) {
    AdsBase* adapter = getAdsFromId(id);
    if (!adapter) return 0;
    if (id == 20 && currConfig.fullNtIsIc == 1) return adapter->getNativeIcFullLoaded(placement);
    if (id == 20 || id == 60 || id == 70 || id == 71) return adapter->getNativeFullLoaded(placement);
    return adapter->getFullLoaded(placement);
}

// ---- Rewarded ads ----

int AdsHelper::showGift(std::string placement, int lv, bool isShowWait, AdCallBack cb, bool isHideBtClose,
                        bool isAllowShow2, bool isautoClosentfullwhenClick) {
    // Returns 0 when an ad was shown or the reward was granted without one, -1 when the gap or the
    // daily count refuses, -2 when no network could show, -3 when another ad is on screen and -4
    // when rewarded ads are off. On a negative result this method sends cb nothing.
    placement = WithPrefix(std::move(placement), "gift_");
    // With rewarded ads removed the player still gets the reward: AD_REWARD_OK is reported at
    // once, with no show or close report around it. This has to stand before the off switch, which
    // would refuse instead.
    if (isRemoveAds(1)) {
        if (cb) cb(AD_State::AD_REWARD_OK);
        return 0;
    }
    if (isDisableAds(2)) {
        SdkUtil::logd("travok: ads gift " + placement + " refused: rewarded ads off");
        return -4;
    }
    if (count4AdShowing_ > 0) {
        if (DeviceNowMs() - tShowAdsCheckContinue < kAdOnScreenGuardMs) {
            SdkUtil::logd("travok: ads gift " + placement + " refused: an ad is on screen");
            return -3;
        }
        setIsAdsShowing(false);
    }
    if (idxGiftShowCircle >= static_cast<int>(currConfig.giftStepShowCircle.size())) idxGiftShowCircle = 0;
    levelCurr4Gift_ = lv;
    const int gap = checkShowGift();
    // 2 means that the gap is still running, and the wait is used to load. With -1 the day's shows
    // are used up, and loading would be refused anyway.
    if (gap != 1) {
        SdkUtil::logd(engine::Format("travok: ads gift {0} refused: gap test {1}", placement, gap));
        if (gap == 2) loadGift4ThisTurn(placement, lv);
        return -1;
    }
    FIRhelper::logEvent("show_ads_reward_call");
    const int request = beginAdRequest();
    cbGiftShow = std::move(cb);
    nameShowFullGift = giftWillShow(placement);
    const std::string name2 = full2WillShow(placement, lv);
    // When both forecasts belong to the same network, the rewarded ad is started kSameNetworkDelay
    // later. Without a forecast for the second ad the names cannot match, and there is no delay.
    const bool same = checkAdShowIsSame(name2, nameShowFullGift);
    statusAds2 = 0;
    if (!showGiftCircle(placement, isShowWait, isAllowShow2, same ? kSameNetworkDelay : 0.0f, isHideBtClose,
                        isautoClosentfullwhenClick)) {
        if (!IsOnline()) {
            FIRhelper::logEvent("show_ads_reward_fail_not_con");
        } else if (isFirstShowGift) {
            isFirstShowGift = false;
            FIRhelper::logEvent("show_ads_reward_first_notok");
        }
        cbGiftShow = nullptr;
        loadGift4ThisTurn(placement, lv);
        return -2;
    }
    isGiftCallMissCB = false;
    const int giftCount = PlayerPrefs::GetInt(kKeyCountGiftPoint, 0) + 1;
    PlayerPrefs::SetInt(kKeyCountGiftPoint, giftCount);
    AnalyticCommonParam::Instance().countShowAdsGift(giftCount);
    checkLogVipAds();
    AdjustHelper::LogEvent(AdjustEventName::AdsGift, {});
    AdjustHelper::LogEvent(AdjustEventName::AdsTotal, {});
    Myapi::LogEventApi::Instance().LogAds(Myapi::AdsTypeLog::Reward, placement);
    // If no close or failure arrives within kGiftMissCbSeconds, the caller hears AD_SHOW_MISS_CB.
    // The request number lets the watch recognise that a later show has taken over, in which case
    // it does nothing.
    StartCoroutine(giftMissCbWatch(request));
    ++statusAds2;
    // Types 2 and 3 with bit 2 of the flag start the second interstitial together with the
    // rewarded ad; types 5 and 6 do it after the close, in giftShowCallback. Type 3 covers
    // interstitials as well as rewarded ads.
    if (isAllowShow2 && (currConfig.full2TypeShow == 2 || currConfig.full2TypeShow == 3) &&
        (currConfig.fullFlagFor2vscl & 2) != 0) {
        if (showFull2(placement, levelCurr4Gift_, isHideBtClose, false, 0, true, false, kFull2TogetherDelay,
                      nameShowFullGift, 1, isautoClosentfullwhenClick, cbGiftShow))
            ++statusAds2;
    } else {
        SendCheckErr("gift", engine::Format("check_full_2_f9{0}{1}_{2}", isAllowShow2 ? "True" : "False",
                                            currConfig.full2TypeShow, currConfig.fullFlagFor2vscl));
    }
    CBShowFullGift.Raise(2);
    return 0;
}

engine::Routine AdsHelper::giftMissCbWatch(int request) {
    co_await engine::WaitForSeconds(kGiftMissCbSeconds);
    // A later request has its own watch.
    if (request == adRequest_) waitCheckCbGiftErr();
}

bool AdsHelper::isCurrentRequest(int request, const char* what) const {
    if (request == adRequest_) return true;
    engine::Log::Warning(std::string("travok: ads ") + what + " report of an earlier request dropped");
    return false;
}

void AdsHelper::waitCheckCbGiftErr() {
    // True once the close was reported or this notice was sent. The flag is set before the call,
    // so the caller is told once even if the callback leads back here. A close that arrives later
    // is still reported as usual.
    if (isGiftCallMissCB) return;
    isGiftCallMissCB = true;
    if (cbGiftShow) cbGiftShow(AD_State::AD_SHOW_MISS_CB);
}

void AdsHelper::OnApplicationPause(bool pauseStatus) {
    if (Instance.get() != this) return;
    // 1 stands for an interstitial that was shown, 2 for a game that was paused since. Coming back
    // sets 0, which calls off a waitStatusAdsCloseErr that has not run yet, as that method acts on
    // 2 alone.
    if (pauseStatus && statuschekAdsFullCloseErr == 1)
        statuschekAdsFullCloseErr = 2;
    else if (!pauseStatus && statuschekAdsFullCloseErr == 2)
        statuschekAdsFullCloseErr = 0;
}

void AdsHelper::waitStatusAdsCloseErr() {
    if (statuschekAdsFullCloseErr != 2) {
        SdkUtil::logd("travok: ads waitStatusAdsCloseErr: nothing waits");
        return;
    }
    statuschekAdsFullCloseErr = 0;
    // The interstitial is settled as its own close report would settle it:
    // its open count falls, the ad leaves the screen and the caller hears
    // AD_CLOSE once; the network's late close is then dropped.
    if (AdCallBack report = fullCloseReport_) {
        report(AD_State::AD_CLOSE);
        return;
    }
    // Without a stored close report the state is settled by hand. statusAds2 goes straight to 0,
    // because no callback is left here that could lower it step by step.
    isFullCallMissCB = true;
    statuschekAdsFullOpenErr = 0;
    statusAds2 = 0;
    setIsAdsShowing(false);
    if (cbFullShow) cbFullShow(AD_State::AD_CLOSE);
}

void AdsHelper::waitStatusAdsShowErr() {
    // Still 1 means that no close or failure has come since showFull started the ad, as the close
    // callback sets it to 0. It is cleared first, so a second call does nothing.
    if (statuschekAdsFullOpenErr != 1) return;
    statuschekAdsFullOpenErr = 0;
    waitCheckCbFullErr();
}

void AdsHelper::waitCheckCbFullErr() {
    if (isFullCallMissCB) return;
    isFullCallMissCB = true;
    if (cbFullShow) cbFullShow(AD_State::AD_SHOW_MISS_CB);
}

// Follows the rule of isFull4Show: the rest list counts only with isAll or an empty circle. The
// gap and the daily count are not looked at, so a true answer means loaded and not yet allowed.
bool AdsHelper::isGift4Show(const std::string& placement, bool isAll) {
    if (isDisableAds(2)) return false;
    auto loadedIn = [this, &placement](const std::vector<int>& ids) {
        for (int id : ids)
            if (AdsBase* adapter = getAdsFromId(id); adapter && adapter->getGiftLoaded(placement) >= 1) return true;
        return false;
    };
    if (loadedIn(currConfig.giftStepShowCircle)) return true;
    if (!currConfig.giftStepShowCircle.empty() && !isAll) return false;
    return loadedIn(currConfig.giftStepShowRe);
}

// The daily count comes before the gap, since no amount of waiting helps once it is used up. Only
// the result 2 leads showGift to a load.
int AdsHelper::checkShowGift() const {
    if (countGiftShowOfDay < 1) return -1;
    return DeviceNowMs() - tGiftShow >= currConfig.giftDeltatime ? 1 : 2;
}

std::vector<int> AdsHelper::giftList() {
    const std::vector<int>& circle = currConfig.giftStepShowCircle;
    if (idxGiftShowCircle >= static_cast<int>(circle.size())) idxGiftShowCircle = 0;
    return AroundThenRest(circle, idxGiftShowCircle, currConfig.giftStepShowRe);
}

std::string AdsHelper::giftWillShow(const std::string& placement) {
    // 2 means loaded from a high-priority id. While statusLogicIron is positive, such an ad goes
    // ahead of the rotation. showGiftCircle makes the same choice, and the two must agree or the
    // same-network delay would be worked out for the wrong ad.
    if (adsAdmobMy && adsAdmobMy->getGiftLoaded(placement) == 2 && statusLogicIron > 0) return "admob";
    for (int id : giftList())
        if (AdsBase* adapter = getAdsFromId(id); adapter && adapter->getGiftLoaded(placement) >= 1)
            return adapter->getGiftNetName();
    return "";
}

bool AdsHelper::showGiftCircle(const std::string& placement, bool isShowWait, bool isAllowShow2, float timeDelay,
                               bool isHideBtClose, bool isautoClosentfullwhenClick) {
    setIsAdsShowing(false);
    // Showing the wait screen adds one second on top of the same-network delay, so that the screen
    // is visible before the ad covers it.
    const float delay = isShowWait ? timeDelay + 1.0f : timeDelay;
    AdsBase* shown = nullptr;
    bool preferred = false;
    if (AdsBase* admob = adsAdmobMy.get(); admob && admob->getGiftLoaded(placement) == 2 && statusLogicIron > 0) {
        nameShowFullGift = admob->getGiftNetName();
        if (admob->showGift(placement, delay, giftShowCallback(placement, true, isAllowShow2, isHideBtClose, isautoClosentfullwhenClick))) {
            shown = admob;
            preferred = true;
        }
    }
    if (!shown) {
        const std::vector<int> ids = giftList();
        const int circleSize = static_cast<int>(currConfig.giftStepShowCircle.size());
        for (std::size_t k = 0; k < ids.size() && !shown; ++k) {
            // Each circle entry that is tried moves the rotation on, loaded or not. A preferred ad
            // skips this loop and leaves the rotation where it was.
            if (static_cast<int>(k) < circleSize)
                idxGiftShowCircle = idxGiftShowCircle + 1 >= circleSize ? 0 : idxGiftShowCircle + 1;
            AdsBase* adapter = getAdsFromId(ids[k]);
            if (!adapter || adapter->getGiftLoaded(placement) < 1) continue;
            nameShowFullGift = adapter->getGiftNetName();
            if (adapter->showGift(placement, delay, giftShowCallback(placement, false, isAllowShow2, isHideBtClose, isautoClosentfullwhenClick))) shown = adapter;
        }
    }
    if (!shown) return false;
    SdkUtil::logd(engine::Format("travok: ads gift {0} shown (second {1}, hide close {2}, close on click {3})",
                                 placement, isAllowShow2, isHideBtClose, isautoClosentfullwhenClick));
    // Counters, clocks and events move only after an adapter has started the ad, so a failed walk
    // costs none of the day's shows.
    subCountShowGift();
    setIsAdsShowing(true);
    typeFullGift = 1;
    showTransFullGift();
    tGiftShow = DeviceNowMs();
    tShowAdsCheckContinue = tGiftShow;
    FIRhelper::logEvent("show_ads_reward");
    const std::string typed = "show_ads_reward_" + std::to_string(shown->adsType);
    FIRhelper::logEvent(typed);
    if (preferred) FIRhelper::logEvent(typed + "_high");
    FIRhelper::logEvent("show_ads_total");
    logCountTotal();
    if (isShowWait)
        if (SDKManager* sdk = SDKManager::Instance.get()) sdk->showWait4ShowFull();
    return true;
}

// Built like fullShowCallback, with one closed flag shared by the copies and the request number
// captured at creation. States other than a close, the reward among them, go straight to the
// caller.
AdCallBack AdsHelper::giftShowCallback(const std::string& placement, bool isPreferred, bool isAllowShow2,
                                       bool isHideBtClose, bool isautoClosentfullwhenClick) {
    auto closed = std::make_shared<bool>(false);
    return [facade = engine::Ref<AdsHelper>(this), request = adRequest_, closed, placement, isPreferred, isAllowShow2,
            isHideBtClose, isautoClosentfullwhenClick](AD_State state) {
        AdsHelper* self = facade.get();
        if (!self || !IsKnownAdState(state, "gift " + placement)) return;
        SdkUtil::logd(engine::Format("travok: ads gift {0} show state {1}", placement, static_cast<int>(state)));
        if (!self->isCurrentRequest(request, "gift")) return;
        if (state == AD_State::AD_SHOW_FAIL || state == AD_State::AD_CLOSE) {
            if (std::exchange(*closed, true)) {
                engine::Log::Warning("travok: ads gift " + placement + " reported its close again; dropped");
                return;
            }
            self->isGiftCallMissCB = true;
            self->statuschekAdsGiftErr = 0;
            self->onclickCloseFullGift(false, false, false, false, false);
            const ObjectAdsCf& cf = self->currConfig;
            // Types 5 and 6 with bit 2 show the second interstitial after the rewarded ad closes.
            // As for interstitials, its increment comes before the count is read, so the caller's
            // close report waits for the second ad.
            if (isAllowShow2 && (cf.full2TypeShow == 5 || cf.full2TypeShow == 6) && (cf.fullFlagFor2vscl & 2) != 0 &&
                self->showFull2(placement, self->levelCurr4Full_, isHideBtClose, false, 0, true, false, 0.0f, "", 0,
                                isautoClosentfullwhenClick, self->cbGiftShow))
                ++self->statusAds2;
            const int open = self->statusAds2--;
            if (open < 2) {
                self->setIsAdsShowing(false);
                if (self->cbGiftShow) self->cbGiftShow(state);
            }
            if (isPreferred) self->keepInterstitialAwayAfterGift();
            return;
        }
        if (state == AD_State::AD_SHOW && self->bgFullGift) self->bgFullGift->SetActive(false);
        if (self->cbGiftShow) self->cbGiftShow(state);
    };
}

void AdsHelper::keepInterstitialAwayAfterGift() {
    // A value of 2,000 ms or less turns the rule off. The gap used below is chosen as in
    // checkShowFull, with the active day's value taking precedence from 1,001 ms on, so both sides
    // compare with the same number.
    const int away = currConfig.fullDeltaTime4Gift;
    if (away < 2001) return;
    std::int64_t gap = fullDeltalTimeCurr;
    if (const DayActiveCondition* dayImpact = currConfig.getDayImpact(); dayImpact && dayImpact->deltaTime() >= 1001)
        gap = dayImpact->deltaTime();
    const std::int64_t now = DeviceNowMs();
    // Makes sure that at least away remains before the next interstitial. With gap 30,000, away
    // 10,000 and 25,000 already passed, 35,000 exceeds the gap; tFullShow becomes now - 20,000 and
    // 10,000 remain. If more time than away is left already, nothing changes.
    if (now - tFullShow + away > gap) tFullShow = now + away - gap;
}

// The preload partner of showGift. As with interstitials, only the newest caller's callback is
// kept, and calls before initAds have no effect. The time gap is not tested, so loading can go on
// while it runs.
void AdsHelper::loadGift4ThisTurn(std::string placement, int lv, AdCallBack cb) {
    placement = WithPrefix(std::move(placement), "gift_");
    if (!isinitCall || isDisableAds(2)) return;
    cbGiftLoad = nullptr;
    if (countGiftShowOfDay < 1) {
        SdkUtil::logd("travok: ads gift load " + placement + " refused: daily count used up");
        return;
    }
    cbGiftLoad = std::move(cb);
    std::vector<int>& circle = currConfig.giftStepShowCircle;
    if (circle.empty() && currConfig.giftStepShowRe.empty()) initListGift();
    if (idxGiftShowCircle >= static_cast<int>(circle.size())) idxGiftShowCircle = 0;
    WalkCursor{idxGiftLoad, stepGiftLoad, countGiftLoad}.Reset(circle, currConfig.giftStepShowRe, idxGiftShowCircle);
    if (isFirstShowGift && adsAdmobMy) adsAdmobMy->loadGift(placement, nullptr);
    loadGiftCircle(placement, lv);
    // Requests the second interstitial only for the types that show it together with a rewarded
    // ad. loadFull2 applies its own gates and can still decline.
    if (lv >= currConfig.full2LevelStart && (currConfig.full2TypeShow == 2 || currConfig.full2TypeShow == 3))
        loadFull2(placement, lv);
}

// Asks one adapter for a rewarded ad and returns; a miss calls this method again and takes the
// next entry from the stored cursor. The loop only passes over ids without an enabled adapter.
void AdsHelper::loadGiftCircle(const std::string& placement, int lv) {
    for (;;) {
        level4ApplovinGift_ = lv;
        const std::optional<int> entry = WalkCursor{idxGiftLoad, stepGiftLoad, countGiftLoad}.Next(
            currConfig.giftStepShowCircle, currConfig.giftStepShowRe);
        if (!entry) {
            SdkUtil::logd("travok: ads gift load " + placement + " walk ran out");
            if (AdCallBack done = std::exchange(cbGiftLoad, nullptr)) done(AD_State::AD_LOAD_FAIL);
            return;
        }
        AdsBase* adapter = getAdsFromId(*entry);
        if (!adapter) continue;
        adapter->loadGift(placement, [facade = engine::Ref<AdsHelper>(this), placement, lv](AD_State state) {
            if (!facade || !IsKnownAdState(state, "gift load " + placement)) return;
            // The reverse of the interstitial walk: two states count as a miss, AD_LOAD_OK_WAIT
            // among them, and any other known state is reported to the caller as loaded.
            if (state == AD_State::AD_LOAD_FAIL || state == AD_State::AD_LOAD_OK_WAIT) {
                facade->loadGiftCircle(placement, lv);
                return;
            }
            if (AdCallBack done = std::exchange(facade->cbGiftLoad, nullptr)) done(AD_State::AD_LOAD_OK);
        });
        return;
    }
}

// Returns 1 for a normal show, 3 for an image ad in place of it, 2 when only time is missing, 0
// when a start gate is closed and -1 when nothing more may show today. showFull loads on 2, so the
// difference between 2 and 0 matters.
int AdsHelper::checkShowFull(const std::string& placement, bool isSplash, int level, bool isCheckDeltaTime) const {
    const std::int64_t now = DeviceNowMs();
    // Start-up placements are judged by kSplashGapMs alone and can only give 1 or 0, so they never
    // lead to an image replacement.
    if (isSplash) return now - tFullShow > kSplashGapMs ? 1 : 0;
    if (sessions() < currConfig.fullSessionStart || level < currConfig.fullLevelStart ||
        timeInGame() < static_cast<float>(currConfig.fullTimeStart))
        return 0;
    if (countFullShowOfDay < 1) return -1;
    if (!isCheckDeltaTime) return 1;
    std::int64_t gap = fullDeltalTimeCurr;
    // An active day's own gap replaces the current one from 1,001 ms on. A value above kDayGapOff
    // is a switch and not a gap: it turns interstitials off for that day.
    if (const DayActiveCondition* dayImpact = currConfig.getDayImpact(); dayImpact && dayImpact->deltaTime() >= 1001) {
        gap = dayImpact->deltaTime();
        if (gap > kDayGapOff) return -1;
    }
    if (now - tFullShow >= gap) return 1;
    // With a full gap of 60,000 and an image gap of 30,000, 40 s after the last ad gives 3 and 20
    // s after it gives 2. Both clocks restart with a normal show, while an image show restarts
    // only its own.
    return now - tFullImgShow >= currConfig.fullImgDeltatime ? 3 : 2;
}

// The strict form of checkLoadLogicFullRw, without the preload lead. It decides whether a show
// that already passed the full gap puts rewarded ads at the front of its list.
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

// ---- Configuration ----

void AdsHelper::configWithRegion(bool iSFromFir) {
    // Saves first and then forces the special condition, because the new configuration has brought
    // its own lists and a range that matched before must be parsed into them again. The list
    // builders follow and clean the result.
    currConfig.saveAllConfig();
    checkSpecialCon(true);
    initListBN();
    initListNative();
    initListFull();
    initListFull2();
    initListGift();
    if (iSFromFir)
        if (auto* admob = dynamic_cast<AdsAdmobMy*>(adsAdmobMy.get())) admob->checkFloorInitRemote();
    // Both slots are tried with the same cast. A dynamic_cast of a null pointer gives null, so an
    // empty slot or an adapter of another class is passed over.
    for (AdsBase* slot : {adsMyTarget.get(), adsMyYandex.get()})
        if (auto* floors = dynamic_cast<AdsMyTarget*>(slot)) {
            floors->initBanner();
            floors->initFull();
            floors->initGift();
        }
    if (isDisableAds(0)) hideBanner(0);
    // The start time may have moved, so the early preload is armed again under the same condition
    // as in Start.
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
// Each pair gives a list id and the registry id that serves it, so 61 is served by network 60. Ids
// that are registered themselves, such as 10 and 60, need no pair, because cleanIds looks in the
// registry first.
const std::vector<std::pair<int, int>> kFull2FormatIds{{20, 0}, {21, 0}, {70, 1}, {71, 1}, {61, 60}};
// Format ids that getAdsFromId resolves.
const std::vector<std::pair<int, int>> kAllFormatIds{{20, 0}, {21, 0}, {24, 0}, {25, 0}, {30, 3},
                                                     {60, 60}, {61, 60}, {62, 6}, {70, 1}, {71, 1}};

std::string IdsText(const std::vector<int>& ids) {
    std::string text;
    for (int id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

// A rule value: a JSON number or a numeric text, as a 32-bit integer (a
// fraction cut off); a number beyond 32 bits does not read.
int RuleValue(const std::string& member, const nlohmann::json& value) {
    // The two forms of a number are both accepted because rule texts may quote their values: 5 and
    // "5" give the same result. Anything else throws, which ends the parsing in
    // parserConfigAdsPlacement.
    if (value.is_number()) return JsonFields::Get<int>(value, member.c_str());
    if (value.is_string()) {
        if (const auto parsed = ParseInt(value.get<std::string>())) return *parsed;
        throw std::invalid_argument("rule value \"" + value.get<std::string>() + "\" is not a number");
    }
    throw std::invalid_argument("rule value is not a number");
}

// Members that are not named here are ignored, so a rule text may carry further fields. Members
// missing from the text leave the rule's present value as it is.
void SetRuleField(AdCfPlacement& rule, const std::string& member, const nlohmann::json& value) {
    if (member == "flag") rule.flagShow = RuleValue(member, value);
    else if (member == "lv") rule.lvStart = RuleValue(member, value);
    else if (member == "num") rule.maxShow = RuleValue(member, value);
    else if (member == "del_time") rule.delTime = RuleValue(member, value);
    else if (member == "over") rule.numOver = RuleValue(member, value);
    else if (member == "apply_interval") rule.apply_interval = RuleValue(member, value);
    else if (member == "type_ad") rule.typeAd = RuleValue(member, value);
}

} // namespace

// ---- Registry ----

AdsBase* AdsHelper::registered(int id) const {
    // Finds an adapter whether or not it is enabled. Callers that want to load or show go through
    // getAdsFromId, which adds that test.
    for (const auto& [key, adapter] : listAds)
        if (key == id) return adapter.get();
    return nullptr;
}

AdsBase* AdsHelper::getAdsFromId(int type) const {
    // A registered and enabled adapter wins; after that the id is read as a format id. 24 is not
    // registered in Awake, so it leads to network 0. Null covers an unknown id as well as a
    // disabled network, and the walks simply skip it.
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
        // initAds follows 10 s after the request without looking at the answer. The wait gives the
        // player time to respond before the networks start.
        GameHelper::requestIDFA();
        if (AdsProcessCB::Exists())
            AdsProcessCB::Instance().Enqueue([facade = engine::Ref<AdsHelper>(this)] {
                if (facade) facade->initAds();
            }, 10.0f);
    } else {
        initAds();
    }
    // This early splash load goes straight to the adapter, so the isinitCall test of
    // loadFull4ThisTurn does not hold it back. It is requested only if the first open may show an
    // ad at all.
    if (registered(10) && isShowOpenAds(true) > 0 && !isRemoveAds(0) && AdsProcessCB::Exists())
        AdsProcessCB::Instance().Enqueue([facade = engine::Ref<AdsHelper>(this)] {
            if (!facade) return;
            if (AdsBase* low = facade->registered(10)) low->loadFull(AdsBase::PLFullSplash, nullptr);
        }, kSplashPreloadDelay);
}

engine::Routine AdsHelper::waitIosInitAds() {
    co_await engine::WaitForSeconds(kIosInitDelay);
    if (AdsHelper* facade = Instance.get()) facade->wrapperInitAds();
}

void AdsHelper::initAds() {
    // InitAds may run once per adapter, while this method can be reached several times through
    // wrapperInitAds. The flag is set before the adapters are called, and it also opens the
    // preload methods.
    if (isinitCall) return;
    isinitCall = true;
    for (const auto& [id, adapter] : listAds)
        if (adapter) adapter->InitAds();
    StartCoroutine(loadStart());
}

// The wait after initialisation leaves the networks kSplashPreloadDelay before their first
// request. The splash interstitial is then loaded through the normal walk, and an app-open ad is
// added for the show types 0, 2 and 3.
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

// Shows that came before readiness left their arguments in the members and raised a flag. Each
// flag is cleared before its show is repeated, so a show that has to wait again can raise it anew
// without losing it.
void AdsHelper::onAdsInitSuc() {
    isInitSuc = true;
    if (isWaitShowBanner) {
        isWaitShowBanner = false;
        showBanner(memPlacementBn, bnPos, bnOrien_, bnNmFlagCl, bnWidth, bnMaxH, bnDxCenter, 1, -1);
    }
    if (isWaitShowCollapseBanner) {
        isWaitShowCollapseBanner = false;
        showBannerCollapse(memPlacementCl, bnCollapsePos, bnOrien_, bnClWidth, bnMaxH, bnClDxCenter, clDfFlagShow,
                           clLvShow);
    }
    if (isWaitShowRectBanner) {
        isWaitShowRectBanner = false;
        showBannerRect(memPlacementRect, bnRectPos, bnRectWidth, rectMaxH, bnRectDxCenter, bnRectDyVertical,
                       rectDfFlagShow);
    }
}

// ---- Remove-ads state ----

void AdsHelper::setRemoveAds(int flag, int timeRemoveHours, int timeBuy) {
    if (flag < 1) return;
    AdsHelper* facade = Instance.get();
    // A positive number of hours turns any flag into bit 8, the timed removal. The purchase time
    // and the length are stored beside it, since Update and isRemoveAds need both to find the end.
    // A purchase time that is not known is replaced by the present one.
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
    // The bit is added to the mask, so earlier purchases stay: a mask of 1 with a timed removal
    // becomes 9.
    PlayerPrefs::SetInt(kKeyRemoveAds, PlayerPrefs::GetInt(kKeyRemoveAds, 0) | flag);
    PlayerPrefs::Save();
    // The mask stops new ads, but what is already on screen has to be hidden here. The preferences
    // above are written even when no facade exists.
    if (facade) {
        facade->hideBanner(0, false);
        facade->hideBannerCollapse(false);
        facade->hideBannerRect();
    }
}

void AdsHelper::ResetAdsTime() {
    flagTimeRmAd = 0;
    timeRmAd = 0;
    PlayerPrefs::SetInt(kKeyRemoveAdsHours, 0);
    PlayerPrefs::SetInt(kKeyRemoveAdsBought, 0);
    // Keeps the three lower bits, the removals without an end. A mask of 9 becomes 1, so ads stay
    // away, while 8 becomes 0 and they come back.
    PlayerPrefs::SetInt(kKeyRemoveAds, PlayerPrefs::GetInt(kKeyRemoveAds, 0) & 7);
    PlayerPrefs::Save();
}

std::int64_t AdsHelper::timePurchaseRemoveAdWithTime() {
    // With nothing removed the stored purchase time has no meaning, and 0 is returned. Otherwise
    // seconds are turned into milliseconds, widened first because the product exceeds 32 bits.
    if (PlayerPrefs::GetInt(kKeyRemoveAds, 0) < 1) return 0;
    return static_cast<std::int64_t>(PlayerPrefs::GetInt(kKeyRemoveAdsBought, 0)) * kMsPerSecond;
}

void AdsHelper::setStartTimeNoAds() {
    // Stored in minutes, the unit in which isNoAdsTime compares it with the device clock.
    PlayerPrefs::SetInt(kKeyStartNoAds, static_cast<int>(GameHelper::CurrentTimeMilisReal() / kMsPerMinuteRm));
}

void AdsHelper::applyTimeOnline(std::int64_t ms) {
    if (SDKManager* sdk = SDKManager::Instance.get()) {
        // The network minute and the device minute of the same moment belong together and must be
        // stored as a pair: isRemoveAdsInterval adds the device time that has passed since to the
        // network time.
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
            // The caller is told before the facade is tested, so it gets its answer even if the
            // facade has gone in the meantime.
            if (result) result(ok);
            if (!ok || !facade) return;
            // Must come before the begin is written: the line below reads sdk->timeOnline, which
            // holds the fresh network minute only after this call.
            facade->applyTimeOnline(ms);
            // Kept in minutes to match timeOnline, so 24 hours are stored as 1,440.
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
    // Counts the fetches since Start set it to 0. A failed fetch queues this method again after
    // kTimeFetchRetrySeconds until the count reaches kMaxTimeFetches. Until one succeeds the
    // interval cannot be measured, and isRemoveAdsInterval answers false.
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
    // The stored values count down: they are the shows left today and not the shows made. Without
    // a stored value the full daily total applies.
    countFullShowOfDay = PlayerPrefs::GetInt(kKeyCountShowFull, currConfig.fullTotalOfday);
    countGiftShowOfDay = PlayerPrefs::GetInt(kKeyCountShowGift, currConfig.giftTotalOfday);
    isNewlogFirtOpen = PlayerPrefs::GetInt(kKeyOpenNewLogic, AppConfig::open_newlogic);
    const SDKManager* sdk = SDKManager::Instance.get();
    // A new day fills both counts up again and writes them back, so a restart later the same day
    // goes on from the lowered values.
    if (sdk && sdk->flagNewDay) {
        countGiftShowOfDay = currConfig.giftTotalOfday;
        countFullShowOfDay = currConfig.fullTotalOfday;
        PlayerPrefs::SetInt(kKeyCountShowFull, countFullShowOfDay);
        PlayerPrefs::SetInt(kKeyCountShowGift, countGiftShowOfDay);
    }
}

void AdsHelper::subCountShowFull() {
    // Stops at 0 and does not go negative. Start-up placements skip the daily gate, so a show can
    // happen when the count is already used up.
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
        // Runs after a delay, so the backdrop may have been destroyed or may still be hidden. Its
        // child is switched on only if the backdrop is visible by then.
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
    // Reads one JSON object whose keys are placement names and whose values are rule objects.
    // Rules are stored as they are read, so an exception leaves the ones before it in force.
    try {
        const nlohmann::json root = engine::ParseJsonOrThrow(data);
        if (!root.is_object()) throw std::invalid_argument("the rule text is not a JSON object");
        for (const auto& [key, value] : root.items()) {
            // One key can serve several placements: "full_a,full_b" holds a rule for both. Empty
            // pieces are dropped, so a stray comma does no harm.
            const std::vector<std::string> names = SplitText(key, ',', false);
            if (names.empty()) continue;
            if (!value.is_object()) throw std::invalid_argument("the rule of \"" + key + "\" is not an object");
            // Only the first name is updated from the text, member by member. The further names
            // get a rule built from it if they have none yet, and an existing rule of theirs is
            // left alone when the text is read again.
            AdCfPlacement& first = listAdCf[names[0]];
            for (const auto& [member, field] : value.items()) SetRuleField(first, member, field);
            for (std::size_t i = 1; i < names.size(); ++i)
                if (!listAdCf.contains(names[i])) listAdCf.emplace(names[i], AdCfPlacement(&first));
        }
    } catch (const std::exception& e) {
        // The failure is logged and ends here, so a bad rule text does not stop initListBN from
        // completing for its callers.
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
    // Before any adapter is enabled, testing isEnable would empty the list, so registered adapters
    // are then taken as they are. As soon as one is enabled, the disabled ones are left out.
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
    // An empty circle first falls back to the enabled ones among networks 6 and 3, and then to
    // adsAdmob even if that is not enabled, so a banner walk has something to start with when the
    // slot is set.
    if (listStepShowBNCircle.empty())
        for (const auto& [id, adapter] : listAds)
            if ((id == 6 || id == 3) && adapter && adapter->isEnable) listStepShowBNCircle.push_back(adapter);
    if (listStepShowBNCircle.empty() && adsAdmob) listStepShowBNCircle.push_back(adsAdmob);
    fill(listStepShowBNRe, currConfig.bnStepShowRe);
    if (idxBNShowCircle >= static_cast<int>(listStepShowBNCircle.size())) idxBNShowCircle = 0;
    std::string names;
    for (const auto& adapter : listStepShowBNCircle)
        if (adapter) names += (names.empty() ? "" : ",") + std::to_string(adapter->adsType);
    engine::Log::Info("travok: ads bn listbn=" + names);

    // Rules remembered in preferences win over the ones shipped as a resource. Texts of three
    // characters or fewer hold no rule and are not parsed. As this sits in initListBN, the rules
    // are read again with each rebuild of the lists.
    std::string rules = PlayerPrefs::GetString(kKeyPlacementRules, "");
    if (rules.empty()) rules = engine::Resources::LoadText(kPlacementRulesResource).value_or("");
    if (rules.size() > 3) parserConfigAdsPlacement(rules);
}

void AdsHelper::initListNative() {
    listStepShowNative.clear();
    if (AdsBase* admob = registered(0)) listStepShowNative.emplace_back(admob);
}

// Keeps the order and any repeats. With network 6 disabled and network 0 enabled, {6, 20, 99}
// becomes {20}: 6 is off, 20 leads to 0, and 99 leads nowhere.
void AdsHelper::cleanIds(std::vector<int>& ids, const std::vector<std::pair<int, int>>& formatIds) {
    std::vector<int> kept;
    for (int id : ids) {
        AdsBase* adapter = registered(id);
        if (!adapter)
            for (const auto& [formatId, network] : formatIds)
                if (formatId == id) adapter = registered(network);
        if (adapter && adapter->isEnable) kept.push_back(id);
    }
    // The configuration's own list is overwritten, so a dropped id does not return when its
    // network is enabled later; it takes a new parse of the step text to bring it back.
    ids = std::move(kept);
}

// Touches an empty list only. It adds the enabled ones among networks 3 and 6 in the order of
// their registration, or else 0, so the circle has at least one entry afterwards.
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
    // There is no fallback for these lists. An empty circle is allowed and makes loadFull2 report
    // a failure, so a second interstitial is requested only when one is configured.
    cleanIds(currConfig.full2StepShowRe, kFull2FormatIds);
    engine::Log::Info("travok: ads full helper init ListFull323=" + IdsText(currConfig.full2StepShowCircle) + "#" +
                      IdsText(currConfig.full2StepShowRe));
    if (idxFull2ShowCircle >= static_cast<int>(currConfig.full2StepShowCircle.size())) idxFull2ShowCircle = 0;
}

void AdsHelper::initListGift() {
    // No format ids are passed, so the rewarded circle keeps registered network ids only, and an
    // id such as 20 is removed.
    cleanIds(currConfig.giftStepShowCircle, {});
    appendFallbackIds(currConfig.giftStepShowCircle);
    cleanIds(currConfig.giftStepShowRe, {});
    engine::Log::Info("travok: ads gift helper listgift=" + IdsText(currConfig.giftStepShowCircle) + "#" +
                      IdsText(currConfig.giftStepShowRe));
    if (idxGiftShowCircle >= static_cast<int>(currConfig.giftStepShowCircle.size())) idxGiftShowCircle = 0;
}

// ---- Special condition ----

bool AdsHelper::checkSpecialCon(bool isForceNew) {
    // Returns whether step lists were parsed anew, which tells the caller to rebuild. Forgetting
    // the remembered range makes the next match count as changed, as is needed after a new
    // configuration has replaced the lists.
    if (isForceNew) specialStartCurr = specialEndCurr = 0;
    const bool wasApplied = isApplySpec;
    specialTypeCurr = currConfig.specialType;
    // Set back to the configured gap on each check, so the gap of a range that no longer matches
    // does not linger. A matching entry may replace it again below.
    fullDeltalTimeCurr = currConfig.fullDeltatime;
    isApplySpec = false;
    bool result = false;
    const SDKManager* sdk = SDKManager::Instance.get();
    if (!currConfig.listSpecialShow.empty() && sdk) {
        // Type 0 counts sessions and any other type counts play time, so the bounds of the entries
        // have to be written in the unit that goes with the type.
        const int counter = currConfig.specialType == 0 ? sdk->counSessionGame : sdk->totalTimePlayGame;
        for (const SpecialConditionShow& entry : currConfig.listSpecialShow) {
            // The start belongs to the range and the end does not: 5 to 10 covers 5 through 9, and
            // ranges that touch do not overlap. The first match ends the search.
            if (entry.startCon > counter || counter >= entry.endCon) continue;
            const bool changed = entry.startCon != specialStartCurr || entry.endCon != specialEndCurr;
            specialStartCurr = entry.startCon;
            specialEndCurr = entry.endCon;
            if (entry.deltal4Show > 1) fullDeltalTimeCurr = entry.deltal4Show;
            // Step texts of three characters or fewer count as none. An entry can therefore change
            // the gap alone and leave both lists as they are, and isApplySpec then stays false.
            if (entry.stepFull.size() > 3) {
                isApplySpec = true;
                // Parsed only on entering the range. Parsing again on each check would put ids
                // back that the list builders have already removed, and it would report a change
                // where there is none.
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
    // On leaving the special range the configured step texts are parsed back in. The answer is
    // true, so the caller cleans the restored lists.
    if (wasApplied && !isApplySpec) {
        currConfig.parSerStepFull(currConfig.stepShowFull);
        currConfig.parSerStepGift(currConfig.stepShowGift);
        return true;
    }
    return result;
}

// Meant for repeated calls: as long as the same range applies, the lists and their rotation
// positions are left alone.
void AdsHelper::checkChangeSpecialCon() {
    if (!checkSpecialCon(false)) return;
    initListBN();
    initListNative();
    initListFull();
    initListFull2();
    initListGift();
}

// Rebuilds whether or not the condition changed. An exception is logged and the rest is skipped,
// so the lists not yet reached keep their earlier content.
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
    // The waiting configurations are dropped in both cases. Without isCheck they are thrown away
    // unread, so a campaign name that arrives later finds nothing to apply.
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
    // A name of three characters or fewer is taken as no campaign. The entries are cleared then as
    // well, since they are meant to be matched once.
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
            // A part reads prefix, group and source, joined by underscores. "us_shop" asks for a
            // campaign starting with "us_shop_", while "us_any" asks for "us_" alone. The prefix
            // "cany" matches whatever the campaign is called.
            std::string prefix = tokens[0];
            if (tokens.size() > 1 && tokens[1] != "any") prefix += "_" + tokens[1];
            if (!campaign.starts_with(prefix + "_") && prefix != "cany") continue;
            // Without a source of at least two characters the prefix alone decides. The break
            // leaves the parts of this key and not the walk over the keys, so a later key that
            // also matches is applied on top.
            if (tokens.size() < 3 || tokens[2].size() < 2) {
                applyCampainEntry(cf, 1);
                break;
            }
            engine::Log::Info("travok: ads " + part + " source=" + tokens[2]);
            // The attribution source is asked first; failing that, the third piece of the campaign
            // name is compared. Campaign "us_shop_ab_7" matches the part "us_any_ab" through its
            // piece "ab", even without attribution data.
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

namespace zentrik::sdk {

namespace {

using engine::PlayerPrefs;

// 1 when the unit is one of the built-in native full-screen units of the
// first-open interstitial.
int SplashFlag(const std::string& adUnitId) {
    // Looks for the unit id as a substring of the two built-in placement texts, so it needs no
    // parsing of their entries. The id has to be written exactly as it stands there.
    const std::string_view ntFull = ObjectAdsCf::kDefaultPlacementNtFull;
    const std::string_view ntIcFull = ObjectAdsCf::kDefaultPlacementNtIcFull;
    const bool builtIn = ntFull.find(adUnitId) != std::string_view::npos ||
                         ntIcFull.find(adUnitId) != std::string_view::npos;
    return builtIn ? 1 : 0;
}

int NtFullNewId() {
    const AdsHelper* facade = AdsHelper::Instance.get();
    return facade ? facade->isNtfullNewId : 0;
}

// Start times of the hooks; the facade keeps them, a run without one none.
std::unordered_map<std::string, std::int64_t>* TimeMap(bool isLoad) {
    AdsHelper* facade = AdsHelper::Instance.get();
    if (!facade) return nullptr;
    return isLoad ? &facade->dicforTimeLoad : &facade->dicforTimeShow;
}

// A second start under a key that is still open is logged and keeps the first time, so the
// measured span runs from the earliest start.
void StartTiming(bool isLoad, const std::string& key, const char* hook) {
    auto* times = TimeMap(isLoad);
    if (!times) return;
    if (times->contains(key)) {
        engine::Log::Info(std::string("travok: ads ") + hook + " key=" + key + " errrrrrrrrrrrr!!!!!");
        return;
    }
    (*times)[key] = SdkUtil::CurrentTimeMilis();
}

// Milliseconds since the start of the key, which is forgotten; 0 without one.
std::int64_t EndTiming(bool isLoad, const std::string& key, const char* hook) {
    // Erasing the entry lets the next load or show under the same key start a new measurement. An
    // end without a start is logged and gives 0, which then goes into the event as the duration.
    auto* times = TimeMap(isLoad);
    if (times)
        if (auto found = times->find(key); found != times->end()) {
            const std::int64_t elapsed = SdkUtil::CurrentTimeMilis() - found->second;
            times->erase(found);
            return elapsed;
        }
    engine::Log::Info(std::string("travok: ads ") + hook + " key=" + key + " errrrrrrrrrrrr!!!!!");
    return 0;
}

} // namespace

// ---- Reporting hooks ----

void AdsHelper::onAdLoad(const std::string& placement, const std::string& adFormat, const std::string& adUnitId,
                         const std::string& mediation) {
    engine::Log::Info("travok: ads onAdLoad pl=" + placement + " adformat=" + adFormat + " adplatform=" + mediation +
                      " id=" + adUnitId);
    // Loads are timed by format, mediation and unit id. onAdLoadResult builds the same key, so
    // both calls must be given the same three texts or the duration is lost.
    StartTiming(true, adFormat + "_" + mediation + "_" + adUnitId, "onAdLoad");
}

void AdsHelper::onAdLoadResult(const std::string& placement, const std::string& adFormat, const std::string& adUnitId,
                               const std::string& mediation, const std::string& adNetwork, bool loadResult) {
    // Taken before anything is logged, so the work below does not add to the duration.
    const std::int64_t elapsed = EndTiming(true, adFormat + "_" + mediation + "_" + adUnitId, "onAdLoadResult");
    if (placement == PLFullSplashName) {
        const SDKManager* sdk = SDKManager::Instance.get();
        // Packs the facts of a first-open load into the event name: format, built-in unit or not,
        // the new-id setting, whether the splash show was already called, and t or f for the
        // result. An example is full_0_1_1_t.
        const std::string values = engine::Format("{0}_{1}_{2}_{3}_{4}", adFormat, SplashFlag(adUnitId), NtFullNewId(),
                                                  sdk && sdk->isCallShowSplash ? 1 : 0, loadResult ? "t" : "f");
        FIRhelper::logEvent("splash_load_" + values);
        engine::Log::Info("travok: ads splash load: " + values);
    }
    // The event takes seconds, so 2,350 ms are reported as 2.35.
    if (LogEventManager* events = LogEventManager::Instance())
        events->LogAdLoad(adFormat, mediation, adNetwork, placement, loadResult,
                          static_cast<float>(elapsed) / 1000.0f);
    engine::Log::Info(engine::Format("travok: ads onAdLoadResult pl={0} adformat={1} adplatform={2} net={3} id={4} "
                                     "loadResult={5} t={6}",
                                     placement, adFormat, mediation, adNetwork, adUnitId, loadResult, elapsed));
}

// The unit id stands before the format here, unlike in the other hooks. Both are strings, so a
// swapped call compiles and would put the id into the revenue event as the format.
void AdsHelper::onAdImpresstion(const std::string& placement, const std::string& adUnitId, const std::string& adFormat,
                                const std::string& mediation, const std::string& adNetwork, float revalue,
                                std::int64_t originMicro) {
    if (LogEventManager* events = LogEventManager::Instance())
        events->LogAdsRevenue(adFormat, placement, adNetwork, mediation, static_cast<double>(revalue));
    if (placement == PLFullSplashName) {
        const std::string values = engine::Format("{0}_{1}", adFormat, SplashFlag(adUnitId));
        FIRhelper::logEvent("splash_imp_" + values);
        engine::Log::Info("travok: ads splash impl: " + values);
    }
    engine::Log::Info(engine::Format("travok: ads onAdImpresstion pl={0} adformat={1} adplatform={2} net={3} id={4} "
                                     "va={5} originva={6}",
                                     placement, adFormat, mediation, adNetwork, adUnitId, revalue, originMicro));
}

void AdsHelper::onAdClick(const std::string& placement, const std::string& adFormat, const std::string& mediation,
                          const std::string& adNetwork, const std::string& adUnitId) {
    if (LogEventManager* events = LogEventManager::Instance())
        events->LogAdClick(adFormat, mediation, adNetwork, placement);
    engine::Log::Info("travok: ads onAdClickAd pl=" + placement + " adformat=" + adFormat + " adplatform=" + mediation +
                      " net=" + adNetwork + " id=" + adUnitId);
}

void AdsHelper::onAdShowStart(const std::string& placement, const std::string& adFormat, const std::string& mediation,
                              const std::string& adUnitId) {
    engine::Log::Info("travok: ads onAdShowStart pl=" + placement + " adformat=" + adFormat + " adplatform=" +
                      mediation + " id=" + adUnitId);
    // Shows are timed by placement, format and mediation, without the unit id, in a map separate
    // from the loads. Two shows with the same three texts cannot be timed at once.
    StartTiming(false, placement + "_" + adFormat + "_" + mediation, "onAdShowStart");
}

void AdsHelper::onAdShowEnd(const std::string& placement, const std::string& adFormat, const std::string& mediation,
                            const std::string& adNetwork, const std::string& adUnitId, bool isShow,
                            const std::string& resion) {
    const std::int64_t elapsed = EndTiming(false, placement + "_" + adFormat + "_" + mediation, "onAdShowEnd");
    if (LogEventManager* events = LogEventManager::Instance())
        events->LogAdsShow(placement, adFormat, mediation, adNetwork, isShow ? 1 : 0, resion,
                           static_cast<float>(elapsed) / 1000.0f);
    engine::Log::Info(engine::Format("travok: ads onAdShowEnd pl={0} adformat={1} adplatform={2} net={3} id={4}-is={5} "
                                     "r={6}, tshow={7}",
                                     placement, adFormat, mediation, adNetwork, adUnitId, isShow, resion, elapsed));
    if (placement == PLFullSplashName) {
        const std::string values = engine::Format("{0}_{1}_{2}", adFormat, SplashFlag(adUnitId), NtFullNewId());
        FIRhelper::logEvent("splash_showend_" + values);
        engine::Log::Info("travok: ads splash showend: " + values);
    }
}

void AdsHelper::checkLogVipAds() {
    // An interstitial is worth 2 points and a rewarded ad 3, so 5 interstitials and 4 rewarded ads
    // make 22. Both counts are raised before this is called, so the ad just shown is included.
    const int points = 2 * PlayerPrefs::GetInt(kKeyCountFullPoint, 0) + 3 * PlayerPrefs::GetInt(kKeyCountGiftPoint, 0);
    if (points <= LowPoint4LogVipAds || StepPoint4LogVipAds <= 0) return;
    const int step = points / StepPoint4LogVipAds * StepPoint4LogVipAds;
    // The points are rounded down to a whole step, with a step of 10 from 37 to 30, and the last
    // one sent is remembered. The event therefore goes out once per step and not again after a
    // restart.
    if (step == PlayerPrefs::GetInt(kKeyLastVipPoint, 0)) return;
    PlayerPrefs::SetInt(kKeyLastVipPoint, step);
    FIRhelper::logEvent(engine::Format("SR_{0:000}", step));
}

void AdsHelper::setEcpmNtFull4Fb(std::int64_t microValue) {
    FbntFullECPMCurr = static_cast<int>(microValue);
    PlayerPrefs::SetInt(kKeyNtFullEcpmCurr, FbntFullECPMCurr);
    // The field holds a running sum and not an average: 2,500,000 micros add 2.5. The sum and the
    // count are stored together, so the average goes on across runs.
    FbntFullECPMAverage += static_cast<float>(microValue) / 1000000.0f;
    ++FbntFullECPMCountAverage;
    PlayerPrefs::SetFloat(kKeyNtFullEcpmAverage, FbntFullECPMAverage);
    PlayerPrefs::SetInt(kKeyNtFullEcpmCount, FbntFullECPMCountAverage);
}

float AdsHelper::getFbNtFullEcpmAverage() const {
    // Sums of 2.5 and 1.5 over two values give 2. Before any value is recorded, the default, which
    // is kept in thousandths, is returned instead, and the test also avoids a division by zero.
    if (FbntFullECPMAverage > 0.0f && FbntFullECPMCountAverage > 0)
        return FbntFullECPMAverage / static_cast<float>(FbntFullECPMCountAverage);
    return FbntFullECPMdefault / 1000.0f;
}

} // namespace zentrik::sdk
