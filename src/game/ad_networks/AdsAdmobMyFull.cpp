// The AdMob adapter's full-screen formats over the AdMob plugin bridge:
// interstitial, rewarded, rewarded interstitial and rewarded shown as an
// interstitial. A load walks the placement's waterfall id after id as the
// plugin answers; after the last id failed, the same id is asked again 1 s
// later until the load has run past the end toTryLoad times, and then the
// caller hears AD_LOAD_FAIL. Show outcomes reach the caller's callback
// through the main-thread queue, after the handler has set the placement's
// flags. The plugin's clicks arrive on its own thread and are reported from
// the main thread.

#include <stdexcept>

#include "ad_networks/AdsAdmobMy.h"
#include "ads/AdsHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "plugin_bridge/AdsAdmobMyBridge.h"
#include "plugin_bridge/AdsProcessCB.h"
#include "plugin_bridge/PluginEvents.h"
#include "sdk/FIRhelper.h"
#include "sdk/SDKManager.h"

namespace zentrik::sdk {

namespace {

using Kind = AdsAdmobMy::FullKind;

// The word names the format in load, show and click reports. Rewarded ads and rewarded ads shown
// as interstitials share one, so those reports do not tell them apart; onPaid takes its format
// name from FIRhelper instead.
const char* FormatWord(Kind kind) {
    switch (kind) {
    case Kind::Full: return "interstitial";
    case Kind::RwInter: return "rewarded_interstitial";
    case Kind::Gift:
    case Kind::RwRw: return "rewarded";
    }
    return "interstitial";
}

// These kinds also answer the show callback with a reward verdict when the show ends.
bool IsRewarded(Kind kind) { return kind != Kind::Full; }

// Queues a call of a show callback as it is now; a missing queue is logged.
void QueueShowCb(const AdCallBack& cb, AD_State state) {
    if (!cb) return;
    try {
        // The lambda holds its own copy of cb, so onShowEnd may clear cbShow right after queueing
        // without losing the answer.
        AdsProcessCB::Instance().Enqueue([cb, state] { cb(state); });
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("travok: ads admobmy show answer dropped: ") + e.what());
    }
}

// Ends a load with AD_LOAD_FAIL, once: the callback is cleared first.
void FailLoad(AdPlacementFull& pl) {
    if (!pl.cbLoad) return;
    // Emptying the field before the call lets the callback start another load, whose new cbLoad
    // would otherwise be wiped afterwards.
    AdCallBack cb = std::move(pl.cbLoad);
    pl.cbLoad = nullptr;
    cb(AD_State::AD_LOAD_FAIL);
}

// A text the plugin left out becomes an empty string.
std::string TextOf(const PluginText& text) { return text.value_or(""); }

} // namespace

// Plugin events find their placement here by the name that was sent to the bridge; calls from the
// game go through lookup instead.
PlacementDic<AdPlacementFull>& AdsAdmobMy::dicOf(FullKind kind) {
    switch (kind) {
    case Kind::Full: return dicPLFull;
    case Kind::Gift: return dicPLGift;
    case Kind::RwInter: return dicPLFullRwInter;
    case Kind::RwRw: return dicPLFullRwRw;
    }
    return dicPLFull;
}

// is4Show tells a show from a load for the interstitial kinds; the rewarded lookup makes no such
// difference.
AdPlacementFull* AdsAdmobMy::lookup(FullKind kind, const std::string& placement, bool is4Show) {
    switch (kind) {
    case Kind::Full: return getPlFull(placement, is4Show);
    case Kind::Gift: return getPlGift(placement);
    case Kind::RwInter: return getPlFullRwInter(placement, is4Show);
    case Kind::RwRw: return getPlFullRwRw(placement, is4Show);
    }
    return nullptr;
}

// Returns a reference, so loadKind, onLoaded and onLoadFail clear the same flag that
// checkFloorInitRemote sets.
bool& AdsAdmobMy::newFlagOf(FullKind kind) {
    switch (kind) {
    case Kind::Full: return fullisnew;
    case Kind::Gift: return giftisnew;
    case Kind::RwInter: return fullRwInterisnew;
    case Kind::RwRw: return fullRwRwisnew;
    }
    return fullisnew;
}

void AdsAdmobMy::Start() {
    for (const Kind kind : {Kind::Full, Kind::Gift, Kind::RwInter, Kind::RwRw}) subscribe(kind);
}

void AdsAdmobMy::OnDestroy() {
    // The handlers hold a plain this pointer, so they must be gone from the bridge's static events
    // before the adapter is.
    for (auto& unsubscribe : unsubscribes_) unsubscribe();
    unsubscribes_.clear();
}

void AdsAdmobMy::subscribe(FullKind kind) {
    using B = AdsAdmobMyBridge;
    // One row of event pointers per kind lets a single block of subscriptions below serve all
    // four.
    struct Events {
        AdEvent *loaded, *loadFail;
        AdFailEvent* failedToShow;
        AdEvent *showed, *click, *dismissed, *reward;
        AdPaidEvent* paid;
    };
    Events ev{};
    switch (kind) {
    case Kind::Full:
        // A plain interstitial has no reward event; its null slot is tested before subscribing.
        ev = {&B::onInterstitialLoaded, &B::onInterstitialLoadFail, &B::onInterstitialFailedToShow,
              &B::onInterstitialShowed, &B::onInterstitialClick, &B::onInterstitialDismissed, nullptr,
              &B::onInterstitialPaid};
        break;
    case Kind::Gift:
        ev = {&B::onRewardLoaded, &B::onRewardLoadFail, &B::onRewardFailedToShow, &B::onRewardShowed,
              &B::onRewardClick, &B::onRewardDismissed, &B::onRewardReward, &B::onRewardPaid};
        break;
    case Kind::RwInter:
        ev = {&B::onInterRwInterLoaded, &B::onInterRwInterLoadFail, &B::onInterRwInterFailedToShow,
              &B::onInterRwInterShowed, &B::onInterRwInterClick, &B::onInterRwInterDismissed,
              &B::onInterRwInterReward, &B::onInterRwInterPaid};
        break;
    case Kind::RwRw:
        ev = {&B::onInterRwRwLoaded, &B::onInterRwRwLoadFail, &B::onInterRwRwFailedToShow, &B::onInterRwRwShowed,
              &B::onInterRwRwClick, &B::onInterRwRwDismissed, &B::onInterRwRwReward, &B::onInterRwRwPaid};
        break;
    }
    auto keep = [this](auto* event, auto token) {
        // Keeps the event with its token, which is what OnDestroy needs to undo exactly this
        // subscription.
        unsubscribes_.push_back([event, token] { event->Unsubscribe(token); });
    };
    keep(ev.loaded, ev.loaded->Subscribe([this, kind](PluginText pl, PluginText id, PluginText net) {
        onLoaded(kind, pl, id, net);
    }));
    keep(ev.loadFail, ev.loadFail->Subscribe([this, kind](PluginText pl, PluginText id, PluginText) {
        onLoadFail(kind, pl, id);
    }));
    keep(ev.failedToShow,
         ev.failedToShow->Subscribe([this, kind](PluginText pl, PluginText id, PluginText net, PluginText err) {
             // A refused show and a dismissed one share onShowEnd; the last argument tells them
             // apart, and only this one carries an error text.
             onShowEnd(kind, pl, id, net, err, false);
         }));
    keep(ev.showed, ev.showed->Subscribe([this, kind](PluginText pl, PluginText, PluginText) { onShowed(kind, pl); }));
    keep(ev.click, ev.click->Subscribe([this, kind](PluginText pl, PluginText id, PluginText net) {
        onClick(kind, pl, id, net);
    }));
    keep(ev.dismissed, ev.dismissed->Subscribe([this, kind](PluginText pl, PluginText id, PluginText net) {
        onShowEnd(kind, pl, id, net, PluginText(), true);
    }));
    if (ev.reward)
        keep(ev.reward, ev.reward->Subscribe([this, kind](PluginText, PluginText, PluginText) { onReward(kind); }));
    keep(ev.paid,
         ev.paid->Subscribe([this, kind](PluginText pl, PluginText id, PluginText net, int, PluginText currency,
                                         std::int64_t micros) { onPaid(kind, pl, id, net, currency, micros); }));
}

// ---- Loads ----

void AdsAdmobMy::loadKind(FullKind kind, const std::string& placement, AdCallBack cb) {
    // Starts a fresh walk of the waterfall: counter and index go back to 0 before tryKind asks for
    // the first id.
    AdPlacementFull* pl = lookup(kind, placement, false);
    if (!pl) {
        if (cb) cb(AD_State::AD_LOAD_FAIL);
        return;
    }
    // A placement that is loaded, loading or on screen is left alone, and cb is then neither
    // stored nor called. This also keeps the cbLoad of a running load from being replaced.
    if (pl->isloaded || pl->isLoading || pl->getShowing()) return;
    pl->cbLoad = std::move(cb);
    // Cleared at the start, so that if it is true in a later onLoadFail, it was raised by a remote
    // check during this load.
    newFlagOf(kind) = false;
    pl->countLoad = 0;
    pl->adECPM.idxCurrEcpm = 0;
    // Recorded before tryKind, which reports the load under loadPl().
    pl->setSetPlacementLoad(placement);
    tryKind(kind, *pl);
}

// Makes one attempt with the id at the current index. It resets neither index nor counter, so
// onLoadFail and its delayed retry can continue the same load through it.
void AdsAdmobMy::tryKind(FullKind kind, AdPlacementFull& pl) {
    pl.isAdHigh = false;
    AdECPMs& ecpm = pl.adECPM;
    // A waterfall whose ids were all skipped has nothing to ask for.
    if (ecpm.list.empty()) {
        pl.isLoading = false;
        pl.isloaded = false;
        FailLoad(pl);
        return;
    }
    // An index outside the list starts again at the first id, which keeps the access below in
    // range.
    if (ecpm.idxCurrEcpm < 0 || ecpm.idxCurrEcpm >= static_cast<int>(ecpm.list.size())) ecpm.idxCurrEcpm = 0;
    const std::string id = ecpm.list[static_cast<std::size_t>(ecpm.idxCurrEcpm)].adsId;
    // Ids up to and including idxHighPriority count as high: with 1 there, indexes 0 and 1 are
    // high and index 2 is not.
    pl.isAdHigh = ecpm.idxHighPriority >= ecpm.idxCurrEcpm;
    // Only the delayed retry raises countLoad. With toTryLoad at 2, the last id is asked in the
    // walk, once more at count 1, and the load fails when the count reaches 2.
    if (pl.countLoad >= toTryLoad) {
        FailLoad(pl);
        return;
    }
    AdsAdmobMyBridge* bridge = AdsAdmobMyBridge::Instance();
    // The rewarded ad asks for whatever id stands there; the other formats
    // only for an AdMob ad-unit id. A load that cannot be sent fails.
    if (!bridge || !bridge->adsAdmobIF || (kind != Kind::Gift && id.find(kAdUnitPrefix) == std::string::npos)) {
        pl.isLoading = false;
        pl.isloaded = false;
        FailLoad(pl);
        return;
    }
    AdsHelper::onAdLoad(pl.loadPl(), FormatWord(kind), id, "admob");
    // The flags are set before the bridge is asked, so an answer that came during the call would
    // not be overwritten.
    pl.isLoading = true;
    pl.isloaded = false;
    switch (kind) {
    // The bridge gets the placement's own name, not the caller's, because the events look it up in
    // the dictionary by that name.
    case Kind::Full: bridge->loadFull(pl.placement, id); break;
    case Kind::Gift: bridge->loadGift(pl.placement, id); break;
    case Kind::RwInter: bridge->loadFullRwInter(pl.placement, id); break;
    case Kind::RwRw: bridge->loadFullRwRw(pl.placement, id); break;
    }
}

void AdsAdmobMy::onLoaded(FullKind kind, const PluginText& placement, const PluginText& adsId,
                          const PluginText& adnet) {
    AdPlacementFull* pl = dicOf(kind).find(TextOf(placement));
    // An answer for a placement that is not held is dropped without a report.
    if (!pl) return;
    AdsHelper::onAdLoadResult(pl->loadPl(), FormatWord(kind), TextOf(adsId), "admob",
                              FIRhelper::getAdsourceAdmob(TextOf(adnet)), true);
    pl->countLoad = 0;
    pl->isLoading = false;
    // The flags are complete before cbLoad runs, so the callback can show the ad at once; showKind
    // refuses a placement that is not loaded.
    pl->isloaded = true;
    newFlagOf(kind) = false;
    if (pl->cbLoad) {
        AdCallBack cb = std::move(pl->cbLoad);
        pl->cbLoad = nullptr;
        cb(AD_State::AD_LOAD_OK);
    }
}

void AdsAdmobMy::onLoadFail(FullKind kind, const PluginText& placement, const PluginText& adsId) {
    const std::string name = TextOf(placement);
    AdPlacementFull* pl = dicOf(kind).find(name);
    if (!pl) return;
    // Each failed id is reported, not just the end of the whole load.
    AdsHelper::onAdLoadResult(pl->loadPl(), FormatWord(kind), TextOf(adsId), "admob", "", false);
    pl->isLoading = false;
    pl->isloaded = false;
    AdECPMs& ecpm = pl->adECPM;
    // With three ids, failures at index 0 and 1 move on at once, and a failure at index 2 goes to
    // the delayed retry.
    if (ecpm.idxCurrEcpm < static_cast<int>(ecpm.list.size()) - 1) {
        bool& isNew = newFlagOf(kind);
        // New ids arrived while this load was running, so the walk starts again at the top.
        // Clearing the flag makes that happen once per remote check.
        if (isNew) {
            isNew = false;
            ecpm.idxCurrEcpm = 0;
        } else {
            ++ecpm.idxCurrEcpm;
        }
        tryKind(kind, *pl);
        return;
    }
    // The last id failed: the same id once more a second later, or the end.
    try {
        AdsProcessCB::Instance().Enqueue(
            [self = engine::Ref<AdsAdmobMy>(this), kind, name] {
                // The adapter may be destroyed during the pause, so the reference is tested before
                // use.
                if (!self) return;
                // The placement is searched again by name, since a pointer taken before the pause
                // might no longer be valid.
                AdPlacementFull* again = self->dicOf(kind).find(name);
                if (!again) return;
                // The index stays on the last id; only the counter moves, and it is what ends the
                // retries in tryKind.
                ++again->countLoad;
                self->tryKind(kind, *again);
            },
            kPassPauseSeconds);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("travok: ads admobmy retry dropped: ") + e.what());
    }
}

// Answers 0 for not loaded, 1 for loaded and 2 for loaded from the high-priority part of the
// waterfall.
int AdsAdmobMy::getFullLoaded(const std::string& placement) {
    AdPlacementFull* pl = getPlFull(placement, true);
    if (!pl || !pl->isloaded) return 0;
    // The index still points at the id that loaded. With idxHighPriority 0, an ad from index 0
    // gives 2 and one from index 1 gives 1.
    return pl->adECPM.idxHighPriority >= pl->adECPM.idxCurrEcpm && pl->isAdHigh ? 2 : 1;
}

int AdsAdmobMy::getGiftLoaded(const std::string& placement) {
    AdPlacementFull* pl = getPlGift(placement);
    if (!pl || !pl->isloaded) return 0;
    return pl->adECPM.idxHighPriority >= pl->adECPM.idxCurrEcpm && pl->isAdHigh ? 2 : 1;
}

void AdsAdmobMy::clearCurrFull(const std::string& placement) {
    // Only an ordinary loaded ad is dropped: a high-priority one (2) is kept, and 0 means there is
    // nothing to drop.
    if (getFullLoaded(placement) != 1) return;
    if (AdsAdmobMyBridge* bridge = AdsAdmobMyBridge::Instance()) bridge->clearCurrFull(placement);
    if (AdPlacementFull* pl = getPlFull(placement, true)) {
        // With isloaded false, the next loadFull is no longer turned away by loadKind.
        pl->isloaded = false;
        pl->isAdHigh = false;
    }
}

void AdsAdmobMy::clearCurrGift(const std::string& placement) {
    // The same rule as for interstitials: a high-priority rewarded ad is kept.
    if (getGiftLoaded(placement) != 1) return;
    if (AdsAdmobMyBridge* bridge = AdsAdmobMyBridge::Instance()) bridge->clearCurrGift(placement);
    if (AdPlacementFull* pl = getPlGift(placement)) {
        pl->isloaded = false;
        pl->isAdHigh = false;
    }
}

// ---- Shows ----

bool AdsAdmobMy::showKind(FullKind kind, const std::string& placement, float timeDelay, bool isShow2,
                          AdCallBack cb) {
    // Set before the checks, so it changes even when the show is then refused. onPaid reads it
    // later to choose the interstitial's events; a rewarded show leaves it alone.
    if (kind != Kind::Gift) isFull2 = isShow2;
    AdPlacementFull* pl = lookup(kind, placement, true);
    if (!pl) return false;
    // The two rewarded interstitial kinds know no high-priority answer, so they give only 0 or 1.
    const int loaded = kind == Kind::Full   ? getFullLoaded(pl->placement)
                       : kind == Kind::Gift ? getGiftLoaded(pl->placement)
                                            : (pl->isloaded ? 1 : 0);
    // False here means that cb was not stored and will not be called; the return value is the only
    // answer.
    if (loaded <= 0 || pl->getShowing()) return false;
    pl->countLoad = 0;
    // Stored before the plugin is asked, because onShowed and onShowEnd answer through it.
    pl->cbShow = cb;
    pl->setSetPlacementShow(placement);
    if (timeDelay > 0.0f) {
        // Marks the placement as showing during the wait already, so a second show or a new load
        // is turned away.
        pl->setShowing(true);
        // The delayed call carries the names as copies: own finds the placement again, and
        // placement is the caller's name for the report.
        const std::string own = pl->placement;
        try {
            AdsProcessCB::Instance().Enqueue(
                [self = engine::Ref<AdsAdmobMy>(this), kind, own, placement, cb] {
                    if (!self) return;
                    AdPlacementFull* later = self->dicOf(kind).find(own);
                    if (!later) return;
                    if (self->askShow(kind, *later, placement)) return;
                    // A refused delayed show tells the caller.
                    later->setShowing(false);
                    // The caller was already told true, so the refusal can reach it only through
                    // the callback.
                    if (cb) cb(AD_State::AD_SHOW_FAIL);
                },
                timeDelay);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("travok: ads admobmy delayed show dropped: ") + e.what());
            // Nothing was queued, so the mark is taken back; otherwise the placement would refuse
            // later loads and shows.
            pl->setShowing(false);
            return false;
        }
        // True means that the show was scheduled; whether the plugin accepts it is known only
        // after the delay.
        return true;
    }
    const bool shown = askShow(kind, *pl, placement);
    // A refused immediate show leaves the placement free, and the caller learns of it from the
    // return value, not from cb.
    pl->setShowing(shown);
    return shown;
}

bool AdsAdmobMy::askShow(FullKind kind, AdPlacementFull& pl, const std::string& caller) {
    // The start is reported before the bridge is looked up, so a show that is then refused has
    // been counted as started too.
    AdsHelper::onAdShowStart(caller, FormatWord(kind), "admob", "");
    AdsAdmobMyBridge* bridge = AdsAdmobMyBridge::Instance();
    if (!bridge) return false;
    switch (kind) {
    case Kind::Full: return bridge->showFull(pl.placement);
    case Kind::Gift: return bridge->showGift(pl.placement);
    case Kind::RwInter: return bridge->showFullRwInter(pl.placement);
    case Kind::RwRw: return bridge->showFullRwRw(pl.placement);
    }
    return false;
}

void AdsAdmobMy::onShowed(FullKind kind, const PluginText& placement) {
    AdPlacementFull* pl = dicOf(kind).find(TextOf(placement));
    if (!pl) return;
    if (IsRewarded(kind)) pl->countLoad = 0;
    // cbShow is kept, since the same callback still has to hear how the show ends.
    QueueShowCb(pl->cbShow, AD_State::AD_SHOW);
}

// Only remembers that the reward was earned. The caller hears of it in onShowEnd, which combines
// the flag with the dismissal, so the reward event has to come before the dismissed one.
void AdsAdmobMy::onReward(FullKind kind) {
    if (kind == Kind::Gift)
        isRewardCom = true;
    else
        isFullRewardCom = true;
}

std::string AdsAdmobMy::reportPlacement(FullKind kind, const std::string& placement) {
    // The fallback is for names the dictionary does not hold; without an SDK manager the result is
    // empty.
    if (AdPlacementFull* pl = dicOf(kind).find(placement)) return pl->showPl();
    SDKManager* sdk = SDKManager::Instance.get();
    return sdk ? sdk->currPlacement : std::string();
}

void AdsAdmobMy::onShowEnd(FullKind kind, const PluginText& placement, const PluginText& adsId,
                           const PluginText& adnet, const PluginText& err, bool dismissed) {
    const std::string name = TextOf(placement);
    // A reference, so the reset at the end reaches the flag that onReward set for this kind.
    bool& rewardFlag = kind == Kind::Gift ? isRewardCom : isFullRewardCom;
    if (AdPlacementFull* pl = dicOf(kind).find(name)) {
        // The ad is used up or was refused, so the placement is free to load again before any
        // callback or close hook runs.
        pl->isLoading = false;
        pl->isloaded = false;
        pl->setShowing(false);
        if (IsRewarded(kind))
            QueueShowCb(pl->cbShow, dismissed && rewardFlag ? AD_State::AD_REWARD_OK : AD_State::AD_REWARD_FAIL);
        // Queued after the reward verdict, so a rewarded show gives two answers in order:
        // AD_REWARD_OK then AD_CLOSE when earned and dismissed, AD_REWARD_FAIL then AD_SHOW_FAIL
        // when it could not be shown.
        QueueShowCb(pl->cbShow, dismissed ? AD_State::AD_CLOSE : AD_State::AD_SHOW_FAIL);
        if (dismissed) {
            // The answers queued above hold their own copies, so clearing here does not cancel
            // them.
            pl->cbShow = nullptr;
            pl->countLoad = 0;
        }
    }
    // Reported even when the placement is not held; reportPlacement then supplies the fallback
    // name.
    AdsHelper::onAdShowEnd(reportPlacement(kind, name), FormatWord(kind), "admob",
                           FIRhelper::getAdsourceAdmob(TextOf(adnet)), TextOf(adsId), dismissed, TextOf(err));
    if (kind == Kind::Gift)
        onGiftClose(name);
    else
        onFullClose(name);
    // Reset last, after the verdict was chosen, so the next rewarded show does not inherit this
    // reward.
    if (dismissed && IsRewarded(kind)) rewardFlag = false;
}

void AdsAdmobMy::onClick(FullKind kind, const PluginText& placement, const PluginText& adsId,
                         const PluginText& adnet) {
    // The plugin's thread: the report is made on the main thread.
    try {
        // The texts are copied into the queued call, as the plugin's arguments need not outlive
        // this handler.
        AdsProcessCB::Instance().Enqueue(
            [self = engine::Ref<AdsAdmobMy>(this), kind, name = TextOf(placement), id = TextOf(adsId),
             net = TextOf(adnet)] {
                if (!self) return;
                std::string report = self->reportPlacement(kind, name);
                // A name of one character or none is useless in a report, so the plugin's own
                // placement name replaces it.
                if (report.size() <= 1) report = name;
                AdsHelper::onAdClick(report, FormatWord(kind), "admob", FIRhelper::getAdsourceAdmob(net), id);
            });
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("travok: ads admobmy click dropped: ") + e.what());
    }
}

void AdsAdmobMy::onPaid(FullKind kind, const PluginText& placement, const PluginText& adsId,
                        const PluginText& adNet, const PluginText& currencyCode, std::int64_t valueMicros) {
    int formatCode = 4;
    switch (kind) {
    case Kind::Full:
        formatCode = 4;
        // An interstitial shown with isShow2 skips these three counters, but its revenue is still
        // reported below.
        if (!isFull2) {
            FIRhelper::logEvent("show_ads_total_imp");
            FIRhelper::logEvent("show_ads_full_imp");
            FIRhelper::logEvent("show_ads_full_imp_0");
        }
        break;
    case Kind::Gift:
        // Rewarded ads and rewarded ads shown as interstitials share code 5, so only the counter
        // events separate them in the analytics.
        formatCode = 5;
        FIRhelper::logEvent("show_ads_total_imp");
        FIRhelper::logEvent("show_ads_reward_imp");
        FIRhelper::logEvent("show_ads_reward_imp_0");
        break;
    case Kind::RwInter:
        formatCode = 11;
        FIRhelper::logEvent("show_ads_total_imp");
        FIRhelper::logEvent("show_ads_full_rwin_imp_0");
        break;
    case Kind::RwRw:
        formatCode = 5;
        FIRhelper::logEvent("show_ads_total_imp");
        FIRhelper::logEvent("show_ads_full_rwrw_imp_0");
        break;
    }
    std::string name = reportPlacement(kind, TextOf(placement));
    // The same rule as for clicks: a name of at most one character gives way to the plugin's.
    if (name.size() <= 1) name = TextOf(placement);
    const std::string format = FIRhelper::getAdformatAdmob(formatCode);
    const std::string source = FIRhelper::getAdsourceAdmob(TextOf(adNet));
    // The micros and the currency go on as the plugin gave them, unlike ReportPaidAdmob, which
    // converts an amount and uses a fixed currency.
    FIRhelper::logEventAdsPaidAdmob(name, format, source, TextOf(adsId), valueMicros, valueMicros, TextOf(currencyCode));
    // The hook's value is micros divided by 10^9, so 2,500,000 micros become 0.0025; the exact
    // micros go along because the float may round them.
    AdsHelper::onAdImpresstion(name, TextOf(adsId), format, "admob", source,
                               static_cast<float>(valueMicros) / kAdmobRevenueDivide, valueMicros);
}

// ---- The operations ----

void AdsAdmobMy::tryLoadFull(AdPlacementFull& adpl) { tryKind(Kind::Full, adpl); }
// The public operations differ only in the kind they pass on, so a change in load or show
// behaviour belongs in loadKind, tryKind or showKind.
void AdsAdmobMy::loadFull(const std::string& placement, AdCallBack cb) { loadKind(Kind::Full, placement, cb); }
bool AdsAdmobMy::showFull(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) {
    return showKind(Kind::Full, placement, timeDelay, isShow2, std::move(cb));
}
// The tryLoad overrides go straight to tryKind, past the loaded, loading and showing checks of
// loadKind and without its resets.
void AdsAdmobMy::tryLoadFullRwInter(AdPlacementFull& adpl) { tryKind(Kind::RwInter, adpl); }
void AdsAdmobMy::loadFullRwInter(const std::string& placement, AdCallBack cb) {
    loadKind(Kind::RwInter, placement, cb);
}
bool AdsAdmobMy::showFullRwInter(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) {
    return showKind(Kind::RwInter, placement, timeDelay, isShow2, std::move(cb));
}
void AdsAdmobMy::tryLoadFullRwRw(AdPlacementFull& adpl) { tryKind(Kind::RwRw, adpl); }
void AdsAdmobMy::loadFullRwRw(const std::string& placement, AdCallBack cb) { loadKind(Kind::RwRw, placement, cb); }
bool AdsAdmobMy::showFullRwRw(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) {
    return showKind(Kind::RwRw, placement, timeDelay, isShow2, std::move(cb));
}
void AdsAdmobMy::tryloadGift(AdPlacementFull& adpl) { tryKind(Kind::Gift, adpl); }
void AdsAdmobMy::loadGift(const std::string& placement, AdCallBack cb) { loadKind(Kind::Gift, placement, cb); }
bool AdsAdmobMy::showGift(const std::string& placement, float timeDelay, AdCallBack cb) {
    // The false has no effect, since showKind does not touch isFull2 for a rewarded ad.
    return showKind(Kind::Gift, placement, timeDelay, false, std::move(cb));
}

} // namespace zentrik::sdk
