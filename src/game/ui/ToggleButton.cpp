/*
 * Draws the switch through its off image alone, either set at once or wiped by a fill tween that
 * carries this component as its id.
 */
#include "ui/ToggleButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/UiShortcuts.h"

engine::Button* ToggleButton::button() {
    if (!_button) _button = GetComponent<engine::Button>();
    return _button.get();
}

void ToggleButton::ChangeState(bool on, bool animated) {
    engine::Image* off = _imgOff.get();
    if (!off) return;
    // A wipe still running would go on writing its fill over the new state.
    engine::DOTween::Kill(this);
    if (!animated) {
        // The whole image, also after a wipe that left it empty.
        off->set_fillAmount(1.0f);
        off->gameObject()->SetActive(!on);
        return;
    }
    off->gameObject()->SetActive(true);
    // Turning on wipes the image from full to empty, turning off from empty to full.
    off->set_fillAmount(on ? 1.0f : 0.0f);
    engine::DOFillAmount(off, on ? 0.0f : 1.0f, kFillTime).SetId(this);
}

void ToggleButton::OnDisable() { engine::DOTween::Kill(this); }

void ToggleButton::OnDestroy() { engine::DOTween::Kill(this); }
