#pragma once
// A vertical list inside a menu page that hands sideways drags to the
// menu's pager: a drag that goes more across than along turns the pages, one
// that goes more along scrolls the list, and a drag may change its mind
// midway.

#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"

class SwipePanel;

class VerticalScrollWithHorizontalPass : public engine::ScrollRect {
    COMPONENT(, VerticalScrollWithHorizontalPass)
public:
    enum class DragMode { None = 0, Vertical = 1, Horizontal = 2 };

    DragMode dragMode = DragMode::None;

    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    SwipePanel* parentSwipe() const { return parentSwipe_.get(); }

protected:
    void Awake() override;
    void Start() override;

private:
    void FindParentSwipe();
    void PassBegin(engine::PointerEventData& eventData);

    // The pager among the list's parents, which receives the sideways drags.
    engine::Ref<SwipePanel> parentSwipe_;
};
