#pragma once
// Whether an event of one kind has something to show the player.

#include "events/EEventName.h"

class DB_Event;
class DataEventUser;

class IHasNotiEvent {
public:
    virtual ~IHasNotiEvent() = default;
    virtual EEventName GetEventName() const = 0;
    // The player's record may be null.
    virtual bool HasNoti(const DB_Event& event, const DataEventUser* user) const = 0;
};
