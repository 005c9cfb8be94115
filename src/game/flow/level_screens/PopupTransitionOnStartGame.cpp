/*
 * Hides level loading behind a cover that grows from the centre, then fades it out over the loaded
 * level. Transition only animates the scale of objMask and switches maskInteraction; LateUpdate
 * turns those two values into the cover's size and alpha each frame. The loading callback runs in
 * the middle of the sequence and the completion callback after the popup has hidden.
 */
#include "flow/level_screens/PopupTransitionOnStartGame.h"

#include <algorithm>
#include <utility>

#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace ui = engine::ui;

// Starts from a closed disc, so the cover has no width until Transition begins to open it.
void PopupTransitionOnStartGame::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    SetMaskScale(0.0f);
    maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    if (engine::GameObject* anim = objAnim.get()) anim->SetActive(false);
}

// Only x and y are scaled, equally; LateUpdate reads x back as the size of the disc.
void PopupTransitionOnStartGame::SetMaskScale(float scale) {
    if (engine::GameObject* mask = objMask.get()) mask->transform()->set_localScale(glm::vec3(scale, scale, 1.0f));
}

void PopupTransitionOnStartGame::Transition(std::function<void()> onLoad, std::function<void()> onComplete) {
    engine::Ref<PopupTransitionOnStartGame> self(this);
    auto setScale = [self](float scale) {
        if (self) self->SetMaskScale(scale);
    };
    auto showAnim = [self](bool show) {
        if (self && self->objAnim) self->objAnim->SetActive(show);
    };
    // The delay carries the popup as its target and the sequence carries it as its id, so that
    // Kill(this) in Hide can find either one.
    engine::DOVirtual::DelayedCall(
        kStartDelay,
        [self, setScale, showAnim, onLoad = std::move(onLoad), onComplete = std::move(onComplete)]() mutable {
            if (!self) return;
            engine::Sequence sequence = engine::DOTween::Sequence();
            sequence.SetId(self.get());
            sequence.InsertCallback(0.0f, [self, setScale] {
                setScale(0.0f);
                if (self) self->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
            });
            sequence.Insert(0.0f, engine::DOVirtual::Float(0.0f, kMaskOpenScale, kCoverInSeconds, setScale)
                                      .SetEase(engine::Ease::InQuad));
            sequence.InsertCallback(kAnimShowAt, [showAnim] { showAnim(true); });
            // kLoadAt has to fall after the cover has finished growing and before kRevealAt, or
            // the player would see the level being loaded.
            sequence.InsertCallback(kLoadAt, [onLoad = std::move(onLoad)] {
                if (onLoad) onLoad();
            });
            // The scale drops to 0 in the same step as the mode changes. A disc of 0 in the
            // outside mode means a full-size cover with alpha 1, so the picture does not jump.
            sequence.InsertCallback(kRevealAt, [self, setScale] {
                setScale(0.0f);
                if (self) self->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
            });
            sequence.Insert(kRevealAt, engine::DOVirtual::Float(0.0f, kMaskOpenScale, kRevealSeconds, setScale)
                                           .SetEase(engine::Ease::InQuad));
            sequence.InsertCallback(kAnimHideAt, [showAnim] { showAnim(false); });
            // The popup is hidden first, so the completion callback runs with the transition
            // already out of the way.
            sequence.OnComplete([self, onComplete = std::move(onComplete)] {
                if (self) self->Hide();
                if (onComplete) onComplete();
            });
        })
        .SetTarget(this);
}

// Hiding in mid-transition also stops the steps still to come, so they cannot act on a hidden
// popup.
void PopupTransitionOnStartGame::Hide() {
    engine::DOTween::Kill(this);
    PopupUI::Hide();
}

void PopupTransitionOnStartGame::LateUpdate() {
    engine::Image* cover = spriteRenderer.get();
    engine::GameObject* mask = objMask.get();
    if (!cover || !mask) return;
    // Inside the disc the cover is as wide as the disc; outside it the
    // cover fades as the opening disc takes the screen.
    const float disc = std::min(mask->transform()->localScale().x * kMaskBaseSize, kCoverFullSize);
    engine::RectTransform* rect = engine::RectTransformOf(cover);
    if (!rect) return;
    glm::vec4 color = cover->color();
    // With the disc at a quarter of the full size, the inside mode gives an opaque cover a quarter
    // as wide, and the outside mode a full-size cover with alpha 0.75. Because the disc is capped
    // at the full size, alpha does not fall below 0.
    if (maskInteraction == SpriteMaskInteraction::VisibleInsideMask) {
        rect->set_sizeDelta({disc, disc});
        color.a = 1.0f;
    } else {
        rect->set_sizeDelta({kCoverFullSize, kCoverFullSize});
        color.a = 1.0f - disc / kCoverFullSize;
    }
    cover->set_color(color);
}

engine::Prefab PopupTransitionOnStartGame::Template() {
    return engine::Prefab{"PopupTransitionOnStartGame", [](engine::Transform* parent) {
                              ui::Node root(parent, "PopupTransitionOnStartGame");
                              root.Stretch();
                              auto* popup = root.go()->AddComponent<PopupTransitionOnStartGame>();
                              // This node has no picture of its own; it only carries the scale
                              // that the sequence animates.
                              ui::Node mask = ui::Node(root, "ObjMask").Rect({0.5f, 0.5f}, {kMaskBaseSize, kMaskBaseSize});
                              popup->objMask = mask.go();
                              // The size of 0 is a starting value that LateUpdate replaces.
                              ui::Node cover = ui::Node(root, "SpriteCover")
                                                   .Rect({0.5f, 0.5f}, {0.0f, 0.0f})
                                                   .Image("bg_transition", {0.15f, 0.35f, 0.6f, 1.0f});
                              popup->spriteRenderer = cover.image();
                              ui::Node anim = ui::Node(root, "ObjAnim").Rect({0.5f, 0.5f}, {600.0f, 200.0f}).Text("LOADING", 80);
                              anim.text()->set_raycastTarget(false);
                              popup->objAnim = anim.go();
                              return root.go();
                          }};
}

void PopupTransitionOnStartGame::RegisterTemplate() {
    if (!engine::Prefabs::Find(Template().name)) engine::Prefabs::Register(Template());
}
