/*
 * Reads the golden event's live data to see whether a streak is at stake.
 */
#include "events/ItemEventLoseStreakGolden.h"

#include "events/EventGoldenBottomBar.h"
#include "events/EventGoldenData.h"
#include "events/EventGoldenManager.h"

bool ItemEventLoseStreakGolden::CanShow() {
    EventGoldenManager* golden = EventGoldenManager::Current();
    return golden && golden->IsEventActive() && golden->goldenData && golden->goldenData->multiPointState > 0;
}

void ItemEventLoseStreakGolden::Show() {
    // The entry's object goes active before the bar is set up and animated.
    ItemEventLose::Show();
    if (EventGoldenBottomBar* bar = eventGoldenBottomBar.get()) {
        bar->Initialized(nullptr);
        bar->AnimLoseStreak();
    }
}
