// The events' statics at a fresh launch's values.

#include "core/GameStatics.h"
#include "events/EventGoldenManager.h"
#include "events/JourneyManager.h"

void ResetEventsStatics() {
    EventJourney::JourneyManager::OnLoadDoneAddress.Clear();
    EventGoldenManager::ActionVisual = {};
}
