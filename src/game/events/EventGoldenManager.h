#pragma once
// The golden event: won levels queue gold items, counted into the event's
// stages when the player is back in the menu. It holds the queue and its
// multiplier, and the visual hook of the menu sequence. The event is active
// only while it has a record in its active state; no record is made here, so
// the queue stays empty.
//
// Main thread only.

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"

class EventGoldenManager : public engine::Component {
    COMPONENT(, EventGoldenManager)
public:
    // The collected-items visual of the menu sequence (state 1 after a
    // level, 0 at the start of the game), which runs its done action when it
    // has played. The event's menu button sets it while it is shown; unset,
    // the sequence goes on at once.
    static inline std::function<void(int state, std::function<void()> onDone)> ActionVisual;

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
