#pragma once
// The shop's vertical list inside the menu's sideways pager: the first move
// of a drag decides who owns the whole gesture. Within 45 degrees of up or
// down the list scrolls; otherwise the pager turns its pages.

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"

class SwipePanel;

class ShopScrollRect : public engine::ScrollRect {
    COMPONENT(, ShopScrollRect)
public:
    // A first move shorter than this (screen pixels) decides nothing yet.
    static constexpr float kDeadZone = 0.001f;
    // Angles from up, in degrees, within which the gesture stays in the list.
    static constexpr float kListAngle = 45.0f;

    // The menu's tab pager; may be absent.
    engine::Ref<SwipePanel> rectSwipe;
    glm::vec2 oldPos{0.0f};
    // The current gesture belongs to the pager.
    bool isVertical = false;
    bool firstDrag = false;

    // The gesture starting with this move belongs to the list.
    static bool KeepsInList(glm::vec2 movement);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};
