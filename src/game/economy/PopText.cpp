/*
 * Plays one text pop as a sequence tagged with the component, so a restart or OnDestroy can kill
 * it by that id. At the end the object is only deactivated, which makes it free for
 * PopTextController's pool.
 */
#include "economy/PopText.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIExtention.h"

void PopText::Initialize(const std::string& text, int sortingOrder) {
    if (canvas) {
        canvas->set_overrideSorting(true);
        canvas->set_sortingOrder(sortingOrder);
    }
    // A reused pop must not keep an earlier sequence, whose last step would hide it midway.
    engine::DOTween::Kill(this);
    engine::Sequence pop = engine::DOTween::Sequence().SetId(this);
    if (txtVisual) {
        UIExtention::SetValue(txtVisual.get(), text);
        auto* moving = dynamic_cast<engine::RectTransform*>(txtVisual->transform());
        if (moving) {
            moving->set_anchoredPosition({0.0f, 0.0f});
            pop.Insert(0.0f, engine::DOAnchorPosY(moving, kRise, kRiseTime).SetEase(engine::Ease::InQuart));
        }
        glm::vec4 color = txtVisual->color();
        color.a = 0.0f;
        txtVisual->set_color(color);
        pop.Insert(0.0f, UIExtention::DOFadeAllShadow(txtVisual.get(), 1.0f, kFadeTime, 0.0f, engine::Ease::OutQuart));
        // Starts at 0.9 s and lasts 0.3 s, so the text is gone just as the rise ends at 1.2 s.
        pop.Insert(kFadeOutAt,
                   UIExtention::DOFadeAllShadow(txtVisual.get(), 0.0f, kFadeTime, 0.0f, engine::Ease::InQuart));
    }
    engine::Ref<PopText> self(this);
    pop.AppendCallback([self] {
        if (self) self->gameObject()->SetActive(false);
    });
}

void PopText::OnDestroy() { engine::DOTween::Kill(this); }
