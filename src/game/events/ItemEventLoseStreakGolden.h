#pragma once
// The golden event's entry of the loss-warning panel: while the event runs
// with a win streak (its point multiplier above the first step), leaving the
// level ends the streak, which the entry's golden bar plays out.

#include "engine/core/Ref.h"
#include "events/ItemEventLose.h"

class EventGoldenBottomBar;

class ItemEventLoseStreakGolden : public ItemEventLose {
    COMPONENT(, ItemEventLoseStreakGolden)
public:
    engine::Ref<EventGoldenBottomBar> eventGoldenBottomBar;

    // The golden event runs and its streak step is above 0.
    bool CanShow() override;
    // Shows the entry, sets its bar up and plays the streak's loss on it.
    void Show() override;
};
