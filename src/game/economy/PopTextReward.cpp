/*
 * Plays an icon and its amount as one sequence, tagged with the component so that a new Initialize
 * or OnDestroy can kill it. The parts are optional: a missing one just adds no tweens.
 */
#include "economy/PopTextReward.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIExtention.h"

void PopTextReward::Initialize(const DataResource& line) {
    engine::DOTween::Kill(this);
    if (txtVisual) UIExtention::SetValue(txtVisual.get(), engine::Format("+{0}", line.amount));
    engine::Sequence pop = engine::DOTween::Sequence().SetId(this);
    if (canvasGroupRectF) {
        canvasGroupRectF->set_anchoredPosition({0.0f, 0.0f});
        pop.Insert(0.0f, engine::DOAnchorPosY(canvasGroupRectF.get(), kRise, kRiseTime).SetEase(engine::Ease::Linear));
    }
    if (icon) {
        // Alpha starts at zero because an earlier run may have been cut off while the icon was
        // visible.
        glm::vec4 color = icon->color();
        color.a = 0.0f;
        icon->set_color(color);
        pop.Insert(0.0f, engine::DOFade(icon.get(), 1.0f, kFadeTime).SetEase(engine::Ease::OutQuart));
        // 0.65 s plus 0.25 s ends the fade at 0.9 s, together with the rise.
        pop.Insert(kFadeOutAt, engine::DOFade(icon.get(), 0.0f, kFadeTime).SetEase(engine::Ease::InQuart));
    }
    if (txtVisual) {
        glm::vec4 color = txtVisual->color();
        color.a = 0.0f;
        txtVisual->set_color(color);
        pop.Insert(0.0f, UIExtention::DOFadeAllShadow(txtVisual.get(), 1.0f, kFadeTime, 0.0f, engine::Ease::OutQuart));
        pop.Insert(kFadeOutAt,
                   UIExtention::DOFadeAllShadow(txtVisual.get(), 0.0f, kFadeTime, 0.0f, engine::Ease::InQuart));
    }
    engine::Ref<PopTextReward> self(this);
    // Appended after the longest tween, so the object hides at 0.9 s, or at once when no part is
    // set.
    pop.AppendCallback([self] {
        if (self) self->gameObject()->SetActive(false);
    });
}

void PopTextReward::OnDestroy() { engine::DOTween::Kill(this); }
