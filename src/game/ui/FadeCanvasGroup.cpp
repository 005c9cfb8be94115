/*
 * Awake gives the trigger two entries of its own, so that a press calls FadeOut on the canvas
 * group and a release calls FadeIn.
 */
#include "ui/FadeCanvasGroup.h"

#include "engine/tween/DOTween.h"

namespace Vornic {

void FadeCanvasGroup::Awake() {
    engine::EventTrigger* trigger = eventTriggerPanel.get();
    if (!trigger) return;
    // Entries already on the trigger are dropped, so these two are its whole list.
    trigger->triggers.clear();
    // The callbacks hold this reference and not the component, and check it at each event.
    engine::Ref<CanvasGroupCustomer> group = _canvasGroup;
    engine::EventTrigger::Entry down;
    down.eventID = engine::EventTriggerType::PointerDown;
    down.callback += [group](engine::PointerEventData&) {
        if (CanvasGroupCustomer* g = group.get()) g->FadeOut();
    };
    trigger->triggers.push_back(std::move(down));
    engine::EventTrigger::Entry up;
    up.eventID = engine::EventTriggerType::PointerUp;
    up.callback += [group](engine::PointerEventData&) {
        if (CanvasGroupCustomer* g = group.get()) g->FadeIn();
    };
    trigger->triggers.push_back(std::move(up));
}

void FadeCanvasGroup::OnDisable() { engine::DOTween::Kill(this); }

void FadeCanvasGroup::OnDestroy() { engine::DOTween::Kill(this); }

} // namespace Vornic
