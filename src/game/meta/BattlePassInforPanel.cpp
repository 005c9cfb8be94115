/*
 * Shows the panel with a stored action and, on hiding, runs that action once.
 */
#include "meta/BattlePassInforPanel.h"

#include <utility>

#include "engine/core/GameObject.h"

void BattlePassInforPanel::Wire() {
    if (wired_) return;
    // Set even when the button is missing, so btnContinue must be assigned before the first Wire.
    wired_ = true;
    engine::Ref<BattlePassInforPanel> self(this);
    if (engine::Button* next = btnContinue.get())
        next->onClick.AddListener([self] {
            if (self) self->Hide();
        });
}

void BattlePassInforPanel::Show(std::function<void()> hideAction) {
    Wire();
    onHide = std::move(hideAction);
    gameObject()->SetActive(true);
}

void BattlePassInforPanel::Hide() {
    gameObject()->SetActive(false);
    // Emptied before the call, so the action may call Show again without losing its new action.
    std::function<void()> action = std::move(onHide);
    onHide = {};
    if (action) action();
}
