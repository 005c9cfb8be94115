#pragma once
// A pressable widget: a click (press and release on it without dragging
// elsewhere) calls its onClick listeners while it is interactable.

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
    COMPONENT(engine, Button)
public:
    using ButtonClickedEvent = UIEvent<>;
    ButtonClickedEvent onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // What a click does; nothing when inactive or not interactable.
    void Press();
};

} // namespace engine
