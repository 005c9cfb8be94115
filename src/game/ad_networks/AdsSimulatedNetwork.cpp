/*
 * Turns load and show requests into steps that hop between the main thread and the network's
 * thread. A load enters through startLoad or startBannerLoad, and attempt then asks for one id;
 * onLoadAnswer either finishes the load or calls attempt for the next id. A full-screen show goes
 * from showFullScreen to askShow, and its events come back one by one through onShowEvent until
 * endShow resets the placement. The steps share the placement's flags, waterfall index and pass
 * count, which are changed on the main thread alone. Posted steps hold the placement weakly and do
 * nothing once it is gone.
 */
#include "ad_networks/AdsSimulatedNetwork.h"

#include <exception>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "ads/AdsHelper.h"
#include "engine/core/Log.h"
#include "plugin_bridge/AdsProcessCB.h"
#include "sdk/SdkUtil.h"

namespace zentrik::sdk {

namespace {

using platform::ads::SimulatedAdNetwork;

// Hands work from the network's thread to the main thread, due after the
// delay. Without the callback queue the answer has nowhere to go.
void PostToMain(std::function<void()> work, float delaySeconds) {
    // A dropped step means that the callback waiting on it is not called, so the queue has to
    // exist before the first load or show.
    if (!AdsProcessCB::Exists()) {
        engine::Log::Error("travok: ads network answer dropped: no callback queue in the first scene");
        return;
    }
    try {
        AdsProcessCB::Instance().Enqueue(std::move(work), delaySeconds);
    } catch (const std::exception& e) {
        // The throw ends here because PostToMain is also called from the network's own callbacks,
        // which have no handler of their own.
        engine::Log::Error(std::string("travok: ads network answer dropped: ") + e.what());
    }
}

template <typename T>
void SinglePlacement(PlacementDic<T>& dic, const char* name, const std::string& ids) {
    // Any earlier placement of the format is removed first, so the dictionary holds exactly one
    // entry afterwards.
    dic.clear();
    T& placement = dic.add(name);
    placement.placement = name;
    // With -1 no id counts as high priority: attempt tests idxHighPriority >= idxCurrEcpm, and -1
    // >= 0 is false from the first id on.
    placement.adECPM.idxHighPriority = -1;
    placement.adECPM.listFromDstring(ids);
}

// The waterfall item whose ad is loaded: the current one when it is, else the first.
const AdECPMItem* LoadedItem(const AdPlacementBase& pl) {
    const auto& list = pl.adECPM.list;
    // A negative index becomes a huge unsigned value, so the one bounds test below rejects it as
    // well.
    const auto current = static_cast<std::size_t>(pl.adECPM.idxCurrEcpm);
    if (current < list.size() && list[current].isLoaded) return &list[current];
    for (const AdECPMItem& item : list)
        if (item.isLoaded) return &item;
    return nullptr;
}

} // namespace

// The native banner's word, like any unknown one, passes through unchanged; only the other three
// formats are mapped.
std::string AdsSimulatedNetwork::reportFormat(const char* format) {
    const std::string_view name = format;
    if (name == kFormatFull) return "interstitial";
    if (name == kFormatGift) return "rewarded";
    return name == kFormatBanner ? "banner" : std::string(name);
}

SimulatedAdNetwork& AdsSimulatedNetwork::net() const { return network ? *network : SimulatedAdNetwork::Default(); }

void AdsSimulatedNetwork::markReady() {
    fullAdNetwork = networkName;
    fullRwInterAdNetwork = networkName;
    fullRwRwAdNetwork = networkName;
    giftAdNetwork = networkName;
    isEnable = true;
}

// Calling this again rebuilds the three placements with fresh state. The native banner's
// dictionary is not touched here.
void AdsSimulatedNetwork::InitAds() {
    SinglePlacement(dicPLBanner, PLBnDefault, bannerId);
    SinglePlacement(dicPLFull, PLFullDefault, fullId);
    SinglePlacement(dicPLGift, PLGiftDefault, giftId);
    markReady();
}

// The value goes out twice, as a float in currency units and as whole micros: 0.25 becomes 250000.
// The cast cuts off any fraction of a micro.
void AdsSimulatedNetwork::reportPaid(const std::string& placement, const std::string& unit, const std::string& format,
                                     double paidValue) {
    AdsHelper::onAdImpresstion(placement, unit, format, mediation, networkName, static_cast<float>(paidValue),
                               static_cast<std::int64_t>(paidValue * kMicrosPerUnit));
}

// ---- Loading through the waterfall ----

template <typename T>
void AdsSimulatedNetwork::startLoad(PlacementDic<T>& dic, T* pl, const std::string& caller, AdCallBack cb,
                                    const char* format) {
    if (!pl) {
        if (cb) cb(AD_State::AD_LOAD_FAIL);
        return;
    }
    bool showing = false;
    if constexpr (std::is_same_v<T, AdPlacementFull>) showing = pl->getShowing();
    // The request is ignored together with its callback, so a caller already waiting in cbLoad
    // keeps its place. The banner path differs: there the newest caller takes over.
    if (pl->isLoading || pl->isloaded || showing) return;
    pl->cbLoad = std::move(cb);
    // Both counters start from zero, so a new load gets all its passes and begins with the first
    // id, whatever the previous load left behind.
    pl->countLoad = 0;
    pl->adECPM.idxCurrEcpm = 0;
    pl->setSetPlacementLoad(caller);
    attempt(dic, *pl, format);
}

// Asks the network for the current id only; the walk goes on from onLoadAnswer. With three ids and
// toTryLoad 2, a full-screen load that never fills asks ids 0, 1, 2, pauses, asks 0, 1, 2 again,
// pauses, and the next call finds countLoad at 2 and fails. With toTryLoad 0 it fails without
// asking at all.
template <typename T>
void AdsSimulatedNetwork::attempt(PlacementDic<T>& dic, T& pl, const char* format) {
    AdECPMs& waterfall = pl.adECPM;
    auto fail = [this, &pl, format]() {
        // The flag is cleared and the callback moved out before the call, so the callback can
        // start a new load at once without its own cbLoad being wiped afterwards.
        pl.isLoading = false;
        AdCallBack cb = std::exchange(pl.cbLoad, nullptr);
        if (cb) cb(AD_State::AD_LOAD_FAIL);
        if (isBannerFormat(format))
            if (AdsHelper* owner = facade()) owner->onBannerLoadFail(adsType);
    };
    if (waterfall.list.empty()) {
        SdkUtil::logd("travok: ads " + networkName + " " + pl.placement + " has no ad-unit id");
        fail();
        return;
    }
    // An index outside the list starts over at the first id: 5 in a list of three becomes 0.
    if (waterfall.idxCurrEcpm < 0 || static_cast<std::size_t>(waterfall.idxCurrEcpm) >= waterfall.list.size())
        waterfall.idxCurrEcpm = 0;
    // Ids up to and including idxHighPriority are the high ones: with 1, ids 0 and 1 set the flag
    // and id 2 clears it.
    pl.isAdHigh = waterfall.idxHighPriority >= waterfall.idxCurrEcpm;
    if (pl.countLoad >= toTryLoad) {
        fail();
        return;
    }
    pl.isLoading = true;
    pl.isloaded = false;
    AdECPMItem& item = waterfall.list[static_cast<std::size_t>(waterfall.idxCurrEcpm)];
    item.isLoading = true;
    // The id is copied because the answer arrives later, when the waterfall may have been rebuilt.
    const std::string unit = item.adsId;
    AdsHelper::onAdLoad(pl.loadPl(), reportFormat(format), unit, mediation);
    // A weak reference lets a placement be removed while its answer is still on the way.
    std::weak_ptr<T> weak = dic.share(&pl);
    engine::Ref<AdsSimulatedNetwork> self(this);
    // This callback runs on the network's thread, so it only posts. The dictionary is captured by
    // reference and belongs to the adapter, hence it is used only after self has been checked.
    net().Load(format, unit, [self, weak, unit, format, &dic](const SimulatedAdNetwork::LoadAnswer& answer) {
        PostToMain(
            [self, weak, unit, format, answer, &dic]() {
                std::shared_ptr<T> placement = weak.lock();
                if (!self || !placement) return;
                self->onLoadAnswer(dic, placement, unit, answer, format);
            },
            answer.delaySeconds);
    });
}

// Handles one id's answer on the main thread. A fill ends the load; a miss moves on to the next
// id, and past the last one the format decides between giving up and another pass.
template <typename T>
void AdsSimulatedNetwork::onLoadAnswer(PlacementDic<T>& dic, const std::shared_ptr<T>& pl, const std::string& unit,
                                       const SimulatedAdNetwork::LoadAnswer& answer, const char* format) {
    AdsHelper::onAdLoadResult(pl->loadPl(), reportFormat(format), unit, mediation, answer.filled ? networkName : "",
                              answer.filled);
    if (answer.filled) {
        pl->setStateAd4Id(unit, false, true, networkName, answer.paidValue);
        // A fill wipes the failed passes, which matters for the tryLoad calls: they enter attempt
        // directly and do not reset the count.
        pl->countLoad = 0;
        pl->isLoading = false;
        pl->isloaded = true;
        if constexpr (std::is_same_v<T, AdPlacementNative>) pl->hasLoaded = true;
        if constexpr (!std::is_same_v<T, AdPlacementFull>)
            if (isBannerFormat(format)) {
                onBannerFilled(*pl, format);
                return;
            }
        AdCallBack cb = std::exchange(pl->cbLoad, nullptr);
        if (cb) cb(AD_State::AD_LOAD_OK);
        return;
    }
    pl->setStateAd4Id(unit, false, false, networkName);
    AdECPMs& waterfall = pl->adECPM;
    // The next id is asked without a pause; the index can now equal the list size, which the test
    // below catches.
    ++waterfall.idxCurrEcpm;
    if (static_cast<std::size_t>(waterfall.idxCurrEcpm) < waterfall.list.size()) {
        attempt(dic, *pl, format);
        return;
    }
    // A banner waterfall is walked once, with no pause.
    if constexpr (!std::is_same_v<T, AdPlacementFull>)
        if (isBannerFormat(format)) {
            onBannerWaterfallFailed(dic, *pl);
            return;
        }
    // The whole waterfall failed: one more pass counted, after a pause.
    waterfall.idxCurrEcpm = 0;
    // Whether another pass is allowed is decided in attempt after the pause, so the final
    // AD_LOAD_FAIL also comes one pause after the last miss. isLoading stays true meanwhile and
    // holds off further loadFull and loadGift requests.
    ++pl->countLoad;
    std::weak_ptr<T> weak = pl;
    engine::Ref<AdsSimulatedNetwork> self(this);
    PostToMain(
        [self, weak, format, &dic]() {
            std::shared_ptr<T> placement = weak.lock();
            if (!self || !placement) return;
            self->attempt(dic, *placement, format);
        },
        kPassPauseSeconds);
}

// ---- Banners ----

bool AdsSimulatedNetwork::isBannerFormat(const char* format) {
    // The view makes the comparison one of characters; comparing the raw pointers would compare
    // addresses.
    const std::string_view name = format;
    return name == kFormatBanner || name == kFormatNativeBanner;
}

// The result is compared with the facade's bnCurrShow and passed to hideOtherBanner, so both must
// use the same number for a format.
int AdsSimulatedNetwork::bannerSlotId(const char* format) const {
    return std::string_view(format) == kFormatNativeBanner ? kNativeBannerId : adsType;
}

// The format is part of the name, as in "simulated/banner" and "simulated/native_banner", so
// taking one view down leaves the adapter's other one alone.
std::string AdsSimulatedNetwork::bannerOwner(const char* format) const { return networkName + "/" + format; }

// The result can be null when neither source is set, so callers test it before use.
AdsHelper* AdsSimulatedNetwork::facade() const { return advhelper ? advhelper.get() : AdsHelper::Instance.get(); }

template <typename T>
void AdsSimulatedNetwork::startBannerLoad(PlacementDic<T>& dic, T* pl, const std::string& caller, AdCallBack cb,
                                          const char* format) {
    if (!pl) {
        if (cb) cb(AD_State::AD_LOAD_FAIL);
        return;
    }
    // A load under way takes over the newest caller.
    pl->cbLoad = std::move(cb);
    // The running load answers only the callback stored last: if A waits and B asks, B alone is
    // called.
    if (pl->isLoading) return;
    // An ad already held is reported before this call returns, so the callback must be ready to
    // run inside the request.
    if (pl->isloaded) {
        AdCallBack loaded = std::exchange(pl->cbLoad, nullptr);
        if (loaded) loaded(AD_State::AD_LOAD_OK);
        return;
    }
    pl->countLoad = 0;
    pl->adECPM.idxCurrEcpm = 0;
    pl->setSetPlacementLoad(caller);
    attempt(dic, *pl, format);
}

// Shows the loaded id and, once the network has accepted it, reports its value and hides the other
// banners. A refusal returns before that, so a banner of another network stays up.
template <typename T>
bool AdsSimulatedNetwork::putBannerUp(T& pl, const char* format) {
    const AdECPMItem* item = LoadedItem(pl);
    if (!item) return false;
    platform::ads::SimulatedAdNetwork::BannerView view;
    view.owner = bannerOwner(format);
    view.format = format;
    view.unitId = item->adsId;
    // Without a recorded show caller the placement's own name is used.
    view.placement = pl.showPl().empty() ? pl.placement : pl.showPl();
    view.position = pl.posBanner;
    const double paid = item->revenue;
    if (!net().ShowBannerView(view)) {
        // The network holds no ad for the id after all.
        pl.isloaded = false;
        // All ids are marked as not loaded, so the load that showBannerKind starts next really
        // asks the network instead of reporting AD_LOAD_OK.
        for (AdECPMItem& id : pl.adECPM.list) id.isLoaded = false;
        return false;
    }
    if constexpr (std::is_same_v<T, AdPlacementBanner>) pl.isRealShow = true;
    // A value of zero or less is not reported.
    if (paid > 0.0) reportPaid(view.placement, view.unitId, reportFormat(format), paid);
    if (AdsHelper* owner = facade()) owner->hideOtherBanner(bannerSlotId(format));
    return true;
}

// Returns true only when the banner is up on return. False can also mean that it is still loading;
// the callback then hears the load's result, AD_LOAD_OK or AD_LOAD_FAIL, and not AD_SHOW.
template <typename T>
bool AdsSimulatedNetwork::showBannerKind(PlacementDic<T>& dic, T* pl, const std::string& caller, int pos,
                                         AdCallBack cb, const char* format) {
    if (!pl) {
        if (cb) cb(AD_State::AD_LOAD_FAIL);
        return false;
    }
    // The wish and the position are stored before anything else, because onBannerFilled reads them
    // when the ad arrives later.
    pl->isShow = true;
    pl->posBanner = pos;
    pl->setSetPlacementShow(caller);
    if (pl->isLoading) {
        pl->cbLoad = std::move(cb);
        return false;
    }
    if (pl->isloaded && putBannerUp(*pl, format)) {
        if (cb) cb(AD_State::AD_SHOW);
        return true;
    }
    // Goes up as soon as it loads, unless it was hidden meanwhile.
    startBannerLoad(dic, pl, caller, std::move(cb), format);
    return false;
}

template <typename T>
void AdsSimulatedNetwork::onBannerFilled(T& pl, const char* format) {
    AdsHelper* owner = facade();
    // Without a facade the placement's own isShow decides alone. If the banner is no longer
    // wanted, the ad stays loaded for the next show.
    if (pl.isShow && (!owner || owner->bnCurrShow == bannerSlotId(format))) putBannerUp(pl, format);
    AdCallBack cb = std::exchange(pl.cbLoad, nullptr);
    if (cb) cb(AD_State::AD_LOAD_OK);
    // The facade is looked up again because the callback just run may have changed it. It gets
    // adsType for the native banner too, not the native slot id.
    if (AdsHelper* after = facade()) after->onBannerLoadOk(adsType);
}

// The placement is free for a new load at once, while the caller and the facade are told in a
// separate queue step rather than from inside the answer.
template <typename T>
void AdsSimulatedNetwork::onBannerWaterfallFailed(PlacementDic<T>& dic, T& pl) {
    pl.isLoading = false;
    // The index had run one past the end, so it is set back onto the last id: 2 for a list of
    // three.
    pl.adECPM.idxCurrEcpm = static_cast<int>(pl.adECPM.list.size()) - 1;
    std::weak_ptr<T> weak = dic.share(&pl);
    engine::Ref<AdsSimulatedNetwork> self(this);
    PostToMain(
        [self, weak]() {
            std::shared_ptr<T> placement = weak.lock();
            if (!self || !placement) return;
            AdCallBack cb = std::exchange(placement->cbLoad, nullptr);
            if (cb) cb(AD_State::AD_LOAD_FAIL);
            if (AdsHelper* owner = self->facade()) owner->onBannerLoadFail(self->adsType);
        },
        0.0f);
}

// Clears the wish on every placement of the format, so that a load still under way does not put
// its banner up. With release the loaded flags go as well, and the next show has to load first.
template <typename T>
void AdsSimulatedNetwork::takeBannersDown(PlacementDic<T>& dic, const char* format, bool release) {
    for (const auto& [name, banner] : dic) {
        banner->isShow = false;
        if constexpr (std::is_same_v<T, AdPlacementBanner>) banner->isRealShow = false;
        if (release) {
            banner->isloaded = false;
            for (AdECPMItem& item : banner->adECPM.list) item.isLoaded = false;
        }
    }
    net().HideBannerView(bannerOwner(format));
}

// Asks for the id the placement currently stands at, keeping its index and pass count; loadBanner
// is the entry that starts from the first id.
void AdsSimulatedNetwork::tryLoadBanner(AdPlacementBanner& adpl) { attempt(dicPLBanner, adpl, kFormatBanner); }

void AdsSimulatedNetwork::loadBanner(const std::string& placement, AdCallBack cb) {
    startBannerLoad(dicPLBanner, getPlBanner(placement, 0), placement, std::move(cb), kFormatBanner);
}

bool AdsSimulatedNetwork::showBanner(const std::string& placement, int pos, int width, int /*maxH*/, AdCallBack cb,
                                     float /*dxCenter*/, bool /*highP*/) {
    // Only the width is kept; the height limit, the offset and the priority flag have no effect
    // here.
    bnWidth = width;
    return showBannerKind(dicPLBanner, getPlBanner(placement, 0), placement, pos, std::move(cb), kFormatBanner);
}

void AdsSimulatedNetwork::hideBanner() { takeBannersDown(dicPLBanner, kFormatBanner, false); }

void AdsSimulatedNetwork::destroyBanner() { takeBannersDown(dicPLBanner, kFormatBanner, true); }

void AdsSimulatedNetwork::tryLoadBnNt(AdPlacementNative& adpl) { attempt(dicPLBnNt, adpl, kFormatNativeBanner); }

void AdsSimulatedNetwork::loadBnNt(const std::string& placement, AdCallBack cb) {
    startBannerLoad(dicPLBnNt, getPlBnNt(placement), placement, std::move(cb), kFormatNativeBanner);
}

bool AdsSimulatedNetwork::showBnNt(const std::string& placement, int pos, int /*width*/, int /*maxH*/,
                                   AdCallBack cb, float /*dxCenter*/) {
    return showBannerKind(dicPLBnNt, getPlBnNt(placement), placement, pos, std::move(cb), kFormatNativeBanner);
}

void AdsSimulatedNetwork::hideBnNt() { takeBannersDown(dicPLBnNt, kFormatNativeBanner, false); }

// The native banner is only taken down: its ad stays for the next show.
void AdsSimulatedNetwork::destroyBnNt() { takeBannersDown(dicPLBnNt, kFormatNativeBanner, false); }

// ---- Interstitials and rewarded ads ----

void AdsSimulatedNetwork::tryLoadFull(AdPlacementFull& adpl) { attempt(dicPLFull, adpl, kFormatFull); }

void AdsSimulatedNetwork::loadFull(const std::string& placement, AdCallBack cb) {
    startLoad(dicPLFull, getPlFull(placement, false), placement, std::move(cb), kFormatFull);
}

bool AdsSimulatedNetwork::showFull(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) {
    AdPlacementFull* pl = getPlFull(placement, true);
    const bool started = showFullScreen(dicPLFull, pl, placement, timeDelay, std::move(cb), false);
    // Set only for an accepted show, so a refused request does not change the flag of one already
    // running.
    if (started) isFull2 = isShow2;
    return started;
}

void AdsSimulatedNetwork::tryloadGift(AdPlacementFull& adpl) { attempt(dicPLGift, adpl, kFormatGift); }

void AdsSimulatedNetwork::loadGift(const std::string& placement, AdCallBack cb) {
    startLoad(dicPLGift, getPlGift(placement), placement, std::move(cb), kFormatGift);
}

bool AdsSimulatedNetwork::showGift(const std::string& placement, float timeDelay, AdCallBack cb) {
    return showFullScreen(dicPLGift, getPlGift(placement), placement, timeDelay, std::move(cb), true);
}

// Makes room for a fresh load, since startLoad ignores a placement that is still loaded. Only this
// side's flags change; the network is not told.
void AdsSimulatedNetwork::clearLoaded(AdPlacementFull* pl) {
    if (loadedAnswer(pl) != 1) return;
    pl->isloaded = false;
    pl->isAdHigh = false;
    for (AdECPMItem& item : pl->adECPM.list) item.isLoaded = false;
}

void AdsSimulatedNetwork::clearCurrFull(const std::string& placement) { clearLoaded(getPlFull(placement, false)); }

void AdsSimulatedNetwork::clearCurrGift(const std::string& placement) { clearLoaded(getPlGift(placement)); }

bool AdsSimulatedNetwork::showFullScreen(PlacementDic<AdPlacementFull>& dic, AdPlacementFull* pl,
                                         const std::string& caller, float timeDelay, AdCallBack cb, bool isGift) {
    // A refusal here does not call the callback, so the caller has to act on the false return.
    if (!pl || loadedAnswer(pl) == 0 || pl->getShowing()) return false;
    pl->cbShow = std::move(cb);
    pl->countLoad = 0;
    pl->setSetPlacementShow(caller);
    if (timeDelay > 0.0f) {
        // Marked as showing before the wait, so a second show or a load during the delay is turned
        // away.
        pl->setShowing(true);
        std::weak_ptr<AdPlacementFull> weak = dic.share(pl);
        engine::Ref<AdsSimulatedNetwork> self(this);
        PostToMain(
            [self, weak, isGift, &dic]() {
                std::shared_ptr<AdPlacementFull> placement = weak.lock();
                if (!self || !placement) return;
                // True has already been returned by now, so a refusal by the network reaches the
                // caller as AD_SHOW_FAIL through the callback.
                if (self->askShow(dic, *placement, isGift)) return;
                placement->setShowing(false);
                AdCallBack shown = std::exchange(placement->cbShow, nullptr);
                if (shown) shown(AD_State::AD_SHOW_FAIL);
            },
            timeDelay);
        return true;
    }
    const bool asked = askShow(dic, *pl, isGift);
    // Setting the flag after asking is early enough, because the show's events come through the
    // main-thread queue and are handled after this call. A refusal is told by the return value
    // alone.
    pl->setShowing(asked);
    return asked;
}

// Asks the network to show the loaded id and returns whether it accepted. The events arrive as a
// list, and each is posted with its own delay.
bool AdsSimulatedNetwork::askShow(PlacementDic<AdPlacementFull>& dic, AdPlacementFull& pl, bool isGift) {
    const AdECPMItem* item = LoadedItem(pl);
    if (!item) return false;
    const std::string unit = item->adsId;
    std::weak_ptr<AdPlacementFull> weak = dic.share(&pl);
    engine::Ref<AdsSimulatedNetwork> self(this);
    const bool asked = net().Show(isGift ? kFormatGift : kFormatFull, unit, pl.showPl(),
                                  [self, weak, unit, isGift](const auto& events) {
        for (const SimulatedAdNetwork::ShowAnswer& event : events)
            PostToMain(
                [self, weak, unit, isGift, event]() {
                    std::shared_ptr<AdPlacementFull> placement = weak.lock();
                    if (!self || !placement) return;
                    self->onShowEvent(placement, unit, event, isGift);
                },
                event.delaySeconds);
    });
    if (asked) AdsHelper::onAdShowStart(pl.showPl(), reportFormat(isGift ? kFormatGift : kFormatFull), mediation, unit);
    // The network holds no ad for the id after all: the placement is not loaded.
    if (!asked) {
        pl.isloaded = false;
        pl.setStateAd4Id(unit, false, false, networkName);
    }
    return asked;
}

void AdsSimulatedNetwork::onShowEvent(const std::shared_ptr<AdPlacementFull>& pl, const std::string& unit,
                                      const SimulatedAdNetwork::ShowAnswer& answer, bool isGift) {
    // A show closed by the player and by its time reports once.
    if (!net().Accept(answer.showId, answer.event)) return;
    // The reward has to be handled before the close, because endShow reads isRewardCom and then
    // clears it.
    switch (answer.event) {
    case SimulatedAdNetwork::ShowEvent::Shown:
        // The callback is called but kept, since endShow still needs it for the outcome.
        if (pl->cbShow) pl->cbShow(AD_State::AD_SHOW);
        break;
    case SimulatedAdNetwork::ShowEvent::Paid:
        for (AdECPMItem& item : pl->adECPM.list)
            if (item.adsId == unit) item.revenue = answer.paidValue;
        reportPaid(pl->showPl(), unit, reportFormat(isGift ? kFormatGift : kFormatFull), answer.paidValue);
        break;
    case SimulatedAdNetwork::ShowEvent::Rewarded:
        isRewardCom = true;
        break;
    case SimulatedAdNetwork::ShowEvent::Failed:
        endShow(*pl, unit, isGift, true);
        break;
    case SimulatedAdNetwork::ShowEvent::Closed:
        endShow(*pl, unit, isGift, false);
        break;
    }
}

// Ends a show, closed or failed: the placement is reset first, then the caller is told, and the
// close hook runs last, so callback and hook both find it free to load again.
void AdsSimulatedNetwork::endShow(AdPlacementFull& pl, const std::string& unit, bool isGift, bool failed) {
    AdsHelper::onAdShowEnd(pl.showPl(), reportFormat(isGift ? kFormatGift : kFormatFull), mediation, networkName, unit,
                           !failed, failed ? "the network could not show the ad" : "");
    AdCallBack cb = std::exchange(pl.cbShow, nullptr);
    pl.isloaded = false;
    pl.isAdHigh = false;
    pl.setStateAd4Id(unit, false, false, networkName);
    pl.setShowing(false);
    const bool rewarded = isRewardCom;
    // Cleared for interstitials too, so a reward cannot carry over into a later rewarded show.
    isRewardCom = false;
    if (cb) {
        // A rewarded ad calls back twice. Watched to the reward it gives AD_REWARD_OK then
        // AD_CLOSE, closed early AD_REWARD_FAIL then AD_CLOSE, and failed AD_REWARD_FAIL then
        // AD_SHOW_FAIL.
        if (isGift) cb(rewarded && !failed ? AD_State::AD_REWARD_OK : AD_State::AD_REWARD_FAIL);
        cb(failed ? AD_State::AD_SHOW_FAIL : AD_State::AD_CLOSE);
    }
    // The hook runs after failed shows as well, and gets the placement's own name rather than the
    // show caller's.
    if (isGift)
        onGiftClose(pl.placement);
    else
        onFullClose(pl.placement);
}

} // namespace zentrik::sdk
