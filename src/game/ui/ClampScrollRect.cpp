/*
 * Turns a free horizontal scroll into page snapping. Update keeps maxPage and currentPage in step
 * with the content's size and position; OnBeginDrag records where the drag starts, and OnEndDrag
 * compares against it to choose the page to tween to.
 */
#include "ui/ClampScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/UiShortcuts.h"
#include "engine/ui/RectTransform.h"

namespace {
// Nearest whole number, halves to the even one.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }
} // namespace

float ClampScrollRect::PageWidth() const {
    engine::RectTransform* view = viewRect();
    return view ? view->rect().width : 0.0f;
}

void ClampScrollRect::CalculatePage() {
    engine::RectTransform* c = content.get();
    const float pageWidth = PageWidth();
    // Without a width there is nothing to divide by, so the last page values stay.
    if (!c || pageWidth <= 0.0f) return;
    const int previousMax = maxPage;
    maxPage = RoundHalfEven(c->rect().width / pageWidth);
    const float range = std::max(0.0f, c->sizeDelta().x);
    // Content moves left as pages advance, so its x is negated, and the clamp takes out any
    // overshoot. With pages 1000 wide and a range of 2000, x = -1600 gives 1.6, so page 2.
    currentPage = RoundHalfEven(std::clamp(-c->anchoredPosition().x, 0.0f, range) / pageWidth);
    // Called last, so the callback sees both new page values.
    if (maxPage != previousMax && changeSizeCB) changeSizeCB();
}

void ClampScrollRect::Update() { CalculatePage(); }

void ClampScrollRect::OnBeginDrag(engine::PointerEventData& eventData) {
    ScrollRect::OnBeginDrag(eventData);
    if (content) lastPosition = content->anchoredPosition();
    if (horizontal) {
        // A snap still running would pull the content against the finger.
        tween.Kill();
        StopMovement();
    }
}

void ClampScrollRect::OnEndDrag(engine::PointerEventData& eventData) {
    ScrollRect::OnEndDrag(eventData);
    engine::RectTransform* c = content.get();
    if (!horizontal || !c) return;
    const float dx = c->anchoredPosition().x - lastPosition.x;
    int page = currentPage;
    // A drag to the right (positive dx) goes back a page, one to the left goes forward; a shorter
    // drag snaps back to currentPage.
    if (dx > kPageDragDistance && page > 0)
        --page;
    else if (dx < -kPageDragDistance && page < maxPage)
        ++page;
    tween.Kill();
    // Leftover scroll speed would work against the tween started below.
    StopMovement();
    // The last page ends where the content's scroll range ends.
    const float range = std::max(0.0f, c->sizeDelta().x);
    const float targetX = -std::clamp(PageWidth() * static_cast<float>(page), 0.0f, range);
    tween = engine::DOAnchorPosX(c, targetX, durationMove);
    tween.SetEase(engine::Ease::OutQuad);
    lastPosition.x = targetX;
}

void ClampScrollRect::OnDestroy() {
    tween.Kill();
    ScrollRect::OnDestroy();
}
