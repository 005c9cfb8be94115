#include "events/EventRaceManager.h"

void EventRaceManager::UpdateEventOnCompleteLevel() {
    if (!IsJoinEvent() || stateFinish != 0) return;
    // A joined, undecided race: its progress step is part of the race's own build.
}
