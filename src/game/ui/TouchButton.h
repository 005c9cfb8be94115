#pragma once
// A touch button read by polling: pressed once per touch, held while the
// finger stays down, with events at the press and the release.

#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "engine/ui/EventHandlers.h"

class TouchButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
    COMPONENT(, TouchButton)
public:
    // Set by a press, cleared when read by GetButtonDown.
    bool buttonPressed = false;
    bool buttonHeld = false;
    engine::Event<const engine::PointerEventData&> OnPressDown;
    engine::Event<const engine::PointerEventData&> OnPressUp;

    // True once per press.
    bool GetButtonDown();
    // True while held.
    bool GetButton() const { return buttonHeld; }
    void SetActive(bool active);
    void ResetButton();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};
