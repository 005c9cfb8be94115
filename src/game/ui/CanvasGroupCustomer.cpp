/*
 * Fades a canvas group together with the shadows and skeletal graphics below it. isFadeIn holds
 * the direction last asked for and turns away repeated calls. FadeOut only schedules StartFadeOut,
 * which does the work, while FadeIn starts at once and cancels a scheduled fade-out. The group has
 * a tween of its own; the shadows and graphics share fadeSequence_, which is killed before it is
 * rebuilt so that two fades never drive the same objects.
 */
#include "ui/CanvasGroupCustomer.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "ui/ShadowExtensions.h"

void CanvasGroupCustomer::FadeIn() {
    if (isFadeIn || !canvasGroup) return;
    isFadeIn = true;
    // A fade-out still waiting must go first, or it would start after this fade-in and hide the
    // panel while isFadeIn says it is shown.
    delayedFadeOut_.Kill();
    engine::DOKill(canvasGroup.get());
    engine::DOFade(canvasGroup.get(), 1.0f, kGroupFadeInTime).SetEase(engine::Ease::Linear).SetId(this);
    fadeSequence_.Kill();
    fadeSequence_ = engine::DOTween::Sequence().SetId(this);
    // The lists may hold objects destroyed since they were filled, hence the test of each entry.
    for (const auto& shadow : shadows)
        if (shadow)
            fadeSequence_.Insert(0.0f, ShadowExtensions::DOFade(shadow.get(), 1.0f, kShadowFadeTime)
                                           .SetEase(engine::Ease::Linear));
    for (const auto& graphic : skeletonGraphics)
        if (graphic)
            fadeSequence_.Insert(0.0f, engine::DOFade(graphic.get(), 1.0f, kGraphicFadeInTime)
                                           .SetEase(engine::Ease::InQuad));
}

void CanvasGroupCustomer::FadeOut() {
    if (!isFadeIn || !canvasGroup) return;
    isFadeIn = false;
    delayedFadeOut_.Kill();
    // The call runs later, when the component may be gone, so it goes through a reference that is
    // tested first.
    engine::Ref<CanvasGroupCustomer> self(this);
    delayedFadeOut_ = engine::DOVirtual::DelayedCall(0.0f, [self] {
        if (self) self->StartFadeOut();
    });
    delayedFadeOut_.SetId(this);
}

void CanvasGroupCustomer::StartFadeOut() {
    if (!canvasGroup) return;
    engine::DOKill(canvasGroup.get());
    engine::DOFade(canvasGroup.get(), 0.0f, kGroupFadeOutTime).SetEase(engine::Ease::Linear).SetId(this);
    // Both lists are collected afresh, so children added since the last fade are hidden too, and
    // the next FadeIn brings back the same set.
    shadows.clear();
    for (engine::Shadow* shadow : gameObject()->GetComponentsInChildren<engine::Shadow>()) shadows.emplace_back(shadow);
    skeletonGraphics.clear();
    for (engine::SkeletonGraphic* graphic : gameObject()->GetComponentsInChildren<engine::SkeletonGraphic>())
        skeletonGraphics.emplace_back(graphic);
    fadeSequence_.Kill();
    fadeSequence_ = engine::DOTween::Sequence().SetId(this);
    for (const auto& shadow : shadows)
        fadeSequence_.Insert(0.0f, ShadowExtensions::DOFade(shadow.get(), 0.0f, kShadowFadeTime)
                                       .SetEase(engine::Ease::Linear));
    for (const auto& graphic : skeletonGraphics)
        fadeSequence_.Insert(0.0f, engine::DOFade(graphic.get(), 0.0f, kGraphicFadeOutTime)
                                       .SetEase(engine::Ease::OutQuad));
}

// The tweens carry this component as their id, so one call ends them.
void CanvasGroupCustomer::OnDestroy() { engine::DOTween::Kill(this); }
