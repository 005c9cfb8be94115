#pragma once
// The hub over the timed events that follow the IEventManager contract. So
// far it holds the list of those managers: every component on the
// controller's object or beneath it that implements the contract, collected
// once at creation (objects inactive then are left out), in scene order.
//
// Main thread only.

#include <vector>

#include "core/Singleton.h"
#include "events/IEventManager.h"

class EventController : public master::Singleton<EventController> {
    COMPONENT(, EventController)
public:
    const std::vector<EventGame::IEventManager*>& EventManagers() const { return _eventManagers; }

protected:
    void Awake() override;

private:
    // Components of this object's subtree; they live as long as the controller.
    std::vector<EventGame::IEventManager*> _eventManagers;
};
