#pragma once
// The local event scheduler. It keeps the list of scheduled events
// ("dadastuasaer.vade") and one player record per event, generates local
// events at game start from the groups of templates of each position (the
// group of the day, one generation per position until its events close),
// moves the events through their phases and closes the expired ones with
// their records, raising GameEvent::OnCloseEvent for each. At a new day the
// records' daily counters restart.
//
// "cf_state_request_local_event": 0 no local events, 1 generate them, any
// other value closes every local event.
//
// Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/Event.h"
#include "events/AbsEventManager.h"
#include "events/DataEventUser.h"
#include "events/FactoryGetTimeEventLocal.h"
#include "events/FactoryHasNotiEvent.h"
#include "events/WrapGroupDB_Event.h"

class EventManager : public AbsEventManager {
    COMPONENT(, EventManager)
public:
    static constexpr int LIMIT_ITEM_DAILY = 200;
    static constexpr std::string_view FILE_DATA_EVENT = "dadastuasaer.vade";
    static constexpr std::string_view FILE_DATA_EVENT_USER = "daetaevsfentuasaer_";
    static constexpr const char* kKeyStateRequestLocalEvent = "cf_state_request_local_event";
    static constexpr const char* kKeyTimeRequestEvent = "cf_time_request_event";
    static constexpr const char* kKeyLastTimeRequestEventOnline = "last_time_request_event_online";
    static constexpr const char* kLocalPrefix = "Local_";
    // The built-in groups of local-event templates.
    static constexpr const char* kLocalEventsResource = "Events/LocalEventGroups";

    // The groups of templates per position (the game's built-in data).
    std::vector<WrapGroupDB_Event> allDbEventLocal;
    std::map<std::string, DataEventUser> dicDataEventUser;
    std::vector<DB_Event> listEvent;
    FactoryHasNotiEvent fac_HasNoti;
    FactoryGetTimeEventLocal fac_GetTimeEventLocal;
    bool hasRegisterEvent = false;

    // The groups of a built-in resource, or none (one log line) when it is
    // missing or does not read.
    static std::vector<WrapGroupDB_Event> LoadGroups(std::string_view resource);

    static int StateRequestLocalEvent();
    static void StateRequestLocalEvent(int value);
    static int TimeRequestEvent();
    static std::int64_t LastTimeRequestEventOnline();

    std::string GetName() const override { return "EventManager"; }
    std::vector<DB_Event>& GetAllDBEvent() override { return listEvent; }
    DB_Event* GetDBEvent(const std::string& id, bool update) override;
    DB_Event* GetDBEvent(EEventName name, EEventPosition position, bool update) override;
    void UpdateEvent() override;
    void RequestEventOnline(RequestCallback callback, const std::shared_ptr<DataUser>& user) override;
    void RequestEventLocal() override;
    bool IsClaim(const DB_EventGift& gift) override;
    bool IsDone(const DB_EventGift& gift) override;
    bool IsUnlockVip(const DB_EventGift& gift) override;
    bool IsUnlockVip(const std::string& eventId) override;
    int GetAmountUsed(const DB_EventGift& gift) override;
    void SetUnlockVip(const std::string& eventId, bool value) override;
    void SetGiftState(const DB_EventGift& gift, std::uint8_t state, bool setAmount, int amount, bool add) override;
    void AddProgress(std::int16_t idCollection, int value, bool add) override;
    void AddProgress(const std::string& eventId, int value, bool add) override;
    int GetProgress(const std::string& eventId) override;
    void CloseEvent(const std::string& eventId) override;
    void CloseEvent(EEventName name, EEventPosition position) override;

    std::string GetLangValue(const std::string& eventId, const std::string& languageCode, const std::string& key);
    bool HasNoti(const std::string& eventId);
    bool HasNotiEvent(const DB_Event& event);
    void SetTimeWatchAds(const std::string& eventId, std::int64_t instant);
    std::int64_t GetLastTimeWatchAds(const std::string& eventId);
    int GetCollectInDay(const std::string& eventId);
    static bool IsLimitCollectDaily(const DB_Event& event) { return event.limitDaily > 0; }
    DataEventUser& DefaultDataEvent(const DB_Event& event);
    DataEventUser& DefaultDataEvent(const std::string& eventId, std::int16_t idCollection);
    void AddEventData(std::vector<DB_Event> events);
    void SaveDataEvent();
    void SaveDataEventUser(const std::string& eventId);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnStartGame();
    void OnNewDay();
    void CloseEventAt(std::size_t index);
    // The local events generated for this start, one set per position.
    std::vector<DB_Event> GenerateLocalEvents(std::int64_t now) const;
    void AddProgress(const DB_Event& event, int value, bool add);
    DataEventUser* Record(const std::string& eventId);

    engine::EventToken startGameToken_ = engine::kNoEventToken;
    engine::EventToken newDayToken_ = engine::kNoEventToken;
    engine::EventToken receivedDataToken_ = engine::kNoEventToken;
};
