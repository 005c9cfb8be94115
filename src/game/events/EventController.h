#pragma once
// The hub over the timed events that follow the IEventManager contract. It
// holds the list of those managers: every component on the controller's
// object or beneath it that implements the contract, collected once at
// creation (objects inactive then are left out), in scene order. It switches
// on each event whose window has opened, and on the way back to the main
// menu it runs a short queue of the events' join popups: at most
// maxShowPopupJoin a pass, in list order, one after another.
//
// Per kind the preferences keep how often its join popup was shown, at which
// level it was shown last, and how often the event was switched on.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "events/EEventConfig.h"
#include "events/IEventManager.h"

class EventController : public master::Singleton<EventController> {
    COMPONENT(, EventController)
public:
    static constexpr const char* COUNT_SHOW_EVENT_KEY = "count_show_event";
    static constexpr const char* LAST_LEVEL_SHOW_EVENT_KEY = "last_level_show_event";
    // Join popups shown in one pass.
    static constexpr std::int32_t kDefaultMaxShowPopupJoin = 2;

    std::int32_t maxShowPopupJoin = kDefaultMaxShowPopupJoin;

    const std::vector<EventGame::IEventManager*>& EventManagers() const { return _eventManagers; }

    // Switches on, in list order, every event that may start now and whose
    // assets are in; each kind's join-popup record starts again, and the
    // first activation of a kind sends "event_first_show".
    void CheckActiveEvent();
    // Builds the queue of join popups due (events that run, not joined, with
    // a join popup, never shown since their activation) and tells whether it
    // is not empty.
    bool HasPopupSuggestedEvent();
    // Shows the queued join popups one after another, each when the previous
    // one closed, then runs onComplete once.
    void ShowPopupSuggestedEvent(std::function<void()> onComplete);

    // How often the kind's join popup was shown; setting it also stamps the
    // player's current level as the level of the last showing.
    static std::int32_t ShowCount(EEventConfig kind);
    static void ShowCount(EEventConfig kind, std::int32_t value);
    static std::int32_t LastLevelShow(EEventConfig kind);
    // How often the kind was switched on ("get_event_{kind}_active_count").
    static std::int32_t ActiveCount(EEventConfig kind);

protected:
    void Awake() override;

private:
    void ShowNextPopupJoin();

    // Components of this object's subtree; they live as long as the controller.
    std::vector<EventGame::IEventManager*> _eventManagers;
    std::int32_t countShowPopupJoin = 0;
    std::vector<EventGame::IEventManager*> listEventShow;
    std::function<void()> onShowComplete;
};
