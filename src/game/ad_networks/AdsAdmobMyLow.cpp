/*
 * Runs the low-floor interstitials: it turns plugin events into placement state, callbacks and
 * reports, and sends loads and shows to the plugin through the bridge. Start subscribes to the
 * bridge events and, on the first start of the process, builds dicPLFull from the remembered text.
 * A load goes from loadFull to tryLoadFull, and onLoaded or onLoadFail then ends it or moves it to
 * the next ad id. A show goes through showFull and askShow, and its events come back by placement
 * name, which is how a handler finds its entry. Show callbacks and delayed steps go through the
 * AdsProcessCB queue, while load callbacks are called directly.
 */
#include "ad_networks/AdsAdmobMyLow.h"

#include <stdexcept>

#include "ad_networks/AdsAdmobMy.h"
#include "ads/AdsHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/prefs/PlayerPrefs.h"
#include "plugin_bridge/AdsAdmobMyLowBridge.h"
#include "plugin_bridge/AdsProcessCB.h"
#include "plugin_bridge/PluginEvents.h"
#include "sdk/FIRhelper.h"
#include "sdk/SDKManager.h"

namespace zentrik::sdk {

// Passes networkName, set to "admoblow" in the constructor, so this revenue is reported apart from
// the main adapter's although both share one reporting routine.
void AdsAdmobMyLow::reportPaid(const std::string& placement, const std::string& unit, const std::string& format,
                               double paidValue) {
    AdsAdmobMy::ReportPaidAdmob(placement, unit, format, networkName, paidValue);
}

namespace {

constexpr const char* kLowFormat = "interstitial";

// Turns an absent plugin text into an empty string, so the handlers can use it as a lookup key or
// report field without testing it.
std::string LowText(const PluginText& text) { return text.value_or(""); }

// Queues a copy of the callback, so the caller may clear or replace cbShow right after this
// returns. If Enqueue throws, the answer is logged and lost, and the exception does not reach the
// plugin event that led here.
void LowQueueShowCb(const AdCallBack& cb, AD_State state) {
    if (!cb) return;
    try {
        AdsProcessCB::Instance().Enqueue([cb, state] { cb(state); });
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("travok: ads admobmyLow show answer dropped: ") + e.what());
    }
}

// Answers a waiting load with a failure, at most once. The stored callback is emptied before the
// call, so a callback that starts a new load can store its own without having it wiped afterwards.
// The explicit nullptr is needed because a moved-from std::function has an unspecified state.
void LowFailLoad(AdPlacementBase& pl) {
    if (!pl.cbLoad) return;
    AdCallBack cb = std::move(pl.cbLoad);
    pl.cbLoad = nullptr;
    cb(AD_State::AD_LOAD_FAIL);
}

} // namespace

void AdsAdmobMyLow::Start() {
    using B = AdsAdmobMyLowBridge;
    // Pairs a subscription with the action that undoes it. The event is captured by reference, so
    // it has to outlive this component; the token is copied.
    auto keep = [this](auto& event, auto token) {
        unsubscribes_.push_back([&event, token] { event.Unsubscribe(token); });
    };
    keep(B::onInterstitialLoaded, B::onInterstitialLoaded.Subscribe([this](PluginText pl, PluginText id,
                                                                            PluginText net) { onLoaded(pl, id, net); }));
    keep(B::onInterstitialLoadFail,
         B::onInterstitialLoadFail.Subscribe([this](PluginText pl, PluginText id, PluginText) { onLoadFail(pl, id); }));
    // Failed and dismissed shows share onShowEnd. The last argument tells them apart: false here,
    // true for a dismissal, which also carries no error text.
    keep(B::onInterstitialFailedToShow,
         B::onInterstitialFailedToShow.Subscribe([this](PluginText pl, PluginText id, PluginText net,
                                                        PluginText err) { onShowEnd(pl, id, net, err, false); }));
    keep(B::onInterstitialShowed,
         B::onInterstitialShowed.Subscribe([this](PluginText pl, PluginText, PluginText) { onShowed(pl); }));
    keep(B::onInterstitialClick, B::onInterstitialClick.Subscribe([this](PluginText pl, PluginText id,
                                                                          PluginText net) { onClick(pl, id, net); }));
    keep(B::onInterstitialDismissed,
         B::onInterstitialDismissed.Subscribe([this](PluginText pl, PluginText id, PluginText net) {
             onShowEnd(pl, id, net, PluginText(), true);
         }));
    keep(B::onInterstitialPaid,
         B::onInterstitialPaid.Subscribe([this](PluginText pl, PluginText id, PluginText net, int, PluginText currency,
                                                std::int64_t micros) { onPaid(pl, id, net, currency, micros); }));
    // isdoinit is static, so a later instance in the same process subscribes to the events again
    // but does not apply the remembered placements.
    if (isdoinit) {
        isdoinit = false;
        initIdLow(engine::PlayerPrefs::GetString(kKeyPlacementLow, kBuiltInFull));
    }
    fullAdNetwork = "admob";
    giftAdNetwork = "admob";
}

// The handlers capture a raw this, so they have to be removed before the component goes away; an
// event arriving later would otherwise call into a destroyed object.
void AdsAdmobMyLow::OnDestroy() {
    for (auto& unsubscribe : unsubscribes_) unsubscribe();
    unsubscribes_.clear();
}

void AdsAdmobMyLow::InitAds() { isEnable = true; }

void AdsAdmobMyLow::tryLoadBanner(AdPlacementBanner& adpl) {
    if (adpl.cbLoad) adpl.cbLoad(AD_State::AD_LOAD_FAIL);
}

void AdsAdmobMyLow::loadBanner(const std::string&, AdCallBack cb) {
    if (cb) cb(AD_State::AD_LOAD_FAIL);
}

// Unlike the banner version, this also empties the placement's stored callback before calling it.
void AdsAdmobMyLow::tryloadGift(AdPlacementFull& adpl) { LowFailLoad(adpl); }

void AdsAdmobMyLow::loadGift(const std::string&, AdCallBack cb) {
    if (cb) cb(AD_State::AD_LOAD_FAIL);
}

// Begins a fresh walk through the placement's ad ids. An unknown placement fails at once through
// cb. If an ad is already loaded or loading, the call does nothing: cb is neither stored nor
// called, and the callback of the running load stays in place.
void AdsAdmobMyLow::loadFull(const std::string& placement, AdCallBack cb) {
    AdPlacementFull* pl = getPlFull(placement, false);
    if (!pl) {
        if (cb) cb(AD_State::AD_LOAD_FAIL);
        return;
    }
    if (pl->isloaded || pl->isLoading) return;
    pl->cbLoad = std::move(cb);
    // Both counters restart, so the walk begins at the first id with the full number of retries.
    // tryLoadFull does not reset them itself, because onLoadFail calls it to carry on with the
    // same walk.
    pl->countLoad = 0;
    pl->adECPM.idxCurrEcpm = 0;
    pl->setSetPlacementLoad(placement);
    tryLoadFull(*pl);
}

// Requests the id at idxCurrEcpm, or fails the load if there is no id, the retries are used up or
// the request cannot be sent. It is one step of the walk: loadFull takes the first, onLoadFail the
// following ones.
void AdsAdmobMyLow::tryLoadFull(AdPlacementFull& pl) {
    pl.isAdHigh = false;
    AdECPMs& ecpm = pl.adECPM;
    if (ecpm.list.empty()) {
        pl.isLoading = false;
        pl.isloaded = false;
        LowFailLoad(pl);
        return;
    }
    // The list may have become shorter since the index was set, so an index outside it goes back
    // to the first id before it is used.
    if (ecpm.idxCurrEcpm < 0 || ecpm.idxCurrEcpm >= static_cast<int>(ecpm.list.size())) ecpm.idxCurrEcpm = 0;
    const std::string id = ecpm.list[static_cast<std::size_t>(ecpm.idxCurrEcpm)].adsId;
    // Ids up to and including idxHighPriority count as high. With idxHighPriority 0, the first id
    // is high and the second is not; with -1, none is.
    pl.isAdHigh = ecpm.idxHighPriority >= ecpm.idxCurrEcpm;
    // countLoad is the number of delayed retries already made. With toTryLoad 2, the request goes
    // ahead at 0 and 1, and at 2 the waiting callback gets its failure.
    if (pl.countLoad >= toTryLoad) {
        LowFailLoad(pl);
        return;
    }
    AdsAdmobMyLowBridge* bridge = AdsAdmobMyLowBridge::Instance();
    // Only an AdMob ad-unit id is asked for; a load that cannot be sent fails.
    if (!bridge || !bridge->adsAdmobIF || id.find(AdsAdmobMy::kAdUnitPrefix) == std::string::npos) {
        pl.isLoading = false;
        pl.isloaded = false;
        LowFailLoad(pl);
        return;
    }
    AdsHelper::onAdLoad(pl.loadPl(), kLowFormat, id, "admob");
    // The flags are set before the plugin is called, so an answer that arrives during the call is
    // not overwritten by them.
    pl.isLoading = true;
    pl.isloaded = false;
    // The plugin gets the entry's own name, since its events are matched to dicPLFull by that
    // name.
    bridge->loadFull(pl.placement, id);
}

// Marks the ad ready and answers the waiting load. idxCurrEcpm is left at the id that filled,
// because getFullLoaded uses it to grade the ad. An event for an unknown placement is ignored.
void AdsAdmobMyLow::onLoaded(const Text& placement, const Text& adsId, const Text& adnet) {
    AdPlacementFull* pl = dicPLFull.find(LowText(placement));
    if (!pl) return;
    AdsHelper::onAdLoadResult(pl->loadPl(), kLowFormat, LowText(adsId), "admob",
                              FIRhelper::getAdsourceAdmob(LowText(adnet)), true);
    pl->countLoad = 0;
    pl->isLoading = false;
    pl->isloaded = true;
    if (pl->cbLoad) {
        AdCallBack cb = std::move(pl->cbLoad);
        pl->cbLoad = nullptr;
        cb(AD_State::AD_LOAD_OK);
    }
}

// Goes straight to the next id while one is left, and after the last id waits kPassPauseSeconds
// before retrying. The index is not moved back, so the retry asks for the last id again. With
// three ids and toTryLoad 2, the requests are first, second, third, pause, third, pause, and then
// the load fails.
void AdsAdmobMyLow::onLoadFail(const Text& placement, const Text& adsId) {
    const std::string name = LowText(placement);
    AdPlacementFull* pl = dicPLFull.find(name);
    if (!pl) return;
    AdsHelper::onAdLoadResult(pl->loadPl(), kLowFormat, LowText(adsId), "admob", "", false);
    pl->isLoading = false;
    pl->isloaded = false;
    if (pl->adECPM.idxCurrEcpm < static_cast<int>(pl->adECPM.list.size()) - 1) {
        ++pl->adECPM.idxCurrEcpm;
        tryLoadFull(*pl);
        return;
    }
    try {
        AdsProcessCB::Instance().Enqueue(
            [self = engine::Ref<AdsAdmobMyLow>(this), name] {
                if (!self) return;
                AdPlacementFull* again = self->dicPLFull.find(name);
                if (!again) return;
                ++again->countLoad;
                self->tryLoadFull(*again);
            },
            kPassPauseSeconds);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("travok: ads admobmyLow retry dropped: ") + e.what());
    }
}

// Returns 0 for no ad, 1 for a loaded ad and 2 for a loaded high-priority one. With
// idxHighPriority 1, an ad from index 0 or 1 gives 2 and one from index 2 gives 1.
int AdsAdmobMyLow::getFullLoaded(const std::string& placement) {
    AdPlacementFull* pl = getPlFull(placement, true);
    if (!pl || !pl->isloaded) return 0;
    return pl->adECPM.idxHighPriority >= pl->adECPM.idxCurrEcpm && pl->isAdHigh ? 2 : 1;
}

void AdsAdmobMyLow::clearCurrFull(const std::string& placement) {
    // Only an ordinary ad (1) is discarded. A high-priority ad (2) is kept, and with 0 there is
    // nothing to clear.
    if (getFullLoaded(placement) != 1) return;
    if (AdsAdmobMyLowBridge* bridge = AdsAdmobMyLowBridge::Instance()) bridge->clearCurrFull(placement);
    if (AdPlacementFull* pl = getPlFull(placement, true)) {
        pl->isloaded = false;
        pl->isAdHigh = false;
    }
}

// Returns false when there is no entry, no loaded ad or no accepted request. With a delay, true
// means only that the show was queued, and a later refusal arrives through cb as AD_SHOW_FAIL.
// Without a delay, the refusal is the return value and cb is not called for it.
bool AdsAdmobMyLow::showFull(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) {
    isFull2 = isShow2;
    AdPlacementFull* pl = getPlFull(placement, true);
    if (!pl) return false;
    // A refused show drops the callback of an earlier show.
    pl->cbShow = nullptr;
    if (getFullLoaded(pl->placement) <= 0) return false;
    // Copied, not moved, because the delayed task below needs cb as well.
    pl->cbShow = cb;
    pl->countLoad = 0;
    pl->setSetPlacementShow(placement);
    if (timeDelay > 0.0f) {
        try {
            AdsProcessCB::Instance().Enqueue(
                [self = engine::Ref<AdsAdmobMyLow>(this), own = pl->placement, placement, cb] {
                    if (!self) return;
                    AdPlacementFull* later = self->dicPLFull.find(own);
                    // A refused delayed show tells the caller.
                    if ((!later || !self->askShow(*later, placement)) && cb) cb(AD_State::AD_SHOW_FAIL);
                },
                timeDelay);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("travok: ads admobmyLow delayed show dropped: ") + e.what());
            return false;
        }
        return true;
    }
    return askShow(*pl, placement);
}

bool AdsAdmobMyLow::askShow(AdPlacementFull& pl, const std::string& caller) {
    AdsHelper::onAdShowStart(caller, kLowFormat, "admob", "");
    AdsAdmobMyLowBridge* bridge = AdsAdmobMyLowBridge::Instance();
    return bridge && bridge->showFull(pl.placement, 0);
}

void AdsAdmobMyLow::onShowed(const Text& placement) {
    if (AdPlacementFull* pl = dicPLFull.find(LowText(placement))) LowQueueShowCb(pl->cbShow, AD_State::AD_SHOW);
}

// Gives the name under which an event is reported: the one from the entry's showPl, else the SDK
// manager's current placement, else an empty string.
std::string AdsAdmobMyLow::reportPlacement(const std::string& placement) {
    if (AdPlacementFull* pl = dicPLFull.find(placement)) return pl->showPl();
    SDKManager* sdk = SDKManager::Instance.get();
    return sdk ? sdk->currPlacement : std::string();
}

// Ends a show, whether dismissed or failed. The ad counts as used up in both cases, so a new load
// is needed before the next show.
void AdsAdmobMyLow::onShowEnd(const Text& placement, const Text& adsId, const Text& adnet, const Text& err,
                              bool dismissed) {
    const std::string name = LowText(placement);
    AdPlacementFull* pl = dicPLFull.find(name);
    if (pl) {
        pl->isLoading = false;
        pl->isloaded = false;
        LowQueueShowCb(pl->cbShow, dismissed ? AD_State::AD_CLOSE : AD_State::AD_SHOW_FAIL);
        // Clearing is possible here because the queued answer holds its own copy of the callback.
        if (dismissed) pl->cbShow = nullptr;
    }
    AdsHelper::onAdShowEnd(reportPlacement(name), kLowFormat, "admob", FIRhelper::getAdsourceAdmob(LowText(adnet)),
                           LowText(adsId), dismissed, LowText(err));
    onFullClose(name);
    // The entry is looked up by name again, so no pointer obtained before onFullClose is relied on
    // after it.
    if (dismissed)
        if (AdPlacementFull* again = dicPLFull.find(name)) again->countLoad = 0;
}

void AdsAdmobMyLow::onClick(const Text& placement, const Text& adsId, const Text& adnet) {
    // The plugin's thread: the report is made on the main thread.
    try {
        AdsProcessCB::Instance().Enqueue([self = engine::Ref<AdsAdmobMyLow>(this), name = LowText(placement),
                                          id = LowText(adsId), net = LowText(adnet)] {
            if (!self) return;
            std::string report = self->reportPlacement(name);
            // An empty or one-character report name is treated as missing, and the plugin's
            // placement name is used instead.
            if (report.size() <= 1) report = name;
            AdsHelper::onAdClick(report, kLowFormat, "admob", FIRhelper::getAdsourceAdmob(net), id);
        });
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("travok: ads admobmyLow click dropped: ") + e.what());
    }
}

void AdsAdmobMyLow::onPaid(const Text& placement, const Text& adsId, const Text& adNet, const Text& currencyCode,
                           std::int64_t valueMicros) {
    // isFull2 holds the choice made by the latest showFull call, so impressions of a second
    // interstitial are left out of these three counters.
    if (!isFull2) {
        FIRhelper::logEvent("show_ads_total_imp");
        FIRhelper::logEvent("show_ads_full_imp");
        FIRhelper::logEvent("show_ads_full_imp_10");
    }
    std::string name = reportPlacement(LowText(placement));
    if (name.size() <= 1) name = LowText(placement);
    const std::string format = FIRhelper::getAdformatAdmob(4);
    const std::string source = FIRhelper::getAdsourceAdmob(LowText(adNet));
    FIRhelper::logEventAdsPaidAdmob(name, format, source, LowText(adsId), valueMicros, valueMicros,
                                    LowText(currencyCode));
    AdsHelper::onAdImpresstion(name, LowText(adsId), format, "admob", source,
                               static_cast<float>(valueMicros) / AdsAdmobMy::kAdmobRevenueDivide, valueMicros);
}

// Builds dicPLFull from text and then makes sure "full_2_default" exists whenever "full_default"
// does. An exception is logged, and the entries added before it stay.
void AdsAdmobMyLow::initIdLow(const std::string& text) {
    engine::Log::Info("travok: ads full admobmyLow init ids=" + text);
    try {
        bool namesFull2 = false;
        for (const std::string& entry : SplitText(text, '#', false)) {
            addAdPlacement(dicPLFull, entry, true);
            // The first comma field holds the entry's names, separated by ';'. Finding
            // "full_2_default" there means the text configures it itself, so it must not be remade
            // from "full_default" below.
            const std::vector<std::string> parts = SplitText(entry, ',', true);
            if (!parts.empty())
                for (const std::string& name : SplitText(parts[0], ';', false))
                    namesFull2 = namesFull2 || name == PLFull2Default;
        }
        addAdPlacement(dicPLFull, kBuiltInFull, false);
        const AdPlacementFull* full = dicPLFull.find(PLFullDefault);
        AdPlacementFull* full2 = dicPLFull.find(PLFull2Default);
        if (full && !full2) {
            AdPlacementFull& copy = dicPLFull.add(PLFull2Default);
            copy.coppyFrom(*full);
            // Set after the copy, so that the entry carries its own key; plugin events for it are
            // looked up by that name.
            copy.placement = PLFull2Default;
        } else if (full && full2 && !namesFull2) {
            // Remade from "full_default", keeping the state of shared ids and
            // appending its other earlier ids.
            std::vector<AdECPMItem> earlier = std::move(full2->adECPM.list);
            full2->adECPM.coppyIdSFrom(full->adECPM);
            for (AdECPMItem& old : earlier) {
                bool shared = false;
                for (AdECPMItem& item : full2->adECPM.list)
                    if (item.adsId == old.adsId) {
                        item.coppyFrom(old);
                        shared = true;
                    }
                if (!shared) full2->adECPM.list.push_back(std::move(old));
            }
        }
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("travok: ads full admobmyLow initFull ex=") + e.what());
    }
}

} // namespace zentrik::sdk
