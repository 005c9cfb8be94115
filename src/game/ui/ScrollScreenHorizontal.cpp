/*
 * Shows full-width pages side by side and turns them by a drag or a tab, with a slider marking the
 * selected tab. Start lays out pages, tabs and slider from the canvas width, and the later
 * arithmetic depends on those sizes. A drag remembers where it began, and its end picks the page
 * by distance or speed; ChangePanel sets the page directly. Both finish in TurnPage, which
 * compares previousPanel with currentPanel to tell a real change from a slide back, and animates
 * content, slider and tabs.
 */
#include "ui/ScrollScreenHorizontal.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "ui/ScrollScreenReferences.h"
#include "ui/UIManager.h"

namespace {

using engine::RectTransformOf;

void SetWidth(engine::RectTransform* rect, float width) {
    if (rect) rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
}

// The getter reads rect unchecked, so callers pass a valid one. The target is the rect, but
// callers add the view as id, which lets OnDestroy end the tween.
engine::Tweener TweenWidth(engine::RectTransform* rect, float width, float duration) {
    return engine::DOTween::To([rect] { return rect->rect().width; }, [rect](float w) { SetWidth(rect, w); }, width,
                               duration)
        .SetTarget(rect);
}

} // namespace

void ScrollScreenHorizontal::Awake() {
    ScrollRect::Awake();
    reference = GetComponent<ScrollScreenReferences>();
    horizontal = true;
    vertical = false;
}

int ScrollScreenHorizontal::PanelCount() const {
    return reference ? static_cast<int>(reference->component.size()) : 0;
}

void ScrollScreenHorizontal::Start() {
    ScrollRect::Start();
    tween = engine::DOTween::Sequence();
    tween.SetId(this);
    ScrollScreenReferences* ref = reference.get();
    if (!ref) {
        engine::Log::Error("ScrollScreenHorizontal: no ScrollScreenReferences beside the view");
        return;
    }
    engine::Canvas* canvas = UIManager::Instance()->canvas.get();
    if (!canvas) {
        // Outside the game's interface the view's own canvas gives the width.
        if (auto* self = RectTransformOf(this))
            if (auto* own = self->gameObject()->GetComponentInParent<engine::Canvas>()) canvas = own->rootCanvas();
    }
    engine::RectTransform* canvasRect = canvas ? canvas->rectTransform() : nullptr;
    sizeXCanvas = canvasRect ? canvasRect->rect().width : 0.0f;
    const int n = PanelCount();
    // The selected tab counts as ButtonScaleUpPercent tabs and the others as one each, so together
    // they fill the width: 1080 with 5 tabs and a factor of 1.4 gives 1080 / 5.4 = 200, and 280 +
    // 4 * 200 = 1080.
    sizeButton = n > 0 ? sizeXCanvas / (ref->ButtonScaleUpPercent + static_cast<float>(n) - 1.0f) : 0.0f;
    // With no pages the clamp's upper bound would lie below its lower one, which std::clamp does
    // not allow.
    const int startIndex = n > 0 ? std::clamp(ref->StartIndex, 0, n - 1) : 0;

    engine::RectTransform* buttonBar = nullptr;
    for (int i = 0; i < n; ++i) {
        GroupScrollScreenComponent& page = ref->component[static_cast<std::size_t>(i)];
        if (ScrollScreenPanel* panel = page.Panel.get()) {
            panel->Index = i;
            engine::RectTransform* rect = RectTransformOf(panel);
            SetWidth(rect, sizeXCanvas);
            rect->set_anchoredPosition(glm::vec2(sizeXCanvas * static_cast<float>(i), 0.0f));
        }
        engine::RectTransform* button = RectTransformOf(page.Button.get());
        if (!button) continue;
        buttonBar = button->parentRectTransform();
        if (i == startIndex) {
            SetWidth(button, sizeButton * ref->ButtonScaleUpPercent);
            if (engine::RectTransform* slider = ref->ImageSlider.get()) {
                SetWidth(slider, button->rect().width);
                slider->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, button->rect().height);
            }
        } else {
            SetWidth(button, sizeButton);
        }
    }
    if (engine::RectTransform* c = content.get()) {
        SetWidth(c, sizeXCanvas * static_cast<float>(n));
        const float startX = sizeXCanvas * static_cast<float>(startIndex);
        // Content moves against the page order: to show page 2 at a width of 1080 it stands at
        // -2160.
        c->set_anchoredPosition(glm::vec2(-startX, c->anchoredPosition().y));
    }
    currentPanel = previousPanel = startIndex;
    // The tabs' new widths move their neighbours; the layout is rebuilt now so that the slider
    // below is placed by the final tab position.
    if (buttonBar) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(buttonBar);
    engine::RectTransform* slider = ref->ImageSlider.get();
    engine::RectTransform* current = n > 0 ? RectTransformOf(ref->component[static_cast<std::size_t>(currentPanel)].Button.get())
                                           : nullptr;
    if (slider && current) slider->set_anchoredPosition(current->anchoredPosition());
}

void ScrollScreenHorizontal::OnBeginDrag(engine::PointerEventData& eventData) {
    ScrollRect::OnBeginDrag(eventData);
    if (content) lastPosition = content->anchoredPosition();
    // Made equal so that a drag which ends on the same page counts as no change in TurnPage: the
    // page slides back without a callback or tab resize.
    previousPanel = currentPanel;
    // The running page turn would otherwise keep moving the content against the finger.
    tween.Kill();
    StopMovement();
}

void ScrollScreenHorizontal::OnDrag(engine::PointerEventData& eventData) {
    ScrollRect::OnDrag(eventData);
    ScrollScreenReferences* ref = reference.get();
    // The canvas width is a divisor below and currentPanel an index, so both are checked first.
    if (!ref || !content || sizeXCanvas <= 0.0f || currentPanel >= PanelCount()) return;
    engine::RectTransform* slider = ref->ImageSlider.get();
    engine::RectTransform* button = RectTransformOf(ref->component[static_cast<std::size_t>(currentPanel)].Button.get());
    if (!slider || !button) return;
    // The slider slides under the tabs as far as the pages have moved.
    const float pagesMoved = (sizeXCanvas * static_cast<float>(currentPanel) + content->anchoredPosition().x) / sizeXCanvas;
    slider->set_anchoredPosition(
        glm::vec2(button->anchoredPosition().x - pagesMoved * slider->rect().width, button->anchoredPosition().y));
}

void ScrollScreenHorizontal::OnEndDrag(engine::PointerEventData& eventData) {
    ScrollRect::OnEndDrag(eventData);
    ScrollScreenReferences* ref = reference.get();
    if (!ref || !content) return;
    const float d = lastPosition.x - content->anchoredPosition().x; // positive: the content moved left
    // Read before TurnPage, which stops the movement.
    const bool fast = std::fabs(velocity().x) > ref->VelocityMaxToNextPanel;
    // A long drag turns the page at any speed, a short one only if fast, and the direction comes
    // from d. One drag turns at most one page, and the first and last pages have no neighbour
    // beyond them.
    if (currentPanel + 1 < PanelCount() && (d > ref->DeltaMaxToNextPanel || (fast && d > 0.0f)))
        ++currentPanel;
    else if (currentPanel > 0 && (d < -ref->DeltaMaxToNextPanel || (fast && d < 0.0f)))
        --currentPanel;
    TurnPage();
}

void ScrollScreenHorizontal::ChangePanel(int index) {
    const int n = PanelCount();
    if (index < 0 || index >= n) {
        engine::Log::Warning("ScrollScreenHorizontal: no page " + std::to_string(index) + " of " + std::to_string(n));
        return;
    }
    // Choosing the page already shown passes through as no change and just brings it back into
    // place.
    previousPanel = currentPanel;
    currentPanel = index;
    TurnPage();
}

void ScrollScreenHorizontal::TurnPage() {
    ScrollScreenReferences* ref = reference.get();
    const int n = PanelCount();
    if (!ref || currentPanel < 0 || currentPanel >= n) return;
    const bool changed = previousPanel != currentPanel;
    // Listeners hear the new page before its animation starts, and not at all when the page slides
    // back.
    if (changed && ScrollScreenReferences::OnChangePanel) ScrollScreenReferences::OnChangePanel(currentPanel);

    tween.Kill();
    tween = engine::DOTween::Sequence();
    tween.SetId(this);
    StopMovement();
    const float duration = ref->DurationAutoScroll;
    GroupScrollScreenComponent& page = ref->component[static_cast<std::size_t>(currentPanel)];
    engine::RectTransform* c = content.get();
    engine::RectTransform* pageRect = RectTransformOf(page.Panel.get());
    // The content goes to the negative of the page's own x, so a page at 2160 brings it to -2160.
    // lastPosition follows on the way.
    if (c && pageRect) {
        engine::Ref<ScrollScreenHorizontal> self(this);
        tween.Insert(0.0f, engine::DOAnchorPosX(c, -pageRect->anchoredPosition().x, duration)
                               .SetEase(engine::Ease::OutQuad)
                               .OnUpdate([self, c] {
                                   if (ScrollScreenHorizontal* view = self.get()) view->lastPosition = c->anchoredPosition();
                               }));
    }
    // The target is the summed width of the tabs before the selected one, all at their small size:
    // page 3 with tabs of 200 gives 600.
    if (engine::RectTransform* slider = ref->ImageSlider.get())
        tween.Insert(0.0f, engine::DOAnchorPosX(slider, sizeButton * static_cast<float>(currentPanel), duration)
                               .SetEase(engine::Ease::OutQuad));
    // The tab widths below run outside the sequence, so a new drag, which kills the sequence, lets
    // them finish.
    if (!changed) return;
    if (previousPanel >= 0 && previousPanel < n)
        if (engine::RectTransform* previous = RectTransformOf(ref->component[static_cast<std::size_t>(previousPanel)].Button.get()))
            TweenWidth(previous, sizeButton, kButtonShrinkDuration).SetEase(engine::Ease::OutQuad).SetId(this);
    if (engine::RectTransform* current = RectTransformOf(page.Button.get()))
        TweenWidth(current, sizeButton * ref->ButtonScaleUpPercent, duration).SetEase(engine::Ease::OutQuad).SetId(this);
}

void ScrollScreenHorizontal::OnDestroy() {
    tween.Kill();
    // Ends the tab width tweens too, which carry this view as id but are not part of the sequence.
    engine::DOTween::Kill(this);
    ScrollRect::OnDestroy();
}
