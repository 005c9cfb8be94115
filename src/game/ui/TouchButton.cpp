/*
 * Keeps a press as two flags, one consumed by the first read and one lasting until the release,
 * and raises an event at each edge.
 */
#include "ui/TouchButton.h"

#include "engine/core/GameObject.h"

bool TouchButton::GetButtonDown() {
    const bool pressed = buttonPressed;
    buttonPressed = false;
    return pressed;
}

void TouchButton::SetActive(bool active) { gameObject()->SetActive(active); }

void TouchButton::ResetButton() {
    buttonPressed = false;
    buttonHeld = false;
}

void TouchButton::OnPointerDown(engine::PointerEventData& eventData) {
    buttonPressed = true;
    buttonHeld = true;
    // Raised after the flags are set, so listeners already see the new state.
    OnPressDown.Raise(eventData);
}

void TouchButton::OnPointerUp(engine::PointerEventData& eventData) {
    buttonPressed = false;
    buttonHeld = false;
    OnPressUp.Raise(eventData);
}
