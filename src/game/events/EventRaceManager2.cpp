#include "events/EventRaceManager2.h"

void EventRaceManager2::UpdateEventOnCompleteLevel() {
    if (!IsJoinEvent() || stateFinish != 0) return;
    // A joined, undecided race: its progress step is part of the race's own build.
}
