/*
 * Picks at most one loss warning from an ordered list of entries. The order of the list is the
 * priority, because the search stops at the first entry that qualifies.
 */
#include "events/VisualLoseStreak.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "events/EventController.h"
#include "events/ItemEventLose.h"

bool VisualLoseStreak::CheckAnyLoseStreak() {
    for (const engine::Ref<ItemEventLose>& entry : itemEventLoseStreaks)
        if (entry && entry->CanShow()) return true;
    return false;
}

bool VisualLoseStreak::ShowVisual() {
    gameObject()->SetActive(true);
    EventController* events = EventController::Instance();
    for (const engine::Ref<ItemEventLose>& ref : itemEventLoseStreaks) {
        ItemEventLose* entry = ref.get();
        // Null entries are passed over. Without an event controller none qualifies, and the result
        // is false with the panel already active.
        if (!entry || !events || !events->IsEventActive(entry->eventConfig) || !entry->CanShow()) continue;
        entry->Show();
        return true;
    }
    return false;
}

void VisualLoseStreak::Hide() {
    // Entries are hidden before their panel is deactivated.
    for (const engine::Ref<ItemEventLose>& entry : itemEventLoseStreaks)
        if (entry) entry->Hide();
    gameObject()->SetActive(false);
}

void VisualLoseStreak::OnDestroy() { engine::DOTween::Kill(this); }
