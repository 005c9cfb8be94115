/*
 * Keeps countStar and the lit star images in step by sending both the star taps and the reset at
 * each enabling through onclickStar. Rating then acts on that count, while closing just hides the
 * popup.
 */
#include "ads/PopupRateCtl.h"

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "sdk/FIRhelper.h"
#include "sdk/GameHelper.h"
#include "sdk/SDKManager.h"

void PopupRateCtl::Awake() {
    // Each listener holds its own copy of i, so the button at index 2 lights three stars.
    for (int i = 0; i < kStarCount; ++i)
        if (engine::Button* star = starButtons[static_cast<std::size_t>(i)].get())
            star->onClick.AddListener([this, i] { onclickStar(i + 1); });
    if (Rate) Rate->onClick.AddListener([this] { onClickRate(); });
    if (Close) Close->onClick.AddListener([this] { onClose(); });
}

void PopupRateCtl::OnEnable() { onclickStar(0); }

void PopupRateCtl::onclickStar(int count) {
    countStar = count;
    for (int i = 0; i < kStarCount; ++i)
        if (engine::GameObject* star = stars[static_cast<std::size_t>(i)].get()) star->SetActive(i < count);
}

void PopupRateCtl::onClickRate() {
    // With no star lit no event is logged, yet the flag below is still set and the popup closes.
    if (countStar >= 1) zentrik::sdk::FIRhelper::logEvent("game_rate_" + std::to_string(countStar));
    if (countStar > kReviewAbove)
        if (zentrik::sdk::GameHelper* device = zentrik::sdk::GameHelper::Instance.get()) device->rate();
    engine::PlayerPrefs::SetInt(zentrik::sdk::SDKManager::kKeyIsShowRate, 1);
    gameObject()->SetActive(false);
}

void PopupRateCtl::onClose() { gameObject()->SetActive(false); }
