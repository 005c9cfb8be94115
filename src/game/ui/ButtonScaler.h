#pragma once
// The press feel of a button: the button shrinks a little while pressed and
// springs back on release; the press clicks and vibrates.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

class ButtonScaler : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler {
    COMPONENT(, ButtonScaler)
public:
    static constexpr const char* kSoundClick = "SFX_UI_Button_Click";
    // How much smaller the button is while pressed, on each axis.
    static constexpr float kPressShrink = 0.05f;
    // Seconds of the scale down and back (real time: pauses do not hold it).
    static constexpr float kScaleTime = 0.1f;

    glm::vec2 startScale{1.0f, 1.0f};
    glm::vec2 endScale{0.95f, 0.95f};
    engine::UIEvent<> eventOnPointDown;
    engine::UIEvent<> eventOnPointUp;
    bool isActiveSound = true;
    bool ignoreVib = false;
    bool isPointerDown = false;
    bool isPointerInside = false;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void ScaleTo(glm::vec2 scale);
};
