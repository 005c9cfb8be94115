/*
 * Runs one showing of the popup. Enabling it hides the close button, schedules its return and
 * reports the show; a tap on either button deactivates the object. The end is reported from the
 * disable and destroy hooks, so initAds has to hand over the callback before the popup is enabled,
 * or kShown goes unheard.
 */
#include "ads/PopupMyOpenAds.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "level_data/cache/ImageLoader.h"
#include "sdk/GameHelper.h"

void PopupMyOpenAds::Awake() {
    if (btClose) btClose->onClick.AddListener([this] { onClickClose(); });
    if (imgContent) {
        if (auto* tap = imgContent->gameObject()->GetComponent<engine::Button>())
            tap->onClick.AddListener([this] { onclickAds(); });
    }
}

void PopupMyOpenAds::initAds(const zentrik::sdk::MyOpenAdsOb& ad, std::function<void(int)> cbShow) {
    myads = ad;
    _cbShow = std::move(cbShow);
    if (myads.texture && imgContent) imgContent->set_sprite(zentrik::sdk::ImageLoader::CreateSprite(myads.texture));
}

void PopupMyOpenAds::OnEnable() {
    if (btClose) btClose->gameObject()->SetActive(false);
    engine::Ref<engine::Button> button = btClose;
    // The id is kept for Gone to cancel: a popup hidden after 1 s and shown again at 2 s would
    // otherwise get its close button at 3 s, from the first showing's timer.
    closeOn_ = engine::Engine::Current().DelayedCall(
        kCloseButtonDelay,
        [button] {
            if (engine::Button* b = button.get()) b->gameObject()->SetActive(true);
        },
        false, engine::Ref<engine::Object>(this));
    if (_cbShow) _cbShow(kShown);
}

void PopupMyOpenAds::Gone() {
    engine::Engine::Current().CancelDelayedCall(closeOn_);
    if (!_cbShow) return;
    // Taken out of the member before the call, so an OnDestroy that follows OnDisable finds no
    // callback and kGone is not repeated.
    auto cb = std::move(_cbShow);
    _cbShow = nullptr;
    cb(kGone);
}

void PopupMyOpenAds::OnDisable() { Gone(); }

void PopupMyOpenAds::OnDestroy() { Gone(); }

void PopupMyOpenAds::onclickAds() {
    gameObject()->SetActive(false);
    zentrik::sdk::GameHelper* device = zentrik::sdk::GameHelper::Instance.get();
    if (!device || myads.gameId.empty()) return;
    if (myads.gameId.starts_with("http"))
        device->gotoLink(myads.gameId);
    else
        device->gotoStore(myads.gameId);
}

void PopupMyOpenAds::onClickClose() { gameObject()->SetActive(false); }
