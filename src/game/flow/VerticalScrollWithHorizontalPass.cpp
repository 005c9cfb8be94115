/*
 * Decides, event by event, whether a drag scrolls the list or is forwarded to the pager found
 * among its parents. OnInitializePotentialDrag clears dragMode, OnBeginDrag picks a side, OnDrag
 * may switch sides and OnEndDrag closes the drag. Each switch begins a new drag on the receiving
 * side, so that it measures from the current finger position.
 */
#include "flow/VerticalScrollWithHorizontalPass.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "flow/SwipePanel.h"

namespace {
// Compares the movement of this one event, not the whole drag. An exact tie satisfies neither
// test: OnBeginDrag then takes the drag as vertical, and OnDrag keeps the mode it has.
bool MostlyAcross(const engine::PointerEventData& e) { return std::fabs(e.delta.x) > std::fabs(e.delta.y); }
bool MostlyAlong(const engine::PointerEventData& e) { return std::fabs(e.delta.x) < std::fabs(e.delta.y); }
} // namespace

void VerticalScrollWithHorizontalPass::Awake() {
    engine::ScrollRect::Awake();
    FindParentSwipe();
}

void VerticalScrollWithHorizontalPass::Start() {
    // A list built into its page before the page row got its pager finds
    // the pager now.
    if (!parentSwipe_) FindParentSwipe();
}

void VerticalScrollWithHorizontalPass::FindParentSwipe() {
    // The search starts above the list; without a pager, sideways drags move nothing.
    engine::Transform* parent = transform()->parent();
    parentSwipe_ = parent ? parent->gameObject()->GetComponentInParent<SwipePanel>() : nullptr;
}

void VerticalScrollWithHorizontalPass::PassBegin(engine::PointerEventData& eventData) {
    if (SwipePanel* pager = parentSwipe_.get()) {
        pager->OnInitializePotentialDrag(eventData);
        pager->OnBeginDrag(eventData);
    }
}

void VerticalScrollWithHorizontalPass::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    engine::ScrollRect::OnInitializePotentialDrag(eventData);
    dragMode = DragMode::None;
}

void VerticalScrollWithHorizontalPass::OnBeginDrag(engine::PointerEventData& eventData) {
    if (MostlyAcross(eventData)) {
        dragMode = DragMode::Horizontal;
        PassBegin(eventData);
    } else {
        dragMode = DragMode::Vertical;
        engine::ScrollRect::OnBeginDrag(eventData);
    }
}

void VerticalScrollWithHorizontalPass::OnDrag(engine::PointerEventData& eventData) {
    SwipePanel* pager = parentSwipe_.get();
    switch (dragMode) {
    case DragMode::Vertical:
        if (MostlyAcross(eventData)) {
            dragMode = DragMode::Horizontal;
            // The pager takes this position as its start, so the row does not jump by the distance
            // already scrolled. The OnDrag that follows sees no movement yet; the row can move
            // from the next event.
            PassBegin(eventData);
            if (pager) pager->OnDrag(eventData);
        } else {
            engine::ScrollRect::OnDrag(eventData);
        }
        break;
    case DragMode::Horizontal:
        if (MostlyAlong(eventData)) {
            dragMode = DragMode::Vertical;
            engine::ScrollRect::OnBeginDrag(eventData);
            engine::ScrollRect::OnDrag(eventData);
        } else if (pager) {
            pager->OnDrag(eventData);
        }
        break;
    case DragMode::None: break;
    }
}

void VerticalScrollWithHorizontalPass::OnEndDrag(engine::PointerEventData& eventData) {
    SwipePanel* pager = parentSwipe_.get();
    switch (dragMode) {
    case DragMode::Vertical:
        engine::ScrollRect::OnEndDrag(eventData);
        // The drag may have moved the row before it turned vertical, so the pager hears the end
        // too and settles on a page.
        if (pager) pager->OnEndDrag(eventData);
        break;
    case DragMode::Horizontal:
        if (pager) pager->OnEndDrag(eventData);
        break;
    case DragMode::None: return;
    }
    dragMode = DragMode::None;
}
