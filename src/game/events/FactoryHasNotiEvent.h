#pragma once
// The notice providers of the scheduled events, by event kind. No event
// kind of the game has one yet, so the factory starts empty.

#include "core/FactoryBase.h"
#include "events/EEventName.h"
#include "events/IHasNotiEvent.h"

class FactoryHasNotiEvent : public master::FactoryBase<EEventName, IHasNotiEvent> {
public:
    FactoryHasNotiEvent() = default;
};
