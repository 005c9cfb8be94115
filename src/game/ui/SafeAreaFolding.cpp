#include "ui/SafeAreaFolding.h"

#include <cmath>

#include "ad_networks/SimulatedBannerStrip.h"
#include "ads/AdsHelper.h"
#include "ads/AdsHelperWrapper.h"
#include "core/Observer.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/tween/DOVirtual.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "sdk/SdkUtil.h"
#include "ui/CanvasPropertyOverrider.h"

namespace {

// A change of the banner's room below this (canvas units) is no change.
constexpr float kBannerRoomEpsilon = 0.5f;

} // namespace

bool SafeAreaFolding::IsFoldingScreen() {
    const int height = engine::Screen::height();
    if (height <= 0) return false;
    return static_cast<float>(engine::Screen::width()) / static_cast<float>(height) >= kFoldingRatio;
}

glm::vec2 SafeAreaFolding::CanvasBoxSize() const {
    engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
    engine::RectTransform* rect = canvas ? canvas->rectTransform() : nullptr;
    return rect ? rect->rect().size() : glm::vec2(0.0f);
}

glm::vec2 SafeAreaFolding::GetScreenSize() {
    Initialized();
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    return rect ? rect->rect().size() : glm::vec2(0.0f);
}

void SafeAreaFolding::Initialized() {
    if (canvasSize.x == 0.0f) canvasSize = CanvasBoxSize();
}

void SafeAreaFolding::RegisterListener() {
    if (hasRegisterEvent) return;
    // The channel hands over its current value at once, before the flag is
    // set: that delivery is not a screen change and is passed over.
    sub = master::Observer::GetObservable(master::ObserverName::screen_resize)
              .Subscribe([this](const master::ObserverValue&) { OnScreenResize(); });
    hasRegisterEvent = true;
}

void SafeAreaFolding::RemoveListener() {
    if (!hasRegisterEvent) return;
    master::Observer::GetObservable(master::ObserverName::screen_resize).Unsubscribe(sub);
    sub = engine::kNoEventToken;
    hasRegisterEvent = false;
}

void SafeAreaFolding::Start() {
    Initialized();
    RegisterListener();
}

void SafeAreaFolding::OnDestroy() { RemoveListener(); }

void SafeAreaFolding::LateUpdate() { FitBannerRoom(); }

float SafeAreaFolding::BannerRoomPixels() {
    // No ad facade, no banner (and the strip is built with the facade).
    const zentrik::sdk::AdsHelper* ads = zentrik::sdk::AdsHelper::Instance.get();
    if (!ads) return 0.0f;
    if (!bannerStrip_) bannerStrip_ = engine::FindObjectOfType<zentrik::sdk::SimulatedBannerStrip>(true);
    const zentrik::sdk::SimulatedBannerStrip* strip = bannerStrip_.get();
    if (!strip) return 0.0f;
    const bool up = strip->UpAtBottom();
    if (up) bannerServed_ = true;
    // Once the network has served a banner, one asked for keeps its room
    // while it loads, so the screens do not move under the player's finger
    // when it comes up; until then only a banner on screen takes room.
    const bool asked = bannerServed_ && ads->isShowBanner() && !ads->bannerRefused();
    return up || asked ? strip->HeightOnScreen() : 0.0f;
}

void SafeAreaFolding::FitBannerRoom() {
    const engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
    const float scale = canvas && canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
    const float room = BannerRoomPixels() / scale;
    if (std::fabs(room - bannerRoom) < kBannerRoomEpsilon) return;
    bannerRoom = room;
    for (CanvasPropertyOverrider* box : gameObject()->GetComponentsInChildren<CanvasPropertyOverrider>(true))
        box->KeepAboveBanner(room);
    OnBannerRoomChanged.Raise();
}

void SafeAreaFolding::OnScreenResize() {
    if (!hasRegisterEvent) return;
    if (auto* scaler = gameObject()->GetComponentInParent<engine::CanvasScaler>()) {
        scaler->set_matchWidthOrHeight(zentrik::sdk::SdkUtil::isiPad() ? 1.0f : 0.0f);
    }
    canvasSize = CanvasBoxSize();
    if (zentrik::sdk::AdsHelper* ads = zentrik::sdk::AdsHelper::Instance.get()) ads->destroyBanner();
    engine::DOVirtual::DelayedCall(
        kBannerRefreshDelay, [] { AdsHelperWrapper::SetBannerShowState(true, kBannerRefreshPlace); }, true);
}
