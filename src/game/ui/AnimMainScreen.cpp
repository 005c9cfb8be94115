/*
 * Parks both button columns off to the side on enable, then slides them in after a short delay.
 * The two lists get a sequence each, so left and right move at the same time.
 */
#include "ui/AnimMainScreen.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/UiShortcuts.h"

void AnimMainScreen::OnEnable() {
    for (const auto& rect : listLeft)
        if (rect) rect->set_anchoredPosition(kLeftStart);
    for (const auto& rect : listRight)
        if (rect) rect->set_anchoredPosition(kRightStart);
    engine::Ref<AnimMainScreen> self(this);
    // Carries the component's id so that OnDisable also cancels a start still waiting.
    engine::DOVirtual::DelayedCall(kStartDelay, [self] {
        if (!self) return;
        self->SlideIn(self->listLeft);
        self->SlideIn(self->listRight);
    }).SetId(this);
}

void AnimMainScreen::OnDisable() { engine::DOTween::Kill(this); }

void AnimMainScreen::SlideIn(const std::vector<engine::Ref<engine::RectTransform>>& list) {
    engine::Sequence sequence = engine::DOTween::Sequence().SetId(this);
    int shown = 0;
    for (const auto& rect : list) {
        if (!rect || !rect->gameObject()->activeInHierarchy()) continue;
        // Counts only the buttons shown, so hidden ones leave no gap: with a delay of 0.2 and the
        // second of three hidden, the slides start at 0 and 0.2.
        const float at = delay * static_cast<float>(shown);
        sequence.Insert(at, engine::DOAnchorPosX(rect.get(), 0.0f, duration).SetEase(curve));
        ++shown;
    }
}
