/*
 * Shares one drag between the base ScrollRect and the pager in rectSwipe. OnBeginDrag opens the
 * drag on both, because the direction is not known yet. The first OnDrag that leaves the dead zone
 * measures the direction from oldPos and sets isVertical, and the later moves of that gesture
 * follow this choice.
 */
#include "shop/ShopScrollRect.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/ui/PointerEventData.h"
#include "flow/SwipePanel.h"

bool ShopScrollRect::KeepsInList(glm::vec2 movement) {
    constexpr float kDegreesPerRadian = 57.29577951308232f;
    const float length = glm::length(movement);
    // A zero move has no direction; returning here also keeps the division below from dividing by
    // zero.
    if (length <= 0.0f) return true;
    // Rounding can push the quotient just past 1, where acos would return NaN. A move of (3, 4)
    // gives 4 / 5 = 0.8, about 37 degrees, and stays in the list; (4, 3) gives 0.6, about 53
    // degrees, and goes to the pager.
    const float cosine = std::clamp(movement.y / length, -1.0f, 1.0f);
    const float angle = std::acos(cosine) * kDegreesPerRadian;
    return angle <= kListAngle || angle >= 180.0f - kListAngle;
}

void ShopScrollRect::OnBeginDrag(engine::PointerEventData& eventData) {
    firstDrag = true;
    isVertical = false;
    oldPos = eventData.position;
    engine::ScrollRect::OnBeginDrag(eventData);
    if (SwipePanel* pager = rectSwipe.get()) {
        // The list's drag begins past its threshold; a page turn counts from
        // where the finger went down, as it does on the pager itself.
        engine::PointerEventData fromPress = eventData;
        fromPress.position = eventData.pressPosition;
        pager->OnInitializePotentialDrag(fromPress);
        pager->OnBeginDrag(fromPress);
    }
}

void ShopScrollRect::OnDrag(engine::PointerEventData& eventData) {
    if (firstDrag) {
        const glm::vec2 movement = eventData.position - oldPos;
        // firstDrag and oldPos stay as they are, so tiny moves add up until their total from
        // oldPos is long enough to decide.
        if (glm::length(movement) <= kDeadZone) return;
        firstDrag = false;
        // Despite its name, isVertical is true for a sideways move.
        isVertical = !KeepsInList(movement);
        if (isVertical) engine::ScrollRect::OnEndDrag(eventData);
    }
    // The deciding move is passed on as well, so its distance is not lost.
    if (!isVertical)
        engine::ScrollRect::OnDrag(eventData);
    else if (SwipePanel* pager = rectSwipe.get())
        pager->OnDrag(eventData);
}

void ShopScrollRect::OnEndDrag(engine::PointerEventData& eventData) {
    engine::ScrollRect::OnEndDrag(eventData);
    if (isVertical)
        if (SwipePanel* pager = rectSwipe.get()) pager->OnEndDrag(eventData);
}
