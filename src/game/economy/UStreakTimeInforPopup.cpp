/*
 * Swaps the streak panel and the popup's main panel using one shared grow tween. Show activates
 * this panel before filling and growing it, while Close grows the main panel back and switches
 * this one off only when that tween completes. Each tween's id is the transform it scales, and
 * OnDisable kills by this panel's own transform.
 */
#include "economy/UStreakTimeInforPopup.h"

#include "economy/StreakFillUI.h"
#include "economy/StreakTimeManager.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"

void UStreakTimeInforPopup::GrowIn(engine::Transform* target, std::function<void()> done) {
    if (!target) return;
    // Zeroed at once, so the box is not seen at its old scale before the tween's first step.
    target->set_localScale(glm::vec3(0.0f));
    engine::DOTween::Sequence()
        .SetId(target)
        .Append(engine::DOScale(target, kOvershoot, kGrowSeconds))
        .Append(engine::DOScale(target, 1.0f, kSettleSeconds))
        .OnComplete([done] {
            if (done) done();
        });
}

void UStreakTimeInforPopup::Awake() {
    if (engine::Button* close = _btnClose.get()) {
        engine::Ref<UStreakTimeInforPopup> self(this);
        close->onClick.AddListener([self] {
            if (self) self->Close();
        });
    }
}

void UStreakTimeInforPopup::Setup() {
    StreakFillUI::SetupMarks(_streakFillUIs, _txtsFillUIs, StreakTimeManager::StreakCurrent());
}

void UStreakTimeInforPopup::Show() {
    gameObject()->SetActive(true);
    Setup();
    GrowIn(transform());
}

void UStreakTimeInforPopup::Close() {
    engine::GameObject* main = objPopup.get();
    if (!main) {
        gameObject()->SetActive(false);
        return;
    }
    main->SetActive(true);
    engine::Ref<UStreakTimeInforPopup> self(this);
    // Tagged with the main panel's transform, so the kill in OnDisable does not reach this tween.
    GrowIn(main->transform(), [self] {
        if (self) self->gameObject()->SetActive(false);
    });
}

void UStreakTimeInforPopup::OnDisable() { engine::DOTween::Kill(transform()); }
