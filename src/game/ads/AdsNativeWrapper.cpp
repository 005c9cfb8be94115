/*
 * Carries a native-ad view from its first request to its removal. Start leads through startShow to
 * getAd, which puts up a promoted game while no network ad has loaded and also asks the facade for
 * a network ad. Both outcomes, onNetworkResult and pushPromoGame, record what is shown and since
 * when, then end in showAds, the one place that can turn the binder on. Update and a later
 * OnEnable compare that time with the refresh periods to begin another round. The layer lists are
 * static and shared by the views, so a view joins on enable and must leave on disable for the
 * click order to hold.
 */
#include "ads/AdsNativeWrapper.h"

#include <algorithm>
#include <string>
#include <utility>

#include "ads/AdPlacementNative.h"
#include "ads/AdsBase.h"
#include "ads/AdsHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "level_data/cache/ImageLoader.h"
#include "plugin_bridge/AdsProcessCB.h"
#include "sdk/SDKManager.h"
#include "sdk/SdkUtil.h"

namespace zentrik::sdk {

std::string AdsNativeWrapper::placementName() const { return std::string(engine::EnumName(placement)); }

// Refuses only on a rule whose flagShow is 0. Without a facade or without a rule for the placement
// the view may show.
bool AdsNativeWrapper::ruleRefuses() const {
    AdsHelper* ads = AdsHelper::Instance.get();
    if (!ads) return false;
    const AdCfPlacement* rule = ads->getCfAdsPlacement(placementName(), defaultShow);
    return rule && rule->flagShow == 0;
}

// Without the callback queue the step runs at once and the delay is ignored, so callers must be
// ready for it to happen before this returns.
void AdsNativeWrapper::later(float seconds, void (AdsNativeWrapper::*step)()) {
    engine::Ref<AdsNativeWrapper> self(this);
    auto run = [self, step] {
        AdsNativeWrapper* view = self.get();
        if (view && !view->isDestroyed) (view->*step)();
    };
    if (AdsProcessCB::Exists())
        AdsProcessCB::Instance().Enqueue(std::move(run), seconds);
    else
        run();
}

void AdsNativeWrapper::Awake() {
    if (AdsNativeObject* binder = adNativeObject.get()) binder->initAd();
}

void AdsNativeWrapper::OnEnable() {
    isDestroyed = false;
    checkAddLayer();
    // Settings below the floor are raised: a timeRefresh of 5 becomes 20.
    timeRefresh = std::max(timeRefresh, kLeastRefresh);
    timeRefreshWhenEnable = std::max(timeRefreshWhenEnable, kLeastRefreshWhenEnable);
    // isStart stays false until Start or startShow has run, so an enable before that joins the
    // layer but requests nothing.
    if (isStart) {
        const std::int64_t now = SdkUtil::CurrentTimeMilis();
        if (isLoaed_) {
            // At the default of 60, an ad loaded 59,999 ms ago is kept and one loaded 60,000 ms
            // ago is replaced.
            if (now - tLoadAd >= static_cast<std::int64_t>(timeRefreshWhenEnable) * 1000) {
                // Stamped before the request, not on its answer, so the age check in Update does
                // not ask again while this one is under way.
                tLoadAd = now;
                getAd();
            }
        } else {
            getAd();
        }
    }
    showAds();
}

void AdsNativeWrapper::Start() {
    tCount4CheckRefresh = 0.0f;
    isLoading = false;
    isLoaed_ = false;
    isDestroyed = false;
    if (AdsHelper* ads = AdsHelper::Instance.get()) {
        adManager = ads->adsAdmob;
        isStart = true;
        startShow();
    } else {
        later(kWaitForFacadeSeconds, &AdsNativeWrapper::startShow);
    }
}

void AdsNativeWrapper::startShow() {
    // False here only when Start found no facade; the facade is then looked up once more after the
    // wait.
    if (!isStart) {
        isStart = true;
        // Still without a facade, the view shows the promoted game alone.
        if (AdsHelper* ads = AdsHelper::Instance.get()) adManager = ads->adsAdmob;
    }
    if (timeDelayShow < 1)
        getAd();
    else
        later(static_cast<float>(timeDelayShow), &AdsNativeWrapper::getAd);
}

void AdsNativeWrapper::getAd() {
    AdsNativeObject* binder = adNativeObject.get();
    if (ruleRefuses()) {
        if (binder) binder->gameObject()->SetActive(false);
        return;
    }
    // Once a network ad has loaded, a refresh leaves the promo path alone and the current ad stays
    // up until the next one arrives.
    if (!isLoaed_) {
        if (!promoGame_) {
            getPromo();
            // Set after getPromo, because loadAndShowPromo writes 0 on its way. The 1 marks a
            // promo racing the network request: onNetworkResult turns it into -1, and
            // pushPromoGame then drops a picture that comes too late.
            statusAllowPushMoromo_ = 1;
        } else if (!isPromoShown_) {
            loadAndShowPromo();
            statusAllowPushMoromo_ = 1;
        }
    }
    AdsHelper* ads = AdsHelper::Instance.get();
    if (!ads || !binder) return;
    engine::Ref<AdsNativeWrapper> self(this);
    ads->showNative(
        placementName(), binder, isLoaed_, stillShowWhenRmAd,
        [self](AD_State state) {
            if (AdsNativeWrapper* view = self.get(); view && !view->isDestroyed) view->onNetworkResult(state);
        },
        defaultShow);
}

// A failure brings a promo only while no network ad has loaded; after that the earlier ad stays
// up. States other than these two change nothing.
void AdsNativeWrapper::onNetworkResult(AD_State state) {
    if (state == AD_State::AD_LOAD_OK) {
        if (statusAllowPushMoromo_ == 1) statusAllowPushMoromo_ = -1;
        isPromoShown_ = false;
        currTypeAd_ = kShowsNetwork;
        isLoaed_ = true;
        // The ad's age counts from its arrival, replacing the time stamped when it was requested.
        tLoadAd = SdkUtil::CurrentTimeMilis();
        if (AdsNativeObject* binder = adNativeObject.get()) binder->switchAdType(AdsNativeObject::kTypeNetwork);
        showAds();
    } else if (state == AD_State::AD_LOAD_FAIL && !isLoaed_) {
        getPromo();
    }
}

void AdsNativeWrapper::getPromo() {
    if (ruleRefuses()) {
        if (AdsNativeObject* binder = adNativeObject.get()) binder->gameObject()->SetActive(false);
        return;
    }
    FIRhelper* fir = FIRhelper::Instance.get();
    // The choice is replaced even when there is no new one; promoGame_ is then empty and
    // loadAndShowPromo ends without asking for a picture.
    promoGame_ = fir ? fir->getGame4Native(AdOrientation) : std::nullopt;
    loadAndShowPromo();
}

void AdsNativeWrapper::loadAndShowPromo() {
    if (AdsHelper::isRemoveAds(0) && !stillShowWhenRmAd) {
        gameObject()->SetActive(false);
        return;
    }
    if (!promoGame_) return;
    // Also lifts a -1 left by an earlier network ad, which would otherwise make pushPromoGame drop
    // this picture.
    statusAllowPushMoromo_ = 0;
    const bool horizontal = AdOrientation == MyAdNativeOrient::Horizontal;
    const std::string& address = horizontal ? promoGame_->imgH : promoGame_->imgV;
    if (address.empty()) return;
    engine::Ref<AdsNativeWrapper> self(this);
    // If picture 3 is still loading when another is asked for, the count becomes 4, and the
    // arrival of 3 fails the comparison and is dropped.
    const std::uint64_t serial = ++promoSerial_;
    ImageLoader::loadImageTexture(address, horizontal ? kHorizontalWidth : kVerticalWidth,
                                  horizontal ? kHorizontalHeight : kVerticalHeight,
                                  [self, serial](std::shared_ptr<engine::Texture2D> content) {
                                      AdsNativeWrapper* view = self.get();
                                      if (!view || view->isDestroyed || view->promoSerial_ != serial || !content) {
                                          engine::Log::Info("travok: native a promo picture came after its view");
                                          return;
                                      }
                                      AdsNativeObject* binder = view->adNativeObject.get();
                                      // The icon is downloaded only when the binder has an active
                                      // icon slot; otherwise the content picture goes up alone.
                                      if (binder && binder->isActiveIcon())
                                          view->downicGame(std::move(content));
                                      else
                                          view->pushPromoGame(nullptr, std::move(content));
                                  });
}

void AdsNativeWrapper::downicGame(std::shared_ptr<engine::Texture2D> content) {
    // The content picture waits in the member while the icon loads. The serial is read and not
    // raised here, so both pictures belong to the same request.
    ttTmpContent = std::move(content);
    const std::string icon = promoGame_ ? promoGame_->getImg(0) : std::string();
    if (icon.empty()) {
        pushPromoGame(nullptr, std::move(ttTmpContent));
        return;
    }
    engine::Ref<AdsNativeWrapper> self(this);
    const std::uint64_t serial = promoSerial_;
    ImageLoader::loadImageTexture(icon, kIconSize, kIconSize, [self, serial](std::shared_ptr<engine::Texture2D> iconTexture) {
        AdsNativeWrapper* view = self.get();
        if (!view || view->isDestroyed || view->promoSerial_ != serial) return;
        // One picture is enough: a failed icon still lets the held content through with a null
        // icon.
        if (!iconTexture && !view->ttTmpContent) return;
        std::shared_ptr<engine::Texture2D> held = std::move(view->ttTmpContent);
        view->ttTmpContent.reset();
        view->pushPromoGame(std::move(iconTexture), std::move(held));
    });
}

void AdsNativeWrapper::pushPromoGame(std::shared_ptr<engine::Texture2D> icon, std::shared_ptr<engine::Texture2D> content) {
    // -1 means a network ad won the race, so the promo must not cover it.
    if (isDestroyed || statusAllowPushMoromo_ == -1) return;
    tLoadAd = SdkUtil::CurrentTimeMilis();
    isPromoShown_ = true;
    currTypeAd_ = kShowsPromo;
    if (AdsNativeObject* binder = adNativeObject.get()) {
        binder->pushPromoToNative(promoGame_, std::move(icon), std::move(content));
        binder->switchAdType(AdsNativeObject::kTypePromo);
    }
    showAds();
}

// Hides at two levels: bought-out ads turn off the whole view, while a refusing rule turns off
// only the binder and leaves the view running. Otherwise the binder shows once either kind of ad
// is there.
void AdsNativeWrapper::showAds() {
    if (AdsHelper::isRemoveAds(0) && !stillShowWhenRmAd) {
        gameObject()->SetActive(false);
        return;
    }
    AdsNativeObject* binder = adNativeObject.get();
    if (!binder) return;
    if (AdsHelper::Instance && ruleRefuses()) {
        binder->gameObject()->SetActive(false);
        return;
    }
    binder->gameObject()->SetActive(isLoaed_ || isPromoShown_);
}

void AdsNativeWrapper::Update() {
    if (!isLoaed_ && !isPromoShown_) return;
    // Scaling the unscaled delta by timeScale stops the counter while the game is frozen at 0. The
    // ad's age comes from the millisecond clock instead, so after a long freeze a refresh can
    // follow within about a second of play.
    tCount4CheckRefresh += engine::Time::unscaledDeltaTime() * engine::Time::timeScale();
    if (tCount4CheckRefresh < kRefreshCheckSeconds) return;
    tCount4CheckRefresh = 0.0f;
    const std::int64_t now = SdkUtil::CurrentTimeMilis();
    if (now - tLoadAd < static_cast<std::int64_t>(timeRefresh) * 1000) return;
    // Starting from -1 makes the next check wait two seconds of game time instead of one.
    tCount4CheckRefresh = -1.0f;
    tLoadAd = now;
    // A shown promo is followed by another promoted game; this branch sends no network request.
    if (isLoaed_)
        getAd();
    else
        getPromo();
}

void AdsNativeWrapper::OnDisable() { checkRemoveLayer(false); }

void AdsNativeWrapper::OnDestroy() {
    // Set first, so queued steps and picture callbacks that still reach this view turn back.
    isDestroyed = true;
    if (AdsHelper* ads = AdsHelper::Instance.get()) ads->freeNative(adNativeObject.get());
    checkRemoveLayer(true);
    ttTmpContent.reset();
}

void AdsNativeWrapper::loadAd() {
    AdsBase* admob = adManager.get();
    if (!admob) return;
    if (AdPlacementNative* waterfall = admob->getPlNt(placementName()))
        if (SDKManager* sdk = SDKManager::Instance.get()) waterfall->setSetPlacementLoad(sdk->currPlacement);
}

// ---- Layers ----

void AdsNativeWrapper::checkAddLayer() {
    engine::Ref<AdsNativeWrapper> self(this);
    std::shared_ptr<LayerNativeOb> layer;
    // A view numbered below 1, as by default, gets a layer of its own on top. A numbered view
    // joins its existing layer at that layer's present depth: if 2 is opened, then an unnumbered
    // one, another view with 2 lands under the unnumbered one and takes no clicks.
    if (layerObject < 1) {
        layer = std::make_shared<LayerNativeOb>();
        listLayerNative.push_back(layer);
    } else if (auto found = dicLayerNative.find(layerObject); found != dicLayerNative.end()) {
        layer = found->second;
    } else {
        layer = std::make_shared<LayerNativeOb>();
        dicLayerNative[layerObject] = layer;
        listLayerNative.push_back(layer);
    }
    layer->listNativeOb.push_back(self);
    applyLayerClicks();
}

// isDestroy only reaches the log. A second call, from OnDestroy after OnDisable, finds the view
// already gone from its layer.
void AdsNativeWrapper::checkRemoveLayer(bool isDestroy) {
    engine::Log::Debug("travok: native leaves its layer destroy=" + std::string(isDestroy ? "1" : "0"));
    auto leave = [this](LayerNativeOb& layer) {
        const auto before = layer.listNativeOb.size();
        // Removes every entry of this view and also references whose view no longer exists, so
        // these cannot keep an empty layer on top.
        std::erase_if(layer.listNativeOb,
                      [this](const engine::Ref<AdsNativeWrapper>& view) { return !view || view.get() == this; });
        return layer.listNativeOb.size() != before;
    };
    auto drop = [](const std::shared_ptr<LayerNativeOb>& layer) {
        std::erase(listLayerNative, layer);
    };
    if (layerObject > 0) {
        if (auto found = dicLayerNative.find(layerObject); found != dicLayerNative.end()) {
            // Holds its own reference, because erasing the map entry ends found->second while drop
            // still needs the pointer to compare.
            std::shared_ptr<LayerNativeOb> layer = found->second;
            leave(*layer);
            if (layer->listNativeOb.empty()) {
                dicLayerNative.erase(found);
                drop(layer);
            }
        }
    } else {
        for (auto it = listLayerNative.rbegin(); it != listLayerNative.rend(); ++it) {
            // A copy again, since drop erases from the vector being walked; the break right after
            // it keeps the invalidated iterator from being used.
            std::shared_ptr<LayerNativeOb> layer = *it;
            if (!leave(*layer)) continue;
            if (layer->listNativeOb.empty()) drop(layer);
            break;
        }
    }
    applyLayerClicks();
}

// Recomputes every binder rather than only the changed layer, because adding or dropping a layer
// also changes which one is last. With three layers, only the views at index 2 take clicks.
void AdsNativeWrapper::applyLayerClicks() {
    for (std::size_t i = 0; i < listLayerNative.size(); ++i) {
        const bool top = i + 1 == listLayerNative.size();
        for (const engine::Ref<AdsNativeWrapper>& view : listLayerNative[i]->listNativeOb)
            if (AdsNativeWrapper* each = view.get())
                if (AdsNativeObject* binder = each->adNativeObject.get()) binder->setEnableClick(top);
    }
}

} // namespace zentrik::sdk
