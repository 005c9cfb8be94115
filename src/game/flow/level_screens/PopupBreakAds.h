#pragma once
// The ad-break card: it tells the player an ad is coming while the ad
// wrapper starts an interstitial, and hides itself once its clip has played
// (its length less a twentieth of a second). It takes no touches, so the
// screen below is usable as soon as the ad has closed.
//
// Main thread only.

#include <functional>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/Prefab.h"
#include "ui/PopupUI.h"

class PopupBreakAds : public PopupUI {
    COMPONENT(, PopupBreakAds)
public:
    // How much earlier than its clip's end the card hides.
    static constexpr float kHideBeforeClipEnd = 0.05f;

    engine::AnimationClip clip;
    // Kept with the template; the card's time comes from its clip.
    float duration = 1.0f;

    void Show(std::function<void()> onClose) override;

    // Shows the card over the game when the game's interface has it loaded;
    // false when it has not.
    static bool ShowBreak();

    static engine::Prefab Template();
    static void RegisterTemplate();

protected:
    void OnDisable() override;
};
