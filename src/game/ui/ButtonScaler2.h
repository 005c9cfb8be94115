#pragma once
// The press feel of a button that scales another part of itself: the target
// shrinks while pressed and springs back on release; the click sounds and
// vibrates on a release over the button that was no drag.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

class ButtonScaler2 : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler {
    COMPONENT(, ButtonScaler2)
public:
    static constexpr const char* kSoundClick = "SFX_UI_Button_Click";
    // How much smaller the target is while pressed, on each axis.
    static constexpr float kPressShrink = 0.05f;
    // Seconds of the scale down and back (real time).
    static constexpr float kScaleTime = 0.1f;

    // The rest scale, as set (not read from the target).
    glm::vec2 startScale{1.0f, 1.0f};
    glm::vec2 endScale{0.95f, 0.95f};
    engine::UIEvent<> eventOnPointDown;
    engine::UIEvent<> eventOnPointUp;
    bool isActiveSound = true;
    bool ignoreVib = false;
    bool isPointerDown = false;
    bool isPointerInside = false;
    // What scales; the button's own transform when unset.
    engine::Ref<engine::Transform> targetTF;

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
