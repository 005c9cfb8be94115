#pragma once
// The hub over the timed events that follow the IEventManager contract. It
// holds the list of those managers: every component on the controller's
// object or beneath it that implements the contract, collected once at
// creation (objects inactive then are left out), in scene order. It switches
// on each event whose window has opened, answers whether an event kind runs,
// and on the way back to the main menu it runs a short pass of the events'
// join popups: the most often shown first, then the lower priority, at most
// maxShowPopupJoin a pass, one after another.
//
// Per kind the preferences keep how often its join popup was shown, at which
// level it was shown last, and how often the event was switched on
// ("get_event_<kind>_active_count"), so "event_first_show" goes out once
// per kind per installation.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Ref.h"
#include "events/DataEventNotification.h"
#include "events/DataShowEvent.h"
#include "events/EEventConfig.h"
#include "events/IEventManager.h"
#include "online/ISyncData.h"

class EventController : public master::Singleton<EventController>, public ISyncData {
    COMPONENT(, EventController)
public:
    static constexpr const char* COUNT_SHOW_EVENT_KEY = DataShowEvent::COUNT_SHOW_EVENT_KEY;
    static constexpr const char* LAST_LEVEL_SHOW_EVENT_KEY = DataShowEvent::LAST_LEVEL_SHOW_EVENT_KEY;
    // Remote mirrors of the show document and the notification texts.
    static constexpr const char* kKeyDataShowEvent = "cf_data_show_event";
    static constexpr const char* kKeyDataNotification = "cf_data_notification";

    // The show document set with the scene; "cf_data_show_event" may replace it at start.
    DataShowEvent dataShowEvent;
    // The notification texts set with the scene; "cf_data_notification" may replace them.
    DataEventNotification dataEventNotification;

    // The driven events, in scene order.
    std::vector<EventGame::IEventManager*> EventManagers() const;

    // Switches on, in list order, every event that may start now and whose
    // assets are in; each kind's join-popup record starts again, and the
    // first activation of a kind sends "event_first_show".
    void CheckActiveEvent();
    // Builds the queue of join popups due and tells whether it is not empty.
    bool HasPopupSuggestedEvent();
    // Shows the queued join popups one after another, each when the previous
    // one closed, then runs onComplete once.
    void ShowPopupSuggestedEvent(std::function<void()> onComplete);
    // Whether the first event that reports the kind runs.
    bool IsEventActive(EEventConfig kind);
    // The kind's join popup starts again: never shown.
    void ClearEventShowCache(EEventConfig kind);
    // The event notifications keep their flags when an occurrence ends.
    void ClearEventNotificationCache(EEventConfig kind);
    // The player opened the game from the notification with that identifier:
    // "noti_open" goes out when a record has it.
    void NotificationOpened(const std::string& identifier);
    // The notification with that identifier was delivered: it may be sent again.
    void RemoveDeliveredNotification(const std::string& identifier);

    // The kind's show record; a kind the document lacks gets a record of
    // priority 0 and rate 0, kept in memory.
    DataShowEvent::Data& GetShowEventData(EEventConfig kind);

    // The server's profile arrived: every notification may be sent again
    // and the show configuration is read again.
    void OnSyncData(const std::shared_ptr<UserData>& newData) override;
    void SendSyncData(const std::shared_ptr<UserData>& dataUser) override;

    // How often the kind's join popup was shown; setting it also stamps the
    // player's current level as the level of the last showing.
    static std::int32_t ShowCount(EEventConfig kind);
    static void ShowCount(EEventConfig kind, std::int32_t value);
    static std::int32_t LastLevelShow(EEventConfig kind);
    // How often the kind was switched on.
    static std::int32_t ActiveCount(EEventConfig kind);

protected:
    void Awake() override;
    void Start() override;

private:
    // Reads the remote show document and notification texts.
    void LoadConfig();
    void ShowNextPopupJoin();
    void CompletePass();

    // Components of this object's subtree.
    std::vector<engine::Ref<engine::Component>> _eventManagers;
    std::int32_t countShowPopupJoin = 0;
    std::vector<std::pair<DataShowEvent::Data, engine::Ref<engine::Component>>> listEventShow;
    std::function<void()> onShowComplete;
};
