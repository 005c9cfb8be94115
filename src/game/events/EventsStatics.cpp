// The events' statics at a fresh launch's values.

#include "core/GameStatics.h"
#include "events/ConfigEventController.h"
#include "events/EventButtonManager.h"
#include "events/EventGoldenManager.h"
#include "events/JourneyManager.h"
#include "events/JourneyPanel.h"

// Empties the listeners and callbacks, so none bound before the reset is called after it. The
// config data and its load flag go back together, so that the two keep agreeing.
void ResetEventsStatics() {
    EventJourney::JourneyManager::OnLoadDoneAddress.Clear();
    EventJourney::JourneyManager::OnChangeBG.Clear();
    EventJourney::JourneyPanel::OnShowAction = {};
    EventGoldenManager::ActionVisual = {};
    EventButtonManager::Reset();
    ConfigEventController::_configAllEventData.reset();
    ConfigEventController::_isLoadConfig = false;
}
