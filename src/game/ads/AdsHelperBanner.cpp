// The ad facade's banners: the plain banner request with its start gates and
// the walk over the banner lists, the load walk behind a collapsible native,
// the health check that shows a banner again when none ever loaded, the
// collapsible banner with its placement-rule gates, the rect banner and rect
// native, hiding, the networks' banner reports and the in-screen natives.

#include "ads/AdsHelper.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "ads/AdsConfigText.h"
#include "ads/AdsNativeObject.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "sdk/FIRhelper.h"
#include "sdk/GameHelper.h"
#include "sdk/GameRes.h"
#include "sdk/SdkUtil.h"

namespace zentrik::sdk {

namespace {

constexpr std::int64_t kBannerMsPerSecond = 1000;
// The bit of fullFlagFor2vscl that lets placement rules drive collapsible banners.
constexpr int kCollapseByRuleBit = 16;
// The lowest Android build version that shows banners.
constexpr const char* kKeyBannerBuildVersion = "android_build_ver_show_bn";
// The banner-list entry that stands for the AdMob native banner, and the id
// the native banner is noted under while it is shown.
constexpr int kNativeBannerEntry = 10;
constexpr int kNativeBannerShown = 20;
constexpr const char* kErrShowBanner = "ErrShowBanner";

// A plain banner name: a leading "cl_" turns every "cl_" into "bn_", and
// "bn_" goes in front when missing.
std::string PlainBannerName(std::string placement) {
    // For example "cl_home" and "home" both come out as "bn_home". A "cl_" further inside a name
    // is left alone unless the name also starts with it.
    if (placement.starts_with("cl_")) engine::ReplaceAll(placement, "cl_", "bn_");
    return PlacementWithPrefix(std::move(placement), "bn_");
}

// A collapsible name: every "bn_" becomes "cl_", and "cl_" goes in front
// when missing.
std::string CollapseBannerName(std::string placement) {
    engine::ReplaceAll(placement, "bn_", "cl_");
    return PlacementWithPrefix(std::move(placement), "cl_");
}

// Asked by the health check alone. The show and load walks go straight to the networks and learn
// of trouble from their failure callbacks.
bool BannerNetworkReachable() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

} // namespace

void AdsHelper::hideBannerBackdrop() {
    if (ImgBgBanner) ImgBgBanner->SetActive(false);
}

// The gate shared by the plain, collapsible and rect banners. The rect native spells out its own
// version, with isDisableAds(3) in place of isDisableAds(0).
bool AdsHelper::bannerRefused() const { return isRemoveAds(0) || isNoAdsTime() || isDisableAds(0); }

// ---- The plain banner ----

void AdsHelper::showBanner(std::string placement, AD_BANNER_POS location, App_Open_ad_Orien orien, int flagCollapse,
                           int width, int maxH, float dxCenter, int dfFlagShow, int lvShow) {
    // With useNativeCollapse set, a collapsible request stays in this method and is tried as a
    // collapsible native further down.
    if (flagCollapse > 0 && useNativeCollapse == 0) {
        showBannerCollapse(std::move(placement), location, orien, width, maxH, dxCenter, dfFlagShow, lvShow);
        return;
    }
    placement = PlainBannerName(std::move(placement));
    if (bannerRefused()) {
        hideBannerBackdrop();
        return;
    }
    // The request is stored before the gates below, so whoever replays it finds all its arguments.
    // The stored name already carries "bn_", and passing it through PlainBannerName again leaves
    // it unchanged.
    memPlacementBn = placement;
    // Means that a banner is wanted, not that one is on screen. The failure callback in
    // showBNCircle and the retry in checkReloadBanner act only while this is set, and hideBanner
    // and destroyBanner clear it.
    isShowBanner_ = true;
    bnOrien_ = orien;
    bnPos = location;
    bnNmFlagCl = flagCollapse;
    bnWidth = width;
    bnDxCenter = dxCenter;
    bnMaxH = maxH;
    // A negative value means no wait is pending; the gate below sets 0 to start one.
    bnIsWaitSessionAndStart = -1.0f;
    if (sessions() < currConfig.bnSessionShow || timeInGame() < static_cast<float>(currConfig.bnTimeStartShow)) {
        // The frame step tries the remembered request again every 5 s.
        bnIsWaitSessionAndStart = 0.0f;
        return;
    }
    // The local flag may drop to 0 here, which turns the request into a plain banner; bnNmFlagCl
    // keeps the value that was asked for. A missing rule does not cancel the collapse by itself,
    // because the bit test still decides: a fullFlagFor2vscl of 20 (16 + 4) contains the bit, 8
    // does not.
    if (flagCollapse > 0) {
        const AdCfPlacement* rule = getCfAdsPlacement(CollapseBannerName(placement), dfFlagShow);
        // Zero counts as a level given by the caller; a negative lvShow asks for the player's
        // current one.
        const int level = lvShow >= 0 ? lvShow : GameRes::GetLevel(Level_type::Normal);
        if (rule && (rule->flagShow <= 0 || level < rule->lvStart))
            flagCollapse = 0;
        else if ((currConfig.fullFlagFor2vscl & kCollapseByRuleBit) == 0)
            flagCollapse = 0;
    }
    // A preference that was never stored reads as 0, so the gate then lets ordinary build versions
    // through.
    if (SdkUtil::getAndroidBuildVersion() < engine::PlayerPrefs::GetInt(kKeyBannerBuildVersion, 0)) {
        hideBannerBackdrop();
        return;
    }
    hideBannerBackdrop();
    // Marks the plain banner as the wanted one. showBannerCollapse has to set the flag again after
    // each call it makes to this method.
    bnIsCl = false;
    if (listStepShowBNCircle.empty() && listStepShowBNRe.empty()) initListBN();
    // The rotation outlives single requests, so it may point past the end once the list has become
    // shorter.
    if (idxBNShowCircle >= static_cast<int>(listStepShowBNCircle.size())) idxBNShowCircle = 0;
    // The start of 0 has no effect on the first list here, since a show walk moves along
    // idxBNShowCircle and not along idxBNLoad.
    resetBannerWalk(0);
    if (!isInitSuc) {
        // The ready signal replays the remembered request.
        isWaitShowBanner = true;
        return;
    }
    isWaitShowBanner = false;
    statusShowBannerAfterCloseNtCl = 0;
    if (flagCollapse > 0) {
        AdsBase* admob = adsAdmobMy.get();
        std::string collapseName = placement;
        engine::ReplaceAll(collapseName, "bn_", "cl_");
        // If no collapsible native can be shown, control drops through to the plain walk below. A
        // flagCollapse of 1 passes true for the fifth argument, 2 passes false.
        if (admob &&
            admob->showNtCl(collapseName, static_cast<int>(bnPos), width, dxCenter, flagCollapse != 2, nullptr)) {
            // A plain banner is loaded underneath, to come back when the
            // collapsible native closes.
            statusShowBannerAfterCloseNtCl = 1;
            isPreBannerWhenCloseNtCl = false;
            // loadBanner starts at idxBNShowCircle without moving it, so the next show begins with
            // the same network that was asked first to load. That is why isPreBannerWhenCloseNtCl
            // is false on this path: there is no rotation step to take back.
            loadBanner(placement, orien, true, width, dxCenter, dfFlagShow, lvShow);
            return;
        }
    }
    // showBNCircle moves the rotation on, and this flag lets prebannerwhenCloseNtCl undo one step
    // of it.
    isPreBannerWhenCloseNtCl = true;
    showBNCircle(placement, maxH);
}

// Prepares the fields nextBannerEntry consumes: stepBNLoad is 0 for the circle list and 1 for the
// Re list, and countBNLoad is the number of attempts left in that list. With an empty circle list
// the walk begins in the Re list at 0 and start is ignored.
void AdsHelper::resetBannerWalk(int start) {
    idxBNLoad = 0;
    if (!listStepShowBNCircle.empty()) {
        stepBNLoad = 0;
        idxBNLoad = start;
        countBNLoad = static_cast<int>(listStepShowBNCircle.size());
    } else {
        stepBNLoad = 1;
        countBNLoad = static_cast<int>(listStepShowBNRe.size());
    }
}

// Goes once round the circle list, then once through the Re list, and returns null when both are
// used up. With rotate the circle position is idxBNShowCircle, which persists between requests.
// With three circle entries and the position at 2, the walk yields entries 2, 0 and 1 and then the
// Re list from 0. If the first network succeeds, the position stays at 0, so the next request
// starts with another network.
AdsBase* AdsHelper::nextBannerEntry(bool rotate) {
    // Each step of a walk either names an entry or uses up an attempt.
    while (countBNLoad > 0) {
        if (stepBNLoad == 1) {
            --countBNLoad;
            const int size = static_cast<int>(listStepShowBNRe.size());
            if (size == 0) return nullptr;
            int i = idxBNLoad;
            if (i < 0 || i >= size) i = 0;
            idxBNLoad = i + 1 >= size ? 0 : i + 1;
            // A null entry has already used its attempt, so skipping it cannot make the loop
            // endless.
            if (AdsBase* adapter = listStepShowBNRe[static_cast<std::size_t>(i)].get()) return adapter;
            continue;
        }
        const int size = static_cast<int>(listStepShowBNCircle.size());
        // A reference, so the chosen cursor itself moves on: a show advances the shared rotation,
        // a load only its own position.
        int& position = rotate ? idxBNShowCircle : idxBNLoad;
        int i = position;
        if (i < 0 || i >= size) i = 0;
        position = i + 1 >= size ? 0 : i + 1;
        // The last circle attempt switches to the Re list before its entry is returned, so the
        // next call continues there. This must come after the position update, because without
        // rotate position is idxBNLoad itself and would overwrite the reset; i already holds the
        // entry to return.
        if (countBNLoad-- <= 1) {
            stepBNLoad = 1;
            idxBNLoad = 0;
            countBNLoad = static_cast<int>(listStepShowBNRe.size());
        }
        // An empty list leaves i at 0, so this test has to come before the indexing.
        if (size == 0) continue;
        if (AdsBase* adapter = listStepShowBNCircle[static_cast<std::size_t>(i)].get()) return adapter;
    }
    return nullptr;
}

// Hands the request to one network and returns. When that network reports failure, the callback
// calls this method again and the walk goes on with the attempts left in the fields, so
// resetBannerWalk belongs to the caller and must not be called here. The loop itself repeats only
// for a native entry without an AdMob adapter.
void AdsHelper::showBNCircle(const std::string& placement, int maxH) {
    for (;;) {
        AdsBase* adapter = nextBannerEntry(true);
        if (!adapter) {
            engine::Log::Info("travok: ads bn " + placement + " no network could show a banner");
            FIRhelper::logEvent(kErrShowBanner);
            return;
        }
        // The placement is captured by value, since the report can arrive long after the caller's
        // string is gone. The facade is checked for null for the same reason.
        AdCallBack cb = [facade = engine::Ref<AdsHelper>(this), placement, maxH](AD_State state) {
            AdsHelper* self = facade.get();
            if (!self) return;
            if (state == AD_State::AD_LOAD_OK) {
                if (self->bnIsCl) self->hideBanner(0, false);
            } else if (state == AD_State::AD_LOAD_FAIL) {
                // If the banner was hidden in the meantime, the walk ends here and the remaining
                // networks are not asked.
                if (self->isShowBanner_) self->showBNCircle(placement, maxH);
            }
        };
        // This entry only marks a place in the order; the request itself goes to the AdMob
        // adapter's separate native-banner call.
        if (adapter->adsType == kNativeBannerEntry) {
            AdsBase* admob = adsAdmobMy.get();
            if (!admob) continue;
            bnCurrShow = kNativeBannerShown;
            admob->showBnNt(placement, static_cast<int>(bnPos), bnWidth, maxH, std::move(cb), bnDxCenter);
        } else {
            bnCurrShow = adapter->adsType;
            adapter->showBanner(placement, static_cast<int>(bnPos), bnWidth, maxH, std::move(cb), bnDxCenter, false);
        }
        // Starts the health check with the first banner handed to a network; the flag keeps later
        // shows from starting another. Both time stamps begin at now, so neither limit counts time
        // before the first request.
        if (!isCallReloadBanner) {
            isCallReloadBanner = true;
            tbnLoadFail = tbnLoadOk = GameHelper::CurrentTimeMilisReal();
            StartCoroutine(checkReloadBanner());
        }
        return;
    }
}

void AdsHelper::loadBanner(std::string placement, App_Open_ad_Orien /*orien*/, bool /*isCollapse*/, int /*width*/,
                           float /*dxCenter*/, int /*dfFlagShow*/, int /*lvShow*/) {
    // Unlike showBanner, a load that comes too early is dropped and not remembered for a later
    // try.
    if (sessions() < currConfig.bnSessionShow || timeInGame() < static_cast<float>(currConfig.bnTimeStartShow))
        return;
    placement = PlainBannerName(std::move(placement));
    if (bannerRefused()) {
        hideBannerBackdrop();
        return;
    }
    if (listStepShowBNCircle.empty() && listStepShowBNRe.empty()) initListBN();
    if (idxBNShowCircle >= static_cast<int>(listStepShowBNCircle.size())) idxBNShowCircle = 0;
    // Starts where the next show will start, but walks on idxBNLoad so that loading does not use
    // up a turn of the rotation.
    resetBannerWalk(idxBNShowCircle);
    loadBnCircle(placement);
}

// The loading counterpart of showBNCircle, using the same walk fields. A failure moves on to the
// next network without looking at isShowBanner_, since loading does not depend on a banner being
// wanted on screen.
void AdsHelper::loadBnCircle(const std::string& placement) {
    for (;;) {
        AdsBase* adapter = nextBannerEntry(false);
        if (!adapter) {
            FIRhelper::logEvent(kErrShowBanner);
            return;
        }
        AdCallBack cb = [facade = engine::Ref<AdsHelper>(this), placement](AD_State state) {
            if (AdsHelper* self = facade.get(); self && state == AD_State::AD_LOAD_FAIL) self->loadBnCircle(placement);
        };
        if (adapter->adsType == kNativeBannerEntry) {
            AdsBase* admob = adsAdmobMy.get();
            if (!admob) continue;
            admob->loadBnNt(placement, std::move(cb));
        } else {
            adapter->loadBanner(placement, std::move(cb));
        }
        return;
    }
}

// ---- The health check ----

engine::Routine AdsHelper::checkReloadBanner() {
    for (;;) {
        // Waiting first gives the networks one full interval to report before anything is judged.
        co_await engine::WaitForSeconds(kBannerCheckSeconds);
        if (BannerNetworkReachable()) {
            const std::int64_t now = GameHelper::CurrentTimeMilisReal();
            // statusLoadBanner is 1 after a load, -1 after a failure and 0 when nothing is pending
            // judgement. A success that has grown old goes back to 0, which lets the next failure
            // be recorded with a fresh time.
            if (statusLoadBanner == 1 && now - tbnLoadOk > kBannerLoadOkStaleMs) {
                statusLoadBanner = 0;
                tbnLoadFail = tbnLoadOk = now;
            } else if (statusLoadBanner == -1 && now - tbnLoadFail > kBannerFailRetryMs && !isLoadBannerok) {
                // Without this reset onBannerLoadFail would ignore the failures of the retry,
                // because it returns early while the status is -1.
                statusLoadBanner = 0;
                tbnLoadFail = now;
                if (isShowBanner_) {
                    engine::Log::Info("travok: ads bn no banner has loaded; showing " + memPlacementBn + " again");
                    // destroyBanner clears isShowBanner_ and showBanner sets it again, so the test
                    // above must come first. The retry passes a collapse flag of 0, which makes it
                    // a plain banner even if the remembered name starts with "cl_".
                    destroyBanner();
                    showBanner(memPlacementBn, bnPos, bnOrien_, 0, bnWidth, bnMaxH, bnDxCenter, 1, -1);
                }
            }
        }
        // Once ads are removed the check ends for the rest of the run.
        if (isRemoveAds(0)) co_return;
    }
}

void AdsHelper::onBannerLoadOk(int /*adsType*/) {
    tbnLoadFail = tbnLoadOk = GameHelper::CurrentTimeMilisReal();
    statusLoadBanner = 1;
    // From now on checkReloadBanner no longer shows the banner again, whatever failures follow.
    isLoadBannerok = true;
}

void AdsHelper::onBannerLoadFail(int /*adsType*/) {
    // Only the first failure in a row sets the time. If reports come at 0 s and 20 s, the age is
    // counted from 0 s, so a stream of failures cannot keep pushing the retry back.
    if (statusLoadBanner == -1) return;
    tbnLoadFail = GameHelper::CurrentTimeMilisReal();
    statusLoadBanner = -1;
}

// ---- Hiding ----

void AdsHelper::hideBanner(int /*type*/, bool isOnlyBn) {
    hideBannerBackdrop();
    // Clearing both flags also calls off what is still under way: a failing network no longer
    // leads to the next one, and the ready signal finds no request to replay.
    isShowBanner_ = false;
    isWaitShowBanner = false;
    // Each adapter is told to hide, not just the one in bnCurrShow, because a walk may have asked
    // several of them.
    for (auto& [id, adapter] : listAds)
        if (adapter) adapter->hideBanner();
    if (adsAdmobMy) {
        adsAdmobMy->hideBnNt();
        // With isOnlyBn the collapsible native stays on screen and only the banners go.
        if (!isOnlyBn) adsAdmobMy->hideNtCl();
    }
}

// Does the work of hideBanner and also has the adapters destroy their banners. The collapsible
// native is left as it is.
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

// Takes the same ids that bnCurrShow holds: an adapter's key in listAds, or 20 for the native
// banner. The request flags stay untouched, since one banner is meant to remain.
void AdsHelper::hideOtherBanner(int typeAdsShow) {
    for (auto& [id, adapter] : listAds)
        if (adapter && id != typeAdsShow) adapter->hideBanner();
    if (typeAdsShow != kNativeBannerShown && adsAdmobMy) adsAdmobMy->hideBnNt();
}

// ---- The collapsible banner ----

bool AdsHelper::showBannerCollapse(std::string placement, AD_BANNER_POS location, App_Open_ad_Orien orien, int width,
                                   int maxH, float dxCenter, int dfFlagShow, int lvShow) {
    if (placement.starts_with("bn_")) engine::ReplaceAll(placement, "bn_", "cl_");
    placement = PlacementWithPrefix(std::move(placement), "cl_");
    if (bannerRefused()) {
        hideBannerBackdrop();
        return false;
    }
    // Both memories get the "cl_" name for now; any fallback to showBanner replaces memPlacementBn
    // with the "bn_" form.
    memPlacementCl = memPlacementBn = placement;
    bnCollapsePos = location;
    bnOrien_ = orien;
    bnClWidth = width;
    bnClDxCenter = dxCenter;
    bnMaxH = maxH;
    clDfFlagShow = dfFlagShow;
    clLvShow = lvShow;
    // Shows a plain banner instead and returns false, so a gate can return its result directly.
    // The collapse flag of 0 keeps showBanner from calling back into this method.
    auto fallBack = [&] {
        showBanner(placement, location, orien, 0, width, maxH, dxCenter, 1, -1);
        return false;
    };
    // Not const, because the show count, its level and the show time are written back into the
    // rule.
    AdCfPlacement* rule = getCfAdsPlacement(placement, dfFlagShow);
    if (!rule || rule->flagShow == 0 || (currConfig.fullFlagFor2vscl & kCollapseByRuleBit) == 0) {
        // A collapsible banner left from an earlier request goes too when the rules turn the
        // placement off; the later gates only fall back.
        hideBannerCollapse(false);
        return fallBack();
    }
    if (lvShow == -1) lvShow = GameRes::GetLevel(Level_type::Normal);
    if (lvShow < rule->lvStart) return fallBack();
    // The show count belongs to one level, and a request on another level starts it at 0. On the
    // same level the refusal begins once the count is above maxShow: with maxShow 2, counts of 0,
    // 1 and 2 pass and 3 falls back.
    if (lvShow != rule->lv4countShow) {
        rule->lv4countShow = lvShow;
        rule->countshow = 0;
    } else if (rule->maxShow < rule->countshow) {
        return fallBack();
    }
    const std::int64_t nowSeconds = SdkUtil::CurrentTimeMilis() / kBannerMsPerSecond;
    // delTime is in seconds. With a last show at 1000 and a delTime of 30, a request at 1020 falls
    // back and one at 1030 passes.
    if (nowSeconds - rule->timeShow < rule->delTime) return fallBack();
    if (rule->apply_interval == 1) {
        // Counts the requests that got past the gates above since the last one that reached AdMob.
        // The first matching level range sets the spacing, with endLevel itself outside the range;
        // without a match the interval of 1 lets each request through. With deltal4Show at 3, the
        // first two requests fall back and the third goes on.
        ++deltaloverCountCl;
        int interval = 1;
        for (const IntervalLevelShowfull& entry : currConfig.clListIntervalShow)
            if (entry.startlevel <= lvShow && lvShow < entry.endLevel) {
                interval = entry.deltal4Show;
                break;
            }
        if (deltaloverCountCl < interval) return fallBack();
    }
    // True here means the request was accepted, not shown. The show time and show count are not
    // yet charged, so the later attempt is judged by the same values.
    if (!isInitSuc) {
        isWaitShowCollapseBanner = true;
        return true;
    }
    isWaitShowCollapseBanner = false;
    bnIsCl = true;
    AdsBase* admob = adsAdmobMy.get();
    if (!admob) return fallBack();
    // Shared so that the mark survives copies of the callback and can be changed from inside it.
    // Repeated failure reports then start at most one plain banner.
    auto failedOnce = std::make_shared<bool>(false);
    AdCallBack cb = [facade = engine::Ref<AdsHelper>(this), placement, location, orien, width, maxH, dxCenter,
                     failedOnce](AD_State state) {
        AdsHelper* self = facade.get();
        if (!self) return;
        if (state == AD_State::AD_LOAD_OK) {
            // If the collapsible banner is still wanted when it loads, the plain one makes way. If
            // a plain request has cleared bnIsCl since, the late collapsible banner is hidden
            // instead.
            if (self->bnIsCl)
                self->hideBanner(0, false);
            else
                self->hideBannerCollapse(false);
        } else if (state == AD_State::AD_LOAD_FAIL && !*failedOnce) {
            *failedOnce = true;
            self->showBanner(placement, location, orien, 0, width, maxH, dxCenter, 1, -1);
            self->bnIsCl = true;
        }
    };
    const bool shown = admob->showCollapseBanner(placement, static_cast<int>(bnCollapsePos), width, maxH, dxCenter,
                                                 std::move(cb));
    // The spacing is charged for the request itself, whether or not the banner could be shown at
    // once, so a slow network does not get a new request each time.
    deltaloverCountCl = 0;
    rule->timeShow = nowSeconds;
    ++rule->countshow;
    if (shown) {
        hideBanner(0, false);
    } else {
        // A plain banner fills the wait.
        showBanner(placement, location, orien, 0, width, maxH, dxCenter, 1, -1);
        // showBanner has just cleared the flag. It must be set again, or the collapsible banner
        // would be hidden when its load is reported.
        bnIsCl = true;
    }
    return true;
}

void AdsHelper::loadBannerCollapse(std::string placement, App_Open_ad_Orien /*orien*/, int /*width*/,
                                   float /*dxCenter*/, int dfFlagShow, int lvShow) {
    // Checks most of the show rules in advance so that no ad is loaded for a placement that would
    // be refused. It only reads the rule; the counts and times change when a banner is shown.
    placement = PlacementWithPrefix(std::move(placement), "cl_");
    if (bannerRefused()) return;
    const AdCfPlacement* rule = getCfAdsPlacement(placement, dfFlagShow);
    if (!rule || !isInitSuc || rule->flagShow <= 0) return;
    const int level = GameRes::GetLevel(Level_type::Normal);
    if (level < rule->lvStart) return;
    // The count is compared only if it was taken on the level in question, since a show on another
    // level would start it again at 0.
    if ((lvShow == -1 ? level : lvShow) == rule->lv4countShow && rule->maxShow < rule->countshow) return;
    if (rule->typeAd != 0) return;
    if (AdsBase* admob = adsAdmobMy.get()) admob->loadCollapseBanner(placement, nullptr);
}

void AdsHelper::hideBannerCollapse(bool isDestroy) {
    AdsBase* admob = adsAdmobMy.get();
    if (!admob) return;
    if (isDestroy)
        admob->destroyCollapseBanner();
    else
        admob->hideCollapseBanner();
}

// ---- The collapsible native ----

void AdsHelper::hideNtCl() {
    if (AdsBase* admob = adsAdmobMy.get()) admob->hideNtCl();
}

// Uses the same "cl_" name that showBanner builds for showNtCl, so "bn_home" and "home" both load
// under "cl_home".
void AdsHelper::loadNativeCl4NextShow(std::string placement) {
    if (AdsBase* admob = adsAdmobMy.get()) admob->loadNtCl(CollapseBannerName(std::move(placement)), nullptr);
}

void AdsHelper::prebannerwhenCloseNtCl() {
    if (!isPreBannerWhenCloseNtCl) return;
    isPreBannerWhenCloseNtCl = false;
    // Gives the turn back to the network before, wrapping at the front: with three entries,
    // position 0 becomes 2. For an empty list the result is held at 0. The flag cleared above
    // allows one step back for each plain show.
    if (--idxBNShowCircle < 0) idxBNShowCircle = std::max(0, static_cast<int>(listStepShowBNCircle.size()) - 1);
}

void AdsHelper::onBnClCb(const std::string& placement, AD_State sate) { CB4BnCl.Raise(placement, sate); }

// ---- The rect banner and the rect native ----

void AdsHelper::showBannerRect(std::string placement, AD_BANNER_POS location, float width, int maxH, float dxCenter,
                               float dyVertical, int dfFlagShow) {
    placement = PlacementWithPrefix(std::move(placement), "rect_");
    if (bannerRefused()) {
        hideBannerBackdrop();
        return;
    }
    const AdCfPlacement* rule = getCfAdsPlacement(placement, dfFlagShow);
    // A placement without a rule is refused here, whereas showNative accepts one. The request is
    // remembered only after this gate, so a refused one leaves the earlier values in place.
    if (!rule || rule->flagShow == 0) return;
    memPlacementRect = placement;
    bnRectPos = location;
    bnRectWidth = width;
    bnRectDxCenter = dxCenter;
    bnRectDyVertical = dyVertical;
    rectMaxH = maxH;
    rectDfFlagShow = dfFlagShow;
    isWaitShowRectBanner = false;
    if (AdsBase* admob = adsAdmobMy.get())
        admob->showRectBanner(placement, static_cast<int>(bnRectPos), width, maxH, dxCenter, dyVertical,
                              [](AD_State) {});
}

void AdsHelper::hideBannerRect() {
    if (adsAdmobMy) adsAdmobMy->hideRectBanner();
}

void AdsHelper::loadRectNt(std::string placement) {
    placement = PlacementWithPrefix(std::move(placement), "rectnt_");
    // The rect native has its own switch, number 3, so it can be off while the banners stay on.
    if (isRemoveAds(0) || isNoAdsTime() || isDisableAds(3)) return;
    const AdCfPlacement* rule = getCfAdsPlacement(placement, 1);
    if (!rule || rule->flagShow == 0) return;
    if (AdsBase* admob = adsAdmobMy.get()) admob->loadRectNt(placement, nullptr);
}

void AdsHelper::showRectNt(std::string placement, int pos, int orien, float width, float height, float dx,
                           float dy) {
    placement = PlacementWithPrefix(std::move(placement), "rectnt_");
    if (isRemoveAds(0) || isNoAdsTime() || isDisableAds(3)) return;
    const AdCfPlacement* rule = getCfAdsPlacement(placement, 1);
    if (!rule || rule->flagShow == 0) return;
    if (AdsBase* admob = adsAdmobMy.get()) admob->showRectNt(placement, pos, orien, width, height, dx, dy, nullptr);
}

void AdsHelper::hideRectNt() {
    if (AdsBase* admob = adsAdmobMy.get()) admob->hideRectNt();
}

// ---- Reports ----

void AdsHelper::onGetBanner(int adType, const engine::Rect& r) {
    engine::Log::Info(engine::Format("aaaaa=({0}, {1}, {2}, {3})", r.x, r.y, r.width, r.height));
    CBGetHighBanner.Raise(adType, r.x, r.y, r.width, r.height);
}

float AdsHelper::getBannerSize(int bannersize) {
    // Scales a size given for kDpBaseDpi to the pixels of this screen: at twice that density a
    // size of 50 becomes 100.
    return engine::Screen::dpi() * static_cast<float>(bannersize) / kDpBaseDpi;
}

// ---- In-screen natives ----

void AdsHelper::showNative(std::string placement, AdsNativeObject* obAds, bool isRefresh, bool stillShowWhenRmAd,
                           AdCallBack cb, int dfShow) {
    placement = PlacementWithPrefix(std::move(placement), "nt_");
    // stillShowWhenRmAd passes over the removal of ads but not over the placement rule, where a
    // flagShow of 0 still refuses.
    if (stillShowWhenRmAd || !isRemoveAds(0)) {
        const AdCfPlacement* rule = getCfAdsPlacement(placement, dfShow);
        if (!rule || rule->flagShow != 0) {
            if (listStepShowNative.empty()) initListNative();
            // The first adapter of the native list that serves in-screen
            // natives takes the request; the game's adapters serve none, so
            // the view keeps its promoted game.
            for (const engine::Ref<AdsBase>& adapter : listStepShowNative)
                if (AdsBase* ads = adapter.get(); ads && ads->showNative(placement, obAds, isRefresh, cb)) break;
            // Returns even if no adapter took the request, leaving the view active. Only a refused
            // request reaches the line below that switches the view off.
            return;
        }
    }
    if (obAds) obAds->gameObject()->SetActive(false);
}

void AdsHelper::loadNative(std::string placement, bool stillShowWhenRmAd) {
    placement = PlacementWithPrefix(std::move(placement), "nt_");
    if (!stillShowWhenRmAd && isRemoveAds(0)) return;
    if (listStepShowNative.empty()) initListNative();
}

void AdsHelper::loadNative4NextShow(const std::string& placement, bool stillShowWhenRmAd) {
    loadNative(placement + "_more", stillShowWhenRmAd);
}

} // namespace zentrik::sdk
