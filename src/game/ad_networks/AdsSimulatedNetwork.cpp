#include "ad_networks/AdsSimulatedNetwork.h"

#include <exception>
#include <functional>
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
    if (!AdsProcessCB::Exists()) {
        engine::Log::Error("travok: ads network answer dropped: no callback queue in the first scene");
        return;
    }
    try {
        AdsProcessCB::Instance().Enqueue(std::move(work), delaySeconds);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("travok: ads network answer dropped: ") + e.what());
    }
}

template <typename T>
void SinglePlacement(PlacementDic<T>& dic, const char* name, const std::string& ids) {
    dic.clear();
    T& placement = dic.add(name);
    placement.placement = name;
    placement.adECPM.idxHighPriority = -1;
    placement.adECPM.listFromDstring(ids);
}

// The waterfall item whose ad is loaded: the current one when it is, else the first.
const AdECPMItem* LoadedItem(const AdPlacementBase& pl) {
    const auto& list = pl.adECPM.list;
    const auto current = static_cast<std::size_t>(pl.adECPM.idxCurrEcpm);
    if (current < list.size() && list[current].isLoaded) return &list[current];
    for (const AdECPMItem& item : list)
        if (item.isLoaded) return &item;
    return nullptr;
}

} // namespace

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

void AdsSimulatedNetwork::InitAds() {
    SinglePlacement(dicPLBanner, PLBnDefault, bannerId);
    SinglePlacement(dicPLFull, PLFullDefault, fullId);
    SinglePlacement(dicPLGift, PLGiftDefault, giftId);
    markReady();
}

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
    if (pl->isLoading || pl->isloaded || showing) return;
    pl->cbLoad = std::move(cb);
    pl->countLoad = 0;
    pl->adECPM.idxCurrEcpm = 0;
    pl->setSetPlacementLoad(caller);
    attempt(dic, *pl, format);
}

template <typename T>
void AdsSimulatedNetwork::attempt(PlacementDic<T>& dic, T& pl, const char* format) {
    AdECPMs& waterfall = pl.adECPM;
    auto fail = [&pl]() {
        pl.isLoading = false;
        AdCallBack cb = std::exchange(pl.cbLoad, nullptr);
        if (cb) cb(AD_State::AD_LOAD_FAIL);
    };
    if (waterfall.list.empty()) {
        SdkUtil::logd("travok: ads " + networkName + " " + pl.placement + " has no ad-unit id");
        fail();
        return;
    }
    if (waterfall.idxCurrEcpm < 0 || static_cast<std::size_t>(waterfall.idxCurrEcpm) >= waterfall.list.size())
        waterfall.idxCurrEcpm = 0;
    pl.isAdHigh = waterfall.idxHighPriority >= waterfall.idxCurrEcpm;
    if (pl.countLoad >= toTryLoad) {
        fail();
        return;
    }
    pl.isLoading = true;
    pl.isloaded = false;
    AdECPMItem& item = waterfall.list[static_cast<std::size_t>(waterfall.idxCurrEcpm)];
    item.isLoading = true;
    const std::string unit = item.adsId;
    AdsHelper::onAdLoad(pl.loadPl(), reportFormat(format), unit, mediation);
    std::weak_ptr<T> weak = dic.share(&pl);
    engine::Ref<AdsSimulatedNetwork> self(this);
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

template <typename T>
void AdsSimulatedNetwork::onLoadAnswer(PlacementDic<T>& dic, const std::shared_ptr<T>& pl, const std::string& unit,
                                       const SimulatedAdNetwork::LoadAnswer& answer, const char* format) {
    AdsHelper::onAdLoadResult(pl->loadPl(), reportFormat(format), unit, mediation, answer.filled ? networkName : "",
                              answer.filled);
    if (answer.filled) {
        pl->setStateAd4Id(unit, false, true, networkName, answer.paidValue);
        pl->countLoad = 0;
        pl->isLoading = false;
        pl->isloaded = true;
        if constexpr (std::is_same_v<T, AdPlacementNative>) pl->hasLoaded = true;
        AdCallBack cb = std::exchange(pl->cbLoad, nullptr);
        if (cb) cb(AD_State::AD_LOAD_OK);
        return;
    }
    pl->setStateAd4Id(unit, false, false, networkName);
    AdECPMs& waterfall = pl->adECPM;
    ++waterfall.idxCurrEcpm;
    if (static_cast<std::size_t>(waterfall.idxCurrEcpm) < waterfall.list.size()) {
        attempt(dic, *pl, format);
        return;
    }
    // The whole waterfall failed: one more pass counted, after a pause.
    waterfall.idxCurrEcpm = 0;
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

void AdsSimulatedNetwork::tryLoadBanner(AdPlacementBanner& adpl) { attempt(dicPLBanner, adpl, kFormatBanner); }

void AdsSimulatedNetwork::loadBanner(const std::string& placement, AdCallBack cb) {
    startLoad(dicPLBanner, getPlBanner(placement, 0), placement, std::move(cb), kFormatBanner);
}

bool AdsSimulatedNetwork::showBanner(const std::string& placement, int pos, int width, int maxH, AdCallBack cb,
                                     float dxCenter, bool highP) {
    AdPlacementBanner* pl = getPlBanner(placement, 0);
    if (!pl) return false;
    pl->isShow = true;
    pl->posBanner = pos;
    bnWidth = width;
    const AdECPMItem* item = pl->isloaded ? LoadedItem(*pl) : nullptr;
    if (!item) {
        // Shown as soon as it loads, unless it was hidden meanwhile.
        engine::Ref<AdsSimulatedNetwork> self(this);
        loadBanner(placement, [self, placement, pos, width, maxH, cb, dxCenter, highP](AD_State state) {
            if (!self || state != AD_State::AD_LOAD_OK) {
                if (cb) cb(state);
                return;
            }
            AdPlacementBanner* loaded = self->getPlBanner(placement, 0);
            if (loaded && loaded->isShow) self->showBanner(placement, pos, width, maxH, cb, dxCenter, highP);
        });
        return false;
    }
    std::weak_ptr<AdPlacementBanner> weak = dicPLBanner.share(pl);
    engine::Ref<AdsSimulatedNetwork> self(this);
    const bool asked = net().Show(kFormatBanner, item->adsId, [self, weak, cb](const auto& events) {
        for (const SimulatedAdNetwork::ShowAnswer& event : events) {
            if (event.event != SimulatedAdNetwork::ShowEvent::Shown &&
                event.event != SimulatedAdNetwork::ShowEvent::Failed)
                continue;
            PostToMain(
                [self, weak, cb, event]() {
                    std::shared_ptr<AdPlacementBanner> banner = weak.lock();
                    if (!self || !banner) return;
                    const bool shown = event.event == SimulatedAdNetwork::ShowEvent::Shown;
                    banner->isRealShow = shown && banner->isShow;
                    if (cb) cb(shown ? AD_State::AD_SHOW : AD_State::AD_SHOW_FAIL);
                },
                event.delaySeconds);
        }
    });
    if (!asked) pl->isloaded = false;
    return asked;
}

void AdsSimulatedNetwork::hideBanner() {
    for (const auto& [name, banner] : dicPLBanner) {
        banner->isShow = false;
        banner->isRealShow = false;
    }
}

void AdsSimulatedNetwork::destroyBanner() {
    for (const auto& [name, banner] : dicPLBanner) {
        banner->isShow = false;
        banner->isRealShow = false;
        banner->isloaded = false;
        for (AdECPMItem& item : banner->adECPM.list) item.isLoaded = false;
    }
}

// ---- Interstitials and rewarded ads ----

void AdsSimulatedNetwork::tryLoadFull(AdPlacementFull& adpl) { attempt(dicPLFull, adpl, kFormatFull); }

void AdsSimulatedNetwork::loadFull(const std::string& placement, AdCallBack cb) {
    startLoad(dicPLFull, getPlFull(placement, false), placement, std::move(cb), kFormatFull);
}

bool AdsSimulatedNetwork::showFull(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) {
    AdPlacementFull* pl = getPlFull(placement, true);
    const bool started = showFullScreen(dicPLFull, pl, placement, timeDelay, std::move(cb), false);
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
    if (!pl || loadedAnswer(pl) == 0 || pl->getShowing()) return false;
    pl->cbShow = std::move(cb);
    pl->countLoad = 0;
    pl->setSetPlacementShow(caller);
    if (timeDelay > 0.0f) {
        pl->setShowing(true);
        std::weak_ptr<AdPlacementFull> weak = dic.share(pl);
        engine::Ref<AdsSimulatedNetwork> self(this);
        PostToMain(
            [self, weak, isGift, &dic]() {
                std::shared_ptr<AdPlacementFull> placement = weak.lock();
                if (!self || !placement) return;
                if (self->askShow(dic, *placement, isGift)) return;
                placement->setShowing(false);
                AdCallBack shown = std::exchange(placement->cbShow, nullptr);
                if (shown) shown(AD_State::AD_SHOW_FAIL);
            },
            timeDelay);
        return true;
    }
    const bool asked = askShow(dic, *pl, isGift);
    pl->setShowing(asked);
    return asked;
}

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
    switch (answer.event) {
    case SimulatedAdNetwork::ShowEvent::Shown:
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

void AdsSimulatedNetwork::endShow(AdPlacementFull& pl, const std::string& unit, bool isGift, bool failed) {
    AdsHelper::onAdShowEnd(pl.showPl(), reportFormat(isGift ? kFormatGift : kFormatFull), mediation, networkName, unit,
                           !failed, failed ? "the network could not show the ad" : "");
    AdCallBack cb = std::exchange(pl.cbShow, nullptr);
    pl.isloaded = false;
    pl.isAdHigh = false;
    pl.setStateAd4Id(unit, false, false, networkName);
    pl.setShowing(false);
    const bool rewarded = isRewardCom;
    isRewardCom = false;
    if (cb) {
        if (isGift) cb(rewarded && !failed ? AD_State::AD_REWARD_OK : AD_State::AD_REWARD_FAIL);
        cb(failed ? AD_State::AD_SHOW_FAIL : AD_State::AD_CLOSE);
    }
    if (isGift)
        onGiftClose(pl.placement);
    else
        onFullClose(pl.placement);
}

} // namespace zentrik::sdk
