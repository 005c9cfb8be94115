#pragma once
// Whether the pointer is held down on this element.

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

class SelectCheckUI : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
    COMPONENT(, SelectCheckUI)
public:
    static inline bool selected = false;

    void OnPointerDown(engine::PointerEventData&) override { selected = true; }
    void OnPointerUp(engine::PointerEventData&) override { selected = false; }
};
