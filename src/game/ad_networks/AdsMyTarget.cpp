/*
 * Loads and shows banner, interstitial and rewarded ads through a plugin bridge, trying each
 * format's list of ad unit ids in order. Start builds one placement per format from the facade's
 * configuration and then subscribes to the bridge's events; OnDestroy drops the subscriptions. A
 * load or show call goes down to bridge(), and its answer comes back through an event handler,
 * which updates the placement stored under the default name and answers its callback. The loaded
 * and failed events name no ad unit, so the handlers depend on what the request left behind: the
 * index, the flags and the last requested id. Interstitial and rewarded share the Kind functions;
 * banners have their own path.
 */
#include "ad_networks/AdsMyTarget.h"

#include <stdexcept>
#include <utility>

#include "ads/AdsHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "plugin_bridge/AdsMyTargetBridge.h"
#include "plugin_bridge/AdsMyYandexBridge.h"
#include "plugin_bridge/AdsProcessCB.h"
#include "sdk/SDKManager.h"
#include "sdk/SdkUtil.h"

namespace zentrik::sdk {

namespace {

// A floor-step text this short names no ad unit and takes the built-in one.
constexpr std::size_t kLongestMissingSteps = 2;
// The pause before the last id of a failed pass is asked again (s).
constexpr float kRetryPause = 1.0f;

const char* FormatWord(bool gift) { return gift ? "rewarded" : "interstitial"; }

// Takes a stored load callback (the field is cleared first) and calls it.
template <typename P>
void EndLoad(P& pl, AD_State state) {
    if (!pl.cbLoad) return;
    // The field is emptied before the call because the callback may start another load and store a
    // new cbLoad; clearing it afterwards would wipe that one. It also means one stored callback is
    // answered once at most.
    AdCallBack cb = std::move(pl.cbLoad);
    pl.cbLoad = nullptr;
    cb(state);
}

// Gives the name used in reports when no placement supplies one; it is empty when there is no
// SDKManager.
std::string CurrentPlacement() {
    SDKManager* sdk = SDKManager::Instance.get();
    return sdk ? sdk->currPlacement : std::string();
}

} // namespace

// In the order the handlers are listed.
template <typename B>
void SubscribeAdapterTo(AdsMyTarget* self, std::vector<std::function<void()>>& unsubscribes) {
    // Pairs each subscription with a closure that undoes it. The closure holds the event by
    // reference, which works because the events are static members of the bridge type, and the
    // token by value. The handlers capture self as a raw pointer, so these closures must run
    // before the adapter goes away.
    auto keep = [&unsubscribes](auto& event, auto token) {
        unsubscribes.push_back([&event, token] { event.Unsubscribe(token); });
    };
    // An error text the plugin left out reaches the handlers as an empty string.
    auto text = [](const PluginText& t) { return t.value_or(""); };
    keep(B::onBNLoaded, B::onBNLoaded.Subscribe([self] { self->OnBannerAdLoadedEvent(); }));
    keep(B::onBNLoadFail,
         B::onBNLoadFail.Subscribe([self, text](PluginText err) { self->OnBannerAdLoadFailedEvent(text(err)); }));
    keep(B::onBNPaid, B::onBNPaid.Subscribe([self](int, PluginText, std::int64_t) { self->OnBannerAdPaidEvent(); }));
    keep(B::onBNClick, B::onBNClick.Subscribe([self] { self->OnBannerAdClickEvent(); }));
    keep(B::onInterstitialLoaded, B::onInterstitialLoaded.Subscribe([self] { self->OnInterstitialLoadedEvent(); }));
    keep(B::onInterstitialLoadFail, B::onInterstitialLoadFail.Subscribe([self, text](PluginText err) {
        self->OnInterstitialFailedEvent(text(err));
    }));
    keep(B::onInterstitialShowed,
         B::onInterstitialShowed.Subscribe([self] { self->OnInterstitialDisplayedEvent(); }));
    keep(B::onInterstitialFailedToShow, B::onInterstitialFailedToShow.Subscribe([self, text](PluginText err) {
        self->onInterstitialFailedToShow(text(err));
    }));
    keep(B::onInterstitialClick, B::onInterstitialClick.Subscribe([self] { self->onInterstitialClickEvent(); }));
    keep(B::onInterstitialDismissed,
         B::onInterstitialDismissed.Subscribe([self] { self->OnInterstitialDismissedEvent(); }));
    keep(B::onInterstitialPaid, B::onInterstitialPaid.Subscribe(
                                    [self](int, PluginText, std::int64_t) { self->OnInterstitialAdPaidEvent(); }));
    keep(B::onRewardLoaded, B::onRewardLoaded.Subscribe([self] { self->OnRewardedAdLoadedEvent(); }));
    keep(B::onRewardLoadFail,
         B::onRewardLoadFail.Subscribe([self, text](PluginText err) { self->OnRewardedAdFailedEvent(text(err)); }));
    keep(B::onRewardFailedToShow, B::onRewardFailedToShow.Subscribe([self, text](PluginText err) {
        self->OnRewardedAdFailedToDisplayEvent(text(err));
    }));
    keep(B::onRewardShowed, B::onRewardShowed.Subscribe([self] { self->OnRewardedAdDisplayedEvent(); }));
    keep(B::onRewardClick, B::onRewardClick.Subscribe([self] { self->OnRewardedAdClickEvent(); }));
    keep(B::onRewardDismissed, B::onRewardDismissed.Subscribe([self] { self->OnRewardedAdDismissedEvent(); }));
    keep(B::onRewardReward, B::onRewardReward.Subscribe([self] { self->OnRewardedAdReceivedRewardEvent(); }));
    keep(B::onRewardPaid,
         B::onRewardPaid.Subscribe([self](int, PluginText, std::int64_t) { self->OnRewardedAdPaidEvent(); }));
}

// The template's body is in this .cpp, so other translation units can link only to the bridge
// types instantiated here. Another bridge needs its own line, and must offer the same set of
// static events.
template void SubscribeAdapterTo<AdsMyTargetBridge>(AdsMyTarget*, std::vector<std::function<void()>>&);
template void SubscribeAdapterTo<AdsMyYandexBridge>(AdsMyTarget*, std::vector<std::function<void()>>&);

// ---- Life ----

void AdsMyTarget::Start() {
    // Without a facade there is no configuration to build from, so nothing is subscribed and
    // isInit_ stays as it was, which in turn makes OnDestroy do nothing.
    if (!advhelper) {
        engine::Log::Warning(std::string("travok: ads ") + netWord() + " has no ad facade; no placements");
        return;
    }
    // The placements are built before the subscription at the end, so an event that arrives finds
    // its placement already there.
    initBanner();
    initFull();
    initGift();
    isInit_ = true;
    fullAdNetwork = netWord();
    giftAdNetwork = netWord();
    subscribeBridge(unsubscribes_);
}

void AdsMyTarget::OnDestroy() {
    // The flag is dropped first, so a second call returns here and no subscription is undone
    // twice.
    if (!isInit_) return;
    isInit_ = false;
    for (auto& unsubscribe : unsubscribes_) unsubscribe();
    unsubscribes_.clear();
}

AdsMyNetworkBridgeCalls* AdsMyTarget::bridge() { return AdsMyTargetBridge::Instance(); }

void AdsMyTarget::subscribeBridge(std::vector<std::function<void()>>& unsubscribes) {
    SubscribeAdapterTo<AdsMyTargetBridge>(this, unsubscribes);
}

void AdsMyTarget::InitAds() {
    if (AdsMyNetworkBridgeCalls* b = bridge()) b->Initialize();
    isEnable = true;
}

// Hands a step to AdsProcessCB, with the delayed form only for a pause above zero. An exception
// from the hand-over is logged and the step is lost, so it does not travel back into the event
// handler or load that asked for it.
void AdsMyTarget::queue(std::function<void()> step, float seconds) {
    try {
        if (seconds > 0.0f)
            AdsProcessCB::Instance().Enqueue(std::move(step), seconds);
        else
            AdsProcessCB::Instance().Enqueue(std::move(step));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("travok: ads ") + netWord() + " answer dropped: " + e.what());
    }
}

// ---- Placements ----

std::string* AdsMyTarget::bannerSteps() {
    // Points into the facade's own configuration rather than at a copy, because buildFrom writes
    // the built-in id back through it. Null, when there is no facade, ends in buildFrom's warning.
    return advhelper ? &advhelper->currConfig.mytargetStepFloorECPMBanner : nullptr;
}
std::string* AdsMyTarget::fullSteps() { return advhelper ? &advhelper->currConfig.mytargetStepFloorECPMFull : nullptr; }
std::string* AdsMyTarget::giftSteps() { return advhelper ? &advhelper->currConfig.mytargetStepFloorECPMGift : nullptr; }

// Replaces whatever the dictionary holds with a single placement called name, whose id list is
// parsed from steps. Failures are logged under errorLine and do not reach the caller, so one
// format's bad text does not stop the other two from being built.
template <typename T>
void AdsMyTarget::buildFrom(PlacementDic<T>& dic, const char* name, std::string* steps, const char* defaultId,
                            const char* errorLine) {
    try {
        if (!steps) throw std::runtime_error("the ad configuration is missing");
        // The built-in id is stored in the configuration itself, so later readers of that field
        // see it too. A text of two characters such as "0," is replaced, while one of three
        // characters is kept and parsed.
        if (steps->size() <= kLongestMissingSteps) *steps = defaultId;
        // With no built-in id either, the existing dictionary is left untouched.
        if (steps->empty()) return;
        // A load still waiting on the placement being replaced hears that it
        // failed: its answer would reach the new placement, which has no
        // callback of it.
        if (T* old = dic.find(name); old && old->cbLoad) {
            AdCallBack cb = std::move(old->cbLoad);
            old->cbLoad = nullptr;
            queue([cb] { cb(AD_State::AD_LOAD_FAIL); });
        }
        dic.clear();
        T& placement = dic.add(name);
        placement.placement = name;
        placement.adECPM.idxHighPriority = -1;
        placement.adECPM.listFromDstring(*steps);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string(errorLine) + e.what());
    }
}

void AdsMyTarget::initBanner() {
    buildFrom(dicPLBanner, PLBnDefault, bannerSteps(), defaultBannerId(), bannerErrorLine());
}
void AdsMyTarget::initFull() { buildFrom(dicPLFull, PLFullDefault, fullSteps(), defaultFullId(), fullErrorLine()); }
void AdsMyTarget::initGift() { buildFrom(dicPLGift, PLGiftDefault, giftSteps(), defaultGiftId(), giftErrorLine()); }

// ---- Banner ----

void AdsMyTarget::loadBanner(const std::string& placement, AdCallBack cb) {
    AdPlacementBanner* pl = getPlBanner(placement, 0);
    if (!pl) {
        if (cb) cb(AD_State::AD_LOAD_FAIL);
        return;
    }
    // Stored before the isLoading test, so a call made during a running load takes over that
    // load's answer instead of starting a second request.
    pl->cbLoad = std::move(cb);
    if (pl->isLoading) return;
    pl->countLoad = 0;
    pl->adECPM.idxCurrEcpm = 0;
    pl->setSetPlacementLoad(placement);
    tryLoadBanner(*pl);
}

// Requests the id at the current index. The bridge's showBanner does the loading as well, so the
// position, width and offset remembered from the last showBanner go with the request. The result
// comes back through OnBannerAdLoadedEvent or OnBannerAdLoadFailedEvent, and the latter calls this
// again for the next id.
void AdsMyTarget::tryLoadBanner(AdPlacementBanner& pl) {
    AdECPMs& ecpm = pl.adECPM;
    if (ecpm.list.empty()) {
        EndLoad(pl, AD_State::AD_LOAD_FAIL);
        return;
    }
    // An index outside the list starts over at the first id, which keeps the access below in
    // range.
    if (ecpm.idxCurrEcpm < 0 || ecpm.idxCurrEcpm >= static_cast<int>(ecpm.list.size())) ecpm.idxCurrEcpm = 0;
    const std::string id = ecpm.list[static_cast<std::size_t>(ecpm.idxCurrEcpm)].adsId;
    AdsHelper::onAdLoad(pl.loadPl(), "banner", id, netWord());
    pl.isLoading = true;
    pl.isloaded = false;
    // Kept because the result and click events do not say which ad unit they concern; the reports
    // read it from here.
    bnidLoad = id;
    if (AdsMyNetworkBridgeCalls* b = bridge())
        b->showBanner(id, pl.posBanner, bnWidth, advhelper ? static_cast<int>(advhelper->bnOrien()) : 0,
                      SdkUtil::isiPad(), _membnDxCenter);
}

// Returns true only when a step that has already loaded is put on screen at once. Otherwise a load
// is running or gets started, and false is returned while isShow records that the banner is
// wanted.
bool AdsMyTarget::showBanner(const std::string& placement, int pos, int width, int /*maxH*/, AdCallBack cb,
                             float dxCenter, bool /*highP*/) {
    AdPlacementBanner* pl = getPlBanner(placement, 0);
    if (!pl) {
        if (cb) cb(AD_State::AD_LOAD_FAIL);
        return false;
    }
    // A running load needs its index untouched: OnBannerAdLoadedEvent uses it to mark the step
    // that loaded.
    if (!pl->isLoading) pl->adECPM.idxCurrEcpm = 0;
    pl->isShow = true;
    pl->posBanner = pos;
    pl->setSetPlacementShow(placement);
    bnWidth = width;
    _membnDxCenter = dxCenter;
    if (pl->isLoading) {
        // The running load reports to the callback its load stored.
        if (AdsMyNetworkBridgeCalls* b = bridge()) b->setBannerPos(pos, width, dxCenter);
        return false;
    }
    // The first loaded step in list order wins. With three steps of which the second and third are
    // loaded, the second is shown.
    for (const AdECPMItem& step : pl->adECPM.list) {
        if (!step.isLoaded) continue;
        pl->isRealShow = true;
        if (AdsMyNetworkBridgeCalls* b = bridge())
            b->showBanner(step.adsId, pl->posBanner, width, advhelper ? static_cast<int>(advhelper->bnOrien()) : 0,
                          SdkUtil::isiPad(), dxCenter);
        if (cb) cb(AD_State::AD_SHOW);
        return true;
    }
    // pos, width and dxCenter were stored above, so the load that starts here already carries the
    // requested layout.
    loadBanner(placement, std::move(cb));
    return false;
}

// Clearing isShow matters for a load still running: when it finishes, OnBannerAdLoadedEvent will
// not hide the other networks' banners for a banner nobody wants.
void AdsMyTarget::hideBanner() {
    for (const auto& [name, pl] : dicPLBanner) {
        pl->isShow = false;
        pl->isRealShow = false;
    }
    if (AdsMyNetworkBridgeCalls* b = bridge()) b->hideBanner();
}

void AdsMyTarget::destroyBanner() {
    for (const auto& [name, pl] : dicPLBanner) {
        pl->isShow = false;
        pl->isRealShow = false;
        // Only the placement's flag is cleared. The steps keep their isLoaded marks, so a later
        // showBanner can still take its loaded path.
        pl->isloaded = false;
    }
    // The plugin object has no destroy operation.
    if (AdsMyNetworkBridgeCalls* b = bridge()) b->hideBanner();
}

void AdsMyTarget::OnBannerAdLoadedEvent() {
    if (AdPlacementBanner* pl = dicPLBanner.find(PLBnDefault)) {
        AdsHelper::onAdLoadResult(pl->loadPl(), "banner", bnidLoad, netWord(), netWord(), true);
        AdECPMs& ecpm = pl->adECPM;
        // The step is marked only during a running load. Outside one the index may have been set
        // back to 0 by showBanner, and the mark would land on the wrong step.
        if (pl->isLoading && ecpm.idxCurrEcpm >= 0 && ecpm.idxCurrEcpm < static_cast<int>(ecpm.list.size()))
            ecpm.list[static_cast<std::size_t>(ecpm.idxCurrEcpm)].isLoaded = true;
        pl->isLoading = false;
        pl->isloaded = true;
        pl->countLoad = 0;
        // Other banners are hidden only once this one has loaded, is still wanted, and is the
        // network the facade currently shows.
        if (pl->isShow && advhelper && advhelper->bnCurrShow == adsType) advhelper->hideOtherBanner(adsType);
        EndLoad(*pl, AD_State::AD_LOAD_OK);
    }
    if (advhelper) advhelper->onBannerLoadOk(adsType);
}

void AdsMyTarget::OnBannerAdLoadFailedEvent(const std::string& /*err*/) {
    AdPlacementBanner* pl = dicPLBanner.find(PLBnDefault);
    if (!pl) return;
    AdsHelper::onAdLoadResult(pl->loadPl(), "banner", bnidLoad, netWord(), "", false);
    // A failure outside a running load is reported but must not move the index or answer a
    // callback.
    if (!pl->isLoading) return;
    AdECPMs& ecpm = pl->adECPM;
    bool success = false;
    // The size is cast to int before the subtraction, so an empty list gives -1 and the branch is
    // skipped; an unsigned size would wrap to a huge number.
    if (ecpm.idxCurrEcpm < static_cast<int>(ecpm.list.size()) - 1) {
        ++ecpm.idxCurrEcpm;
        // A next step that loaded earlier ends the pass as a success without a new request. With
        // ids A, B, C where B is already loaded, a failure of A answers AD_LOAD_OK; if B is not
        // loaded, B is requested.
        if (!ecpm.list[static_cast<std::size_t>(ecpm.idxCurrEcpm)].isLoaded) {
            tryLoadBanner(*pl);
            return;
        }
        success = true;
    }
    ecpm.idxCurrEcpm = 0;
    pl->isLoading = false;
    // The step holds a Ref and tests it, since the adapter may be gone when it runs. The placement
    // is looked up again for a similar reason: a rebuild would have replaced the one seen here.
    queue([self = engine::Ref<AdsMyTarget>(this), success] {
        if (!self) return;
        if (AdPlacementBanner* now = self->dicPLBanner.find(PLBnDefault))
            EndLoad(*now, success ? AD_State::AD_LOAD_OK : AD_State::AD_LOAD_FAIL);
        if (!self->advhelper) return;
        if (success)
            self->advhelper->onBannerLoadOk(self->adsType);
        else
            self->advhelper->onBannerLoadFail(self->adsType);
    });
}

void AdsMyTarget::OnBannerAdClickEvent() {
    // The click may come on the plugin's thread: it is reported from the
    // main thread.
    queue([self = engine::Ref<AdsMyTarget>(this)] {
        if (!self) return;
        AdsHelper::onAdClick(CurrentPlacement(), "banner", self->netWord(), self->netWord(), self->bnidLoad);
    });
}

// ---- Interstitial and rewarded ----

AdPlacementFull* AdsMyTarget::ownPlacement(Kind kind) {
    // Event handlers start from here because the bridge does not say which placement an answer is
    // for. The result is null until buildFrom has succeeded for that format, so callers test it.
    return kind == Kind::Full ? dicPLFull.find(PLFullDefault) : dicPLGift.find(PLGiftDefault);
}

// Starts a fresh pass from the first id with the retry count at zero. cb is taken over only when a
// new load starts, not when the placement is already loaded or loading.
void AdsMyTarget::loadKind(Kind kind, const std::string& placement, AdCallBack cb) {
    AdPlacementFull* pl = kind == Kind::Full ? getPlFull(placement, false) : getPlGift(placement);
    if (!pl) {
        if (cb) cb(AD_State::AD_LOAD_FAIL);
        return;
    }
    if (pl->isloaded || pl->isLoading) return;
    pl->countLoad = 0;
    pl->adECPM.idxCurrEcpm = 0;
    pl->cbLoad = std::move(cb);
    pl->setSetPlacementLoad(placement);
    tryKind(kind, *pl);
}

void AdsMyTarget::tryKind(Kind kind, AdPlacementFull& pl) {
    AdECPMs& ecpm = pl.adECPM;
    if (ecpm.list.empty()) {
        EndLoad(pl, AD_State::AD_LOAD_FAIL);
        return;
    }
    if (ecpm.idxCurrEcpm < 0 || ecpm.idxCurrEcpm >= static_cast<int>(ecpm.list.size())) ecpm.idxCurrEcpm = 0;
    const std::string id = ecpm.list[static_cast<std::size_t>(ecpm.idxCurrEcpm)].adsId;
    // Remembered per kind for the result, show and click reports, whose events bring no ad unit
    // id.
    idOf(kind) = id;
    // countLoad grows only when the last id is asked again, so toTryLoad bounds the requests for
    // that id. With ids A, B, C and a limit of 2, the requests are A, B, C, then C again after the
    // pause; after the next pause the count is 2 and the load ends with AD_LOAD_FAIL.
    if (pl.countLoad >= toTryLoad) {
        EndLoad(pl, AD_State::AD_LOAD_FAIL);
        return;
    }
    AdsHelper::onAdLoad(pl.loadPl(), FormatWord(kind == Kind::Gift), id, netWord());
    pl.isLoading = true;
    pl.isloaded = false;
    AdsMyNetworkBridgeCalls* b = bridge();
    if (!b) return;
    if (kind == Kind::Full)
        b->loadFull(id);
    else
        b->loadGift(id);
}

void AdsMyTarget::onLoadedKind(Kind kind) {
    AdPlacementFull* pl = ownPlacement(kind);
    if (!pl) return;
    AdsHelper::onAdLoadResult(pl->loadPl(), FormatWord(kind == Kind::Gift), idOf(kind), netWord(), netWord(), true);
    pl->countLoad = 0;
    pl->isLoading = false;
    pl->isloaded = true;
    EndLoad(*pl, AD_State::AD_LOAD_OK);
}

void AdsMyTarget::onLoadFailKind(Kind kind) {
    AdPlacementFull* pl = ownPlacement(kind);
    if (!pl) return;
    AdsHelper::onAdLoadResult(pl->loadPl(), FormatWord(kind == Kind::Gift), idOf(kind), netWord(), "", false);
    // Cleared before the next attempt, because tryKind may end the load without a request, and the
    // placement must then not look as if it were still loading.
    pl->isLoading = false;
    pl->isloaded = false;
    AdECPMs& ecpm = pl->adECPM;
    // Moving to the next id happens at once and does not count as a retry. At the last id the
    // index stays put, so the delayed step below asks for that same id.
    if (ecpm.idxCurrEcpm < static_cast<int>(ecpm.list.size()) - 1) {
        ++ecpm.idxCurrEcpm;
        tryKind(kind, *pl);
        return;
    }
    // The last id failed: it is asked again a second later, or the load ends.
    queue(
        [self = engine::Ref<AdsMyTarget>(this), kind] {
            if (!self) return;
            AdPlacementFull* again = self->ownPlacement(kind);
            if (!again) return;
            ++again->countLoad;
            self->tryKind(kind, *again);
        },
        kRetryPause);
}

// Answers 1 or 0 rather than a count of ads; an unknown placement gives 0.
int AdsMyTarget::getFullLoaded(const std::string& placement) {
    AdPlacementFull* pl = getPlFull(placement, true);
    return pl && pl->isloaded ? 1 : 0;
}

int AdsMyTarget::getGiftLoaded(const std::string& placement) {
    AdPlacementFull* pl = getPlGift(placement);
    return pl && pl->isloaded ? 1 : 0;
}

void AdsMyTarget::clearCurrFull(const std::string& placement) {
    // Nothing is sent to the plugin unless an ad is marked loaded.
    if (getFullLoaded(placement) != 1) return;
    if (AdsMyNetworkBridgeCalls* b = bridge()) b->clearCurrFull();
    if (AdPlacementFull* pl = getPlFull(placement, true)) pl->isloaded = false;
}

void AdsMyTarget::clearCurrGift(const std::string& placement) {
    if (getGiftLoaded(placement) != 1) return;
    if (AdsMyNetworkBridgeCalls* b = bridge()) b->clearCurrGift();
    if (AdPlacementFull* pl = getPlGift(placement)) pl->isloaded = false;
}

// Returns true when a loaded ad was found and its show was started or scheduled, not when it is on
// screen. The outcome reaches cb later, through the displayed, failed-to-show and dismissed
// handlers.
bool AdsMyTarget::showKind(Kind kind, const std::string& placement, float timeDelay, AdCallBack cb) {
    AdPlacementFull* pl = kind == Kind::Full ? getPlFull(placement, true) : getPlGift(placement);
    if (!pl) return false;
    // A callback from an earlier show is dropped even if this call then finds nothing loaded.
    pl->cbShow = nullptr;
    const int loaded = kind == Kind::Full ? getFullLoaded(pl->placement) : getGiftLoaded(pl->placement);
    if (loaded < 1) return false;
    pl->countLoad = 0;
    pl->cbShow = std::move(cb);
    pl->setSetPlacementShow(placement);
    // An adapter chooses here whether the ad counts as used from the moment its show is requested;
    // otherwise the flag falls when the ad is dismissed or fails to show.
    if (clearsLoadedOnShow()) pl->isloaded = false;
    // Takes the adapter as a parameter instead of capturing it, so the delayed path can check its
    // Ref first and the immediate path can pass *this. The placement name is copied because the
    // caller's string may be gone by then.
    auto show = [kind, placement](AdsMyTarget& self) {
        AdsHelper::onAdShowStart(placement, FormatWord(kind == Kind::Gift), self.netWord(), "");
        AdsMyNetworkBridgeCalls* b = self.bridge();
        if (!b) return;
        // The plugin's own answer is not examined: a show it cannot make
        // arrives as its failed-to-show event.
        if (kind == Kind::Full)
            b->showFull();
        else
            b->showGift();
    };
    if (timeDelay > 0.0f) {
        queue(
            [self = engine::Ref<AdsMyTarget>(this), show] {
                if (self) show(*self);
            },
            timeDelay);
    } else {
        show(*this);
    }
    return true;
}

void AdsMyTarget::onShowFailKind(Kind kind, const std::string& err) {
    const bool gift = kind == Kind::Gift;
    std::string name = CurrentPlacement();
    if (AdPlacementFull* pl = ownPlacement(kind)) {
        pl->isloaded = false;
        pl->isLoading = false;
        name = pl->showPl();
        if (AdCallBack cb = pl->cbShow) {
            // The argument is true for an interstitial and false for a rewarded ad.
            if (advhelper) advhelper->onCloseFullGift(!gift);
            // A rewarded show that fails gives its callback two answers, AD_REWARD_FAIL and then
            // AD_SHOW_FAIL; an interstitial gives only the second.
            queue([cb, gift] {
                if (gift) cb(AD_State::AD_REWARD_FAIL);
                cb(AD_State::AD_SHOW_FAIL);
            });
        }
    }
    AdsHelper::onAdShowEnd(name, FormatWord(gift), netWord(), netWord(), idOf(kind), false, err);
    if (gift)
        onGiftClose(PLGiftDefault);
    else
        onFullClose(PLFullDefault);
}

void AdsMyTarget::onClickKind(Kind kind) {
    // The plugin's thread: the report is made on the main thread.
    queue([self = engine::Ref<AdsMyTarget>(this), kind] {
        if (!self) return;
        std::string name = CurrentPlacement();
        if (AdPlacementFull* pl = self->ownPlacement(kind)) name = pl->showPl();
        // A name of one character or none counts as missing, and the default placement's name is
        // reported instead.
        if (name.size() <= 1) name = kind == Kind::Full ? PLFullDefault : PLGiftDefault;
        AdsHelper::onAdClick(name, FormatWord(kind == Kind::Gift), self->netWord(), self->netWord(), self->idOf(kind));
    });
}

// Works on the placement as it stands: unlike loadFull, it resets neither the index nor the retry
// count.
void AdsMyTarget::tryLoadFull(AdPlacementFull& adpl) { tryKind(Kind::Full, adpl); }
void AdsMyTarget::loadFull(const std::string& placement, AdCallBack cb) { loadKind(Kind::Full, placement, cb); }
bool AdsMyTarget::showFull(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) {
    isFull2 = isShow2;
    return showKind(Kind::Full, placement, timeDelay, std::move(cb));
}
void AdsMyTarget::tryloadGift(AdPlacementFull& adpl) { tryKind(Kind::Gift, adpl); }
void AdsMyTarget::loadGift(const std::string& placement, AdCallBack cb) { loadKind(Kind::Gift, placement, cb); }
bool AdsMyTarget::showGift(const std::string& placement, float timeDelay, AdCallBack cb) {
    return showKind(Kind::Gift, placement, timeDelay, std::move(cb));
}

void AdsMyTarget::OnInterstitialLoadedEvent() { onLoadedKind(Kind::Full); }
void AdsMyTarget::OnInterstitialFailedEvent(const std::string& /*err*/) { onLoadFailKind(Kind::Full); }
void AdsMyTarget::OnRewardedAdLoadedEvent() { onLoadedKind(Kind::Gift); }
void AdsMyTarget::OnRewardedAdFailedEvent(const std::string& /*err*/) { onLoadFailKind(Kind::Gift); }

void AdsMyTarget::OnInterstitialDisplayedEvent() {
    AdPlacementFull* pl = ownPlacement(Kind::Full);
    if (!pl || !pl->cbShow) return;
    // The callback is copied, not moved, because cbShow must still be there to hear AD_CLOSE when
    // the ad is dismissed.
    queue([cb = pl->cbShow] { cb(AD_State::AD_SHOW); });
}

void AdsMyTarget::OnRewardedAdDisplayedEvent() {
    AdPlacementFull* pl = ownPlacement(Kind::Gift);
    if (!pl) return;
    pl->countLoad = 0;
    if (!pl->cbShow) return;
    queue([cb = pl->cbShow] { cb(AD_State::AD_SHOW); });
}

void AdsMyTarget::onInterstitialFailedToShow(const std::string& err) { onShowFailKind(Kind::Full, err); }
void AdsMyTarget::OnRewardedAdFailedToDisplayEvent(const std::string& err) { onShowFailKind(Kind::Gift, err); }
void AdsMyTarget::onInterstitialClickEvent() { onClickKind(Kind::Full); }
void AdsMyTarget::OnRewardedAdClickEvent() { onClickKind(Kind::Gift); }

void AdsMyTarget::OnInterstitialDismissedEvent() {
    std::string name = CurrentPlacement();
    if (AdPlacementFull* pl = ownPlacement(Kind::Full)) {
        if (advhelper) advhelper->onCloseFullGift(true);
        pl->isloaded = false;
        pl->isLoading = false;
        name = pl->showPl();
        // The queued step owns a copy, so cbShow can be cleared on the next line without losing
        // the answer.
        if (AdCallBack cb = pl->cbShow) queue([cb] { cb(AD_State::AD_CLOSE); });
        pl->cbShow = nullptr;
        pl->countLoad = 0;
    }
    AdsHelper::onAdShowEnd(name, "interstitial", netWord(), netWord(), fullidLoad, true, "");
    onFullClose(PLFullDefault);
}

void AdsMyTarget::OnRewardedAdDismissedEvent() {
    std::string name = CurrentPlacement();
    if (AdPlacementFull* pl = ownPlacement(Kind::Gift)) {
        pl->isLoading = false;
        pl->isloaded = false;
        name = pl->showPl();
        if (AdCallBack cb = pl->cbShow) {
            if (advhelper) advhelper->onCloseFullGift(false);
            // The reward is decided now, as the dismissal is handled.
            const AD_State reward = isRewardCom ? AD_State::AD_REWARD_OK : AD_State::AD_REWARD_FAIL;
            // The callback hears the reward before the close. An ad with isRewardCom set gives
            // AD_REWARD_OK, then AD_CLOSE. The value is captured because isRewardCom is reset at
            // the end of this handler, and a step reading the field later could see false.
            queue([cb, reward] {
                cb(reward);
                cb(AD_State::AD_CLOSE);
            });
        }
        pl->countLoad = 0;
        pl->cbShow = nullptr;
    }
    AdsHelper::onAdShowEnd(name, "rewarded", netWord(), netWord(), giftidLoad, true, "");
    onGiftClose(PLGiftDefault);
    // Reset last, so a reward earned in this ad does not count for the next one.
    isRewardCom = false;
}

} // namespace zentrik::sdk
