#pragma once
// The golden event: won levels queue gold items, counted into the event's
// stages when the player is back in the menu. So far it holds the queue and
// its multiplier; the event's record and time window come with the event
// itself, and until a record exists the event is not active.
//
// Main thread only.

#include <cstdint>

#include "engine/core/Component.h"

class EventGoldenManager : public engine::Component {
    COMPONENT(, EventGoldenManager)
public:
    // Gold items won and not yet counted into the stages.
    std::int32_t goldItemQueue = 0;

    // The golden event runs (it has a record in its active state).
    bool IsEventActive() const { return hasActiveRecord_; }
    // The win-streak step of the items queued next; 1 when there is no record.
    std::int32_t MultiPoint() const { return 1; }
    // When the event is active, queues amount × MultiPoint() items.
    void AddQueue(std::int32_t amount);

private:
    bool hasActiveRecord_ = false;
};
