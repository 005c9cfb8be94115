/*
 * Show and Hide change isShowing at once and let a tween follow, so input during the animation
 * already acts on the new state.
 */
#include "ui/ButtonDialog.h"

#include <glm/vec3.hpp>

#include "engine/input/Input.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"

void ButtonDialog::Awake() {
    if (btn) {
        clickToken_ = btn->onClick.AddListener([this] {
            if (isShowing) Hide();
            else Show();
        });
    }
    if (chatBox) chatBox->set_localScale(glm::vec3(0.0f));
    isShowing = false;
}

void ButtonDialog::ScaleBubble(float scale, float duration) {
    if (!chatBox) return;
    // Stops a scale still running on the bubble, so opening and closing never pull at it together.
    engine::DOKill(chatBox.get());
    engine::DOScale(chatBox.get(), scale, duration).SetId(this);
}

void ButtonDialog::Show() {
    isShowing = true;
    ScaleBubble(1.0f, kShowTime);
}

void ButtonDialog::Hide() {
    isShowing = false;
    ScaleBubble(0.0f, kHideTime);
}

void ButtonDialog::Update() {
    if (isShowing && engine::Input::GetMouseButtonDown(engine::Input::kPrimaryButton)) Hide();
}

void ButtonDialog::OnDestroy() {
    engine::DOTween::Kill(this);
    // The listener captures this, so it must not outlive the component.
    if (btn) btn->onClick.RemoveListener(clickToken_);
}
