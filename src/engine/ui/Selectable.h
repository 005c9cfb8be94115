#pragma once
// A widget the player can press: buttons, toggles, sliders, input fields,
// scroll bars. It answers only while interactable and while every canvas
// group above allows interaction. It tracks whether the pointer is down on it
// and inside it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
    COMPONENT(engine, Selectable)
public:
    bool interactable() const { return interactable_; }
    void set_interactable(bool v) { interactable_ = v; }
    // The graphic that shows the widget's state.
    Ref<Graphic> targetGraphic;
    // Its tints per state.
    ColorBlock colors;

    bool IsInteractable() const;
    bool isPointerDown() const { return pointerDown_; }
    bool isPointerInside() const { return pointerInside_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    bool interactable_ = true;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

} // namespace engine
