#pragma once
// The base of the event scheduler: the events it keeps, their player
// records and gifts, progress, and closing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "events/DB_Event.h"
#include "events/DB_EventGift.h"
#include "events/EEventName.h"
#include "events/EEventPosition.h"

class DataUser;

class AbsEventManager : public engine::Component {
    COMPONENT(, AbsEventManager)
public:
    // Answers the state of an online request: 2 once the kept events were updated.
    using RequestCallback = std::function<void(int)>;

    virtual std::string GetName() const { return "AbsEventManager"; }
    virtual std::vector<DB_Event>& GetAllDBEvent() = 0;
    // The event, or null; `update` first moves every event to its current phase.
    virtual DB_Event* GetDBEvent(const std::string& id, bool update) = 0;
    virtual DB_Event* GetDBEvent(EEventName name, EEventPosition position, bool update) = 0;
    virtual void UpdateEvent() = 0;
    virtual void RequestEventOnline(RequestCallback callback, const std::shared_ptr<DataUser>& user) = 0;
    virtual void RequestEventLocal() = 0;
    virtual bool IsClaim(const DB_EventGift& gift) = 0;
    virtual bool IsDone(const DB_EventGift& gift) = 0;
    virtual bool IsUnlockVip(const DB_EventGift& gift) = 0;
    virtual bool IsUnlockVip(const std::string& eventId) = 0;
    virtual int GetAmountUsed(const DB_EventGift& gift) = 0;
    virtual void SetUnlockVip(const std::string& eventId, bool value) = 0;
    virtual void SetGiftState(const DB_EventGift& gift, std::uint8_t state, bool setAmount, int amount, bool add) = 0;
    virtual void AddProgress(std::int16_t idCollection, int value, bool add) = 0;
    virtual void AddProgress(const std::string& eventId, int value, bool add) = 0;
    virtual int GetProgress(const std::string& eventId) = 0;
    virtual void CloseEvent(const std::string& eventId) = 0;
    virtual void CloseEvent(EEventName name, EEventPosition position) = 0;
};
