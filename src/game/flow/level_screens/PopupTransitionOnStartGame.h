#pragma once
// The start-of-game cover: a disc opens over the screen with the cover
// inside it, the cover's animation plays, the load runs under it, and a
// second disc opens the cover away again; then the popup hides and the
// completion runs.
//
// Main thread only.

#include <functional>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "ui/PopupUI.h"

class PopupTransitionOnStartGame : public PopupUI {
    COMPONENT(, PopupTransitionOnStartGame)
public:
    // Where the cover shows against the opening disc.
    enum class SpriteMaskInteraction { VisibleInsideMask, VisibleOutsideMask };

    static constexpr float kStartDelay = 0.5f;
    // Scale of the disc once it has opened past every corner of the screen.
    static constexpr float kMaskOpenScale = 6000.0f;
    static constexpr float kCoverInSeconds = 1.0f;
    static constexpr float kAnimShowAt = 0.4f;
    static constexpr float kLoadAt = 0.6f;
    static constexpr float kRevealAt = 2.0f;
    static constexpr float kRevealSeconds = 0.5f;
    static constexpr float kAnimHideAt = 2.2f;
    // The disc's drawn width at scale 1, in canvas units.
    static constexpr float kMaskBaseSize = 1.0f;
    // The cover's width once it covers the whole canvas (its diagonal).
    static constexpr float kCoverFullSize = 2210.0f;

    engine::Ref<engine::GameObject> objAnim;
    engine::Ref<engine::GameObject> objMask;
    // The cover.
    engine::Ref<engine::Image> spriteRenderer;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::VisibleInsideMask;

    void Initialize(UIManager* manager) override;
    // After a short wait covers the screen, runs onLoad under the cover,
    // uncovers it, hides and runs onComplete.
    void Transition(std::function<void()> onLoad, std::function<void()> onComplete);
    // Stops the transition's tweens, then hides.
    void Hide() override;

    static engine::Prefab Template();
    static void RegisterTemplate();

protected:
    // Draws the cover against the disc's current size.
    void LateUpdate() override;

private:
    void SetMaskScale(float scale);
};
