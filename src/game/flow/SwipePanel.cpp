#include "flow/SwipePanel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Canvas.h"

namespace {

// Two widths count as the same when they differ by less than a millionth of
// the larger one (and at least a few of the smallest floats, so 0 equals 0).
bool ApproximatelyEqual(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

} // namespace

void SwipePanel::Awake() {
    container = dynamic_cast<engine::RectTransform*>(transform());
    panelWidth = ContainerWidth();
    ArrangePanels();
    SnapImmediate(currentIndex);
    OnPanelChanged.Raise(currentIndex);
}

void SwipePanel::LateUpdate() {
    // The engine tells no size changes: the row looks at its own width.
    if (container && !ApproximatelyEqual(ContainerWidth(), panelWidth)) OnRectTransformDimensionsChange();
}

void SwipePanel::OnDestroy() {
    if (container) engine::DOKill(container.get());
}

float SwipePanel::ContainerWidth() const { return container ? container->rect().width : 0.0f; }

float SwipePanel::ToCanvasUnits(float pixels) const {
    const engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
    const engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    const float scale = root ? root->scaleFactor() : 1.0f;
    return scale > 0.0f ? pixels / scale : pixels;
}

void SwipePanel::ArrangePanels() {
    for (std::size_t i = 0; i < panels.size(); ++i) {
        engine::RectTransform* page = panels[i].get();
        if (!page) continue;
        page->set_anchorMin({0.0f, 0.0f});
        page->set_anchorMax({0.0f, 1.0f});
        page->set_pivot({0.0f, 0.5f});
        page->set_sizeDelta({panelWidth, 0.0f});
        page->set_anchoredPosition({panelWidth * static_cast<float>(i), 0.0f});
    }
}

void SwipePanel::SnapImmediate(int index) {
    if (container) container->set_anchoredPosition({-panelWidth * static_cast<float>(index), 0.0f});
}

void SwipePanel::SnapToPanel(int index, std::function<void()> onCompleted) {
    if (!container) return;
    engine::Ref<SwipePanel> self(this);
    engine::DOAnchorPos(container.get(), {-panelWidth * static_cast<float>(index), 0.0f}, tweenDuration)
        .SetEase(engine::Ease::OutCubic)
        .OnUpdate([self] {
            SwipePanel* pager = self.get();
            if (!pager || !pager->container || pager->panelWidth == 0.0f) return;
            pager->OnPanelMoving.Raise(-pager->container->anchoredPosition().x / pager->panelWidth);
        })
        .OnComplete([onCompleted = std::move(onCompleted)] {
            if (onCompleted) onCompleted();
        });
}

void SwipePanel::GoToPanel(int index, bool animate, std::function<void()> onCompleted) {
    index = std::clamp(index, 0, std::max(panelCount() - 1, 0));
    currentIndex = index;
    if (animate)
        SnapToPanel(index, std::move(onCompleted));
    else
        SnapImmediate(index);
    OnPanelChanged.Raise(index);
}

void SwipePanel::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    // A page turn starts with the first movement of the finger.
    eventData.useDragThreshold = false;
}

void SwipePanel::OnBeginDrag(engine::PointerEventData& eventData) {
    startDragPos = eventData.position;
    isHorizontalDrag = false;
    if (!container) return;
    currentPos = container->anchoredPosition();
}

void SwipePanel::OnDrag(engine::PointerEventData& eventData) {
    if (!container) return;
    if (!isHorizontalDrag) {
        const glm::vec2 moved = eventData.position - startDragPos;
        if (std::fabs(moved.x) <= std::fabs(moved.y)) return;
        isHorizontalDrag = true;
        // The row is caught only by a drag that turns the pages: the shop
        // list hands every drag's start to the row and keeps the upward
        // ones, whose end the row never hears, so a page turn under way
        // must go on through them.
        currentPos = container->anchoredPosition();
        engine::DOKill(container.get());
    }
    const float x = currentPos.x + ToCanvasUnits(eventData.position.x - startDragPos.x);
    container->set_anchoredPosition({x, container->anchoredPosition().y});
    if (panelWidth != 0.0f) OnPanelMoving.Raise(-x / panelWidth);
}

void SwipePanel::OnEndDrag(engine::PointerEventData& eventData) {
    const float moved = ToCanvasUnits(eventData.position.x - startDragPos.x);
    if (isHorizontalDrag && panelWidth > 0.0f && std::fabs(moved) / panelWidth > swipeThreshold) {
        // A finger moving right brings the page on the left.
        const int step = moved >= 0.0f ? -1 : 1;
        currentIndex = std::clamp(currentIndex + step, 0, std::max(panelCount() - 1, 0));
    }
    // A list inside a page may hand over the end of a drag it kept for
    // itself: it must not find this drag's direction still set.
    isHorizontalDrag = false;
    SnapToPanel(currentIndex);
    OnPanelChanged.Raise(currentIndex);
}

void SwipePanel::OnRectTransformDimensionsChange() {
    if (!container) return;
    const float width = ContainerWidth();
    if (ApproximatelyEqual(width, panelWidth)) return;
    panelWidth = width;
    ArrangePanels();
    SnapImmediate(currentIndex);
}
