#include "engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::Execute(EventTriggerType kind, PointerEventData& eventData) {
    // By index: a callback may add entries while the list is walked.
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        if (triggers[i].eventID != kind) continue;
        const Event<PointerEventData&> callback = triggers[i].callback; // a copy outlives a removed entry
        callback.Raise(eventData);
    }
}

} // namespace engine
