/*
 * Builds the tweens of a flying coin and returns them for the caller to run or chain. Initialize
 * hides and shrinks the coin and sets its shadow apart, AnimAppear brings both into view, and
 * MoveTo flies the coin while the shadow closes the gap. Initialize has to come before a new
 * flight, since MoveTo leaves the shadow at zero offset.
 */
#include "economy/CoinFly.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

void CoinFly::Initialize() {
    SetAlpha(0.0f);
    transform()->set_localScale(glm::vec3(0.0f));
    if (spriteRendererShadow) spriteRendererShadow->transform()->set_localPosition(shadowOffset);
}

void CoinFly::SetAlpha(float alpha) {
    if (spriteRendererCoin) {
        glm::vec4 color = spriteRendererCoin->color();
        color.a = alpha;
        spriteRendererCoin->set_color(color);
    }
    if (spriteRendererShadow) spriteRendererShadow->set_color({0.0f, 0.0f, 0.0f, alpha});
}

// Without a sprite the sequence is empty but still valid, so callers can append or join it
// unchecked.
engine::Sequence CoinFly::FadeSprites(engine::Image* sprite, float alpha, float duration) {
    engine::Sequence sequence = engine::DOTween::Sequence().SetId(this);
    if (sprite) sequence.Append(engine::DOFade(sprite, alpha, duration).SetEase(engine::Ease::Linear));
    return sequence;
}

engine::Tween CoinFly::AnimAppear() {
    engine::Ref<CoinFly> self(this);
    engine::Sequence appear = engine::DOTween::Sequence().SetId(this);
    // The callback runs later, so it checks that the coin still exists.
    appear.Append(FadeSprites(spriteRendererCoin.get(), 1.0f, kAppearTime).OnStart([self] {
        if (self && self->animator) self->animator->Play(kAnimatorState);
    }));
    // Joined tweens start together with the coin's fade: the shadow is done after 0.25 s, the fade
    // and growth after 0.35 s.
    appear.Join(engine::DOScale(transform(), 1.0f, kAppearTime));
    appear.Join(FadeSprites(spriteRendererShadow.get(), kShadowAlpha, kShadowFadeTime));
    return appear;
}

engine::Tween CoinFly::MixShadow(float time) {
    // An empty wait of the same length keeps the timing equal for a coin without a shadow.
    if (!spriteRendererShadow) return engine::DOTween::Sequence().SetId(this).AppendInterval(time);
    return engine::DOLocalMove(spriteRendererShadow->transform(), glm::vec3(0.0f), time)
        .SetEase(engine::Ease::InOutQuart)
        .SetId(this);
}

engine::Tween CoinFly::MoveTo(const glm::vec3& destination, float time) {
    engine::Sequence flight = engine::DOTween::Sequence().SetId(this);
    flight.Append(ItemFlyBase::MoveTo(destination, time).SetEase(engine::Ease::InOutQuart));
    // Same duration and ease as the flight, so the shadow meets the coin just as it lands.
    flight.Join(MixShadow(time));
    return flight;
}

void CoinFly::SetUpLayer(int sortingOrder) {
    if (sortingGroup) {
        sortingGroup->set_overrideSorting(true);
        sortingGroup->set_sortingOrder(sortingOrder);
    }
    // Recorded even when the coin has no canvas to apply it to.
    layerSort = sortingOrder;
}
