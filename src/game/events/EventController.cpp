#include "events/EventController.h"

#include "engine/core/GameObject.h"

void EventController::Awake() {
    master::Singleton<EventController>::Awake();
    _eventManagers = gameObject()->GetComponentsInChildren<EventGame::IEventManager>(false);
}
