/*
 * Switches a reward line between its amount and its tick, either at once through SetTick or
 * animated through ClaimVisual. The animation leaves the original drawing in place and moves a
 * freshly built copy under the same parent. Its tweens carry this component as their id, which is
 * how OnDisable finds them.
 */
#include "events/RewardJourneyVisualUI.h"

#include "core/audio/AudioManager.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "ui/ResUI.h"

namespace EventJourney {

void RewardJourneyVisualUI::SetTick(bool on) {
    if (engine::GameObject* tick = _objTick.get()) tick->SetActive(on);
    if (engine::GameObject* text = _objText.get()) text->SetActive(!on);
}

void RewardJourneyVisualUI::ClaimVisual(std::function<void()> onCompleted) {
    if (engine::GameObject* tick = _objTick.get()) {
        // Scaled to zero before activation, so the tick does not appear at full size ahead of its
        // tween.
        tick->transform()->set_localScale(glm::vec3(0.0f));
        tick->SetActive(true);
        engine::DOScale(tick->transform(), 1.0f, kTickSeconds).SetId(this);
    }
    AudioManager::PlayOnce("SFX_Claim");
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayVibrate(zentrik::sdk::Type_vibreate::Vib_Light);

    engine::GameObject* visual = _objVisual.get();
    engine::GameObject* copy =
        visual && visualTemplate.build ? engine::Instantiate(visualTemplate, visual->transform()->parent()) : nullptr;
    if (engine::GameObject* text = _objText.get()) text->SetActive(false);
    // Without a drawing or a template there is nothing to float. The tick, the sound and the
    // hidden amount still apply, and onCompleted runs at once, so the caller is not left waiting.
    if (!copy) {
        if (onCompleted) onCompleted();
        return;
    }
    if (ResUI* entry = copy->GetComponent<ResUI>()) entry->Init(&line);
    auto* from = dynamic_cast<engine::RectTransform*>(visual->transform());
    auto* box = dynamic_cast<engine::RectTransform*>(copy->transform());
    auto* layout = copy->GetComponent<engine::LayoutElement>();
    if (!layout) layout = copy->AddComponent<engine::LayoutElement>();
    layout->set_enabled(true);
    // Takes the copy out of its parent's layout, which would otherwise position it and shift its
    // siblings.
    layout->set_ignoreLayout(true);
    if (from && box) {
        copy->transform()->set_position(from->position());
        box->set_sizeDelta(from->rect().size());
    }
    auto* group = copy->GetComponent<engine::CanvasGroup>();
    if (!group) group = copy->AddComponent<engine::CanvasGroup>();
    group->alpha = 1.0f;
    if (box) engine::DOAnchorPosY(box, box->anchoredPosition().y + kFlyUp, kFlyUpSeconds).SetId(this);
    engine::Ref<engine::GameObject> held(copy);
    // The fade runs from 0.5 to 0.9 seconds and the rise ends at 0.8, so the copy is destroyed
    // only after it has stopped moving.
    engine::DOFade(group, 0.0f, kFadeSeconds)
        .SetDelay(kFadeDelay)
        .SetId(this)
        .OnComplete([held, done = std::move(onCompleted)] {
            if (engine::GameObject* floating = held.get()) engine::Object::Destroy(floating);
            if (done) done();
        });
}

void RewardJourneyVisualUI::OnDisable() { engine::DOTween::Kill(this); }

} // namespace EventJourney
