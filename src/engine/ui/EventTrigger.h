/*
 * Turns the event system's handler calls into lookups in one list. Each override passes its own
 * kind and the event data to Execute, which compares the kind with the entries and raises those
 * that match. As the class implements these handler interfaces, a search for a handler stops at
 * its object while it is enabled, even when no entry matches, so a parent's handler does not get
 * that notice.
 */
#pragma once
// Calls listeners set up in data when the event system sends its object a
// pointer or drag notice: a list of entries, each an event kind and the
// callbacks for it. Every entry of the notice's kind is called, in order.

#include <vector>

#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

// The numbers are written out so that moving a line does not change a kind's value, which data
// holding the number would depend on.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16,
};

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
    COMPONENT(engine, EventTrigger)
public:
    struct Entry {
        // An entry whose kind is not set answers clicks.
        EventTriggerType eventID = EventTriggerType::PointerClick;
        Event<PointerEventData&> callback;
    };

    // The list may hold several entries of one kind: with click, down, click, a click raises the
    // first and third. The length is read again at each step, so a matching entry appended by a
    // callback still runs in the same notice.
    std::vector<Entry> triggers;

    void OnPointerEnter(PointerEventData& eventData) override { Execute(EventTriggerType::PointerEnter, eventData); }
    void OnPointerExit(PointerEventData& eventData) override { Execute(EventTriggerType::PointerExit, eventData); }
    void OnPointerDown(PointerEventData& eventData) override { Execute(EventTriggerType::PointerDown, eventData); }
    void OnPointerUp(PointerEventData& eventData) override { Execute(EventTriggerType::PointerUp, eventData); }
    void OnPointerClick(PointerEventData& eventData) override { Execute(EventTriggerType::PointerClick, eventData); }
    void OnInitializePotentialDrag(PointerEventData& eventData) override {
        Execute(EventTriggerType::InitializePotentialDrag, eventData);
    }
    void OnBeginDrag(PointerEventData& eventData) override { Execute(EventTriggerType::BeginDrag, eventData); }
    void OnDrag(PointerEventData& eventData) override { Execute(EventTriggerType::Drag, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Execute(EventTriggerType::EndDrag, eventData); }

private:
    void Execute(EventTriggerType kind, PointerEventData& eventData);
};

} // namespace engine
