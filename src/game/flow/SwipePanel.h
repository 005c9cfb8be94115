#pragma once
// The main menu's pager: the row of tab pages, one screen width each, that
// the player drags sideways or that the menu moves by command. A drag of
// more than swipeThreshold of a page moves one page; any other drag springs
// back. Everyone who follows the row (the tab bar, the page dots, the menu
// screen) listens to its two events.

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

class SwipePanel : public engine::Component,
                   public engine::IInitializePotentialDragHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
    COMPONENT(, SwipePanel)
public:
    // The page boxes, in page order (children of this row).
    std::vector<engine::Ref<engine::RectTransform>> panels;
    // Share of a page width a drag has to travel to turn the page.
    float swipeThreshold = 0.2f;
    // Seconds a page turn takes.
    float tweenDuration = 0.3f;
    // The page the row rests on or moves to; the template may start elsewhere.
    int currentIndex = 3;

    // The page the row has settled on or is moving to.
    engine::Event<int> OnPanelChanged;
    // The row's position in pages (0 on page 0, 1 on page 1, ...), while it moves.
    engine::Event<float> OnPanelMoving;

    int panelCount() const { return static_cast<int>(panels.size()); }
    int CurrentIndex() const { return currentIndex; }
    float TweenDuration() const { return tweenDuration; }
    float PanelWidth() const { return panelWidth; }

    // Goes to page index (clamped to the pages there are); onCompleted runs
    // when an animated move ends (never for a jump).
    void GoToPanel(int index, bool animate, std::function<void()> onCompleted = {});
    void SnapToPanel(int index, std::function<void()> onCompleted = {});
    void SnapImmediate(int index);

    // The drag entry points: the event system calls them for a drag on a
    // page, and a list inside a page calls the last three with its own
    // pointer events for the drags it hands to the row. A drag moves the row
    // only once it goes more sideways than up or down from its start; the
    // row's running page turn stops then, not before.
    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    // The row's box has changed size (a folding screen opened): lay the
    // pages out at the new width and stand on the current page again.
    void OnRectTransformDimensionsChange();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ArrangePanels();
    // A pointer distance in screen pixels as canvas units of the row.
    float ToCanvasUnits(float pixels) const;
    float ContainerWidth() const;

    engine::Ref<engine::RectTransform> container;
    float panelWidth = 0.0f;
    glm::vec2 startDragPos{0.0f};
    glm::vec2 currentPos{0.0f};
    bool isHorizontalDrag = false;
};
