/*
 * Slides four groups of rects from off screen to their home positions. ActiveAnim stops the
 * running slides and starts new ones through SlideX and SlideY, which take their targets from
 * Home. All tweens carry the component as id, so one Kill ends them together.
 */
#include "ui/AnimUI.h"

#include "engine/tween/DOTween.h"
#include "engine/tween/UiShortcuts.h"

void AnimUI::OnEnable() {
    if (isActiveOnEnable) ActiveAnim(time);
}

void AnimUI::OnDestroy() { engine::DOTween::Kill(this); }

// Remembers a rect's position the first time it is asked for. If a slide towards x = 40 is
// restarted while the rect is at -300, the home is still 40 and not the halfway position.
glm::vec2 AnimUI::Home(engine::RectTransform* rect) {
    auto it = homes_.find(rect);
    // An entry left by a rect destroyed mid-slide names another rect now.
    if (it == homes_.end() || !it->second.rect)
        it = homes_.insert_or_assign(rect, HomePosition{rect, rect->anchoredPosition()}).first;
    return it->second.position;
}

void AnimUI::SlideX(engine::RectTransform* rect, float fromX, float duration) {
    // The home must be read before the jump below moves the rect, or the off-screen position would
    // be remembered instead.
    const float homeX = Home(rect).x;
    engine::Ref<engine::RectTransform> target(rect);
    engine::Ref<AnimUI> self(this);
    // The tween of zero duration puts the rect at fromX, and its completion starts the visible
    // slide. Both stages carry the id, so Kill works in either.
    engine::DOAnchorPosX(rect, fromX, 0.0f).SetId(this).OnComplete([self, target, homeX, duration] {
        if (!self || !target) return;
        // The raw address serves as the key for Arrived, matching the keys used in homes_.
        const engine::RectTransform* key = target.get();
        engine::DOAnchorPosX(target.get(), homeX, duration).SetId(self.get()).OnComplete([self, key] {
            if (self) self->Arrived(key);
        });
    });
}

void AnimUI::SlideY(engine::RectTransform* rect, float fromY, float duration) {
    const float homeY = Home(rect).y;
    engine::Ref<engine::RectTransform> target(rect);
    engine::Ref<AnimUI> self(this);
    engine::DOAnchorPosY(rect, fromY, 0.0f).SetId(this).OnComplete([self, target, homeY, duration] {
        if (!self || !target) return;
        const engine::RectTransform* key = target.get();
        engine::DOAnchorPosY(target.get(), homeY, duration).SetId(self.get()).OnComplete([self, key] {
            if (self) self->Arrived(key);
        });
    });
}

void AnimUI::ActiveAnim(float duration) {
    // The slides still running give way to the new ones, which take the
    // groups back to the homes remembered when those began.
    engine::DOTween::Kill(this);
    // The sign picks the side: negative starts left or below, positive right or above. Empty
    // references are skipped.
    for (const auto& rect : leftRectTransforms)
        if (rect) SlideX(rect.get(), -kOffScreen, duration);
    for (const auto& rect : rightRectTransforms)
        if (rect) SlideX(rect.get(), kOffScreen, duration);
    for (const auto& rect : bottomTransforms)
        if (rect) SlideY(rect.get(), -kOffScreen, duration);
    for (const auto& rect : topTransforms)
        if (rect) SlideY(rect.get(), kOffScreen, duration);
}
