// The seasonal switches and windows with the played seasons, the list of
// driven event managers, their activation and the queue of their join
// popups.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/recording_log.h"
#include "core/ConfigManager.h"
#include "engine/device/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "events/EventController.h"
#include "tests/support/event_managers.h"
#include "events/SpecialEventManager.h"
#include "tests/support/Sandbox.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/loop/Clock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/ILogEvent.h"
#include "sdk/LogEvent.h"
#include "sdk/LogEventManager.h"
#include "sdk/ObjectLog.h"

namespace {

// Provides the plain sandbox for the tests of seasons and of collecting managers. The queue tests
// extend it with a controller over scripted events, whose popups stay open until the test closes
// them, so each step of the queue can be checked in turn.
class EventsTest : public SandboxTest {};

// Both a component and an event manager, with its behaviour left to NullEventManager; the
// collecting test compares nothing but addresses.
class FakeEvent : public engine::Component, public NullEventManager {
    COMPONENT(, FakeEvent)
public:
};

} // namespace

TEST_F(EventsTest, SeasonalSwitchesFollowTheConfigurationWithoutTimeCheck) {
    ConfigManager* config = ConfigManager::Instance();
    auto* seasons = engine::GameObject::Create("Seasons")->AddComponent<Vornic::SpecialEventManager>();
    // Checked before the configuration is touched, so this is the default.
    EXPECT_TRUE(seasons->IsHalloweenActive()); // the built-in seasons are switched on

    EventHalloweenConfig halloween;
    halloween.active = 0;
    EventNoelConfig noel;
    // A value other than 1 also counts as on: the switch is off at 0 and on at 2.
    noel.active = 2;
    noel.startTime = noel.endTime = 0; // long over: still on
    config->specialEventConfig.eventHalloweenConfig = halloween;
    config->specialEventConfig.eventNoelConfig = noel;
    EXPECT_FALSE(seasons->IsHalloweenActive());
    EXPECT_TRUE(seasons->IsNoelActive());
    // The configuration object holds the changed seasons, so it is removed before they can affect
    // another test.
    engine::Object::DestroyImmediate(config->gameObject());
}

TEST_F(EventsTest, ControllerCollectsActiveManagersBeneathItInSceneOrder) {
    engine::GameObject* hub = engine::GameObject::Create("Events");
    engine::GameObject* first = engine::GameObject::Create("First", hub->transform());
    engine::GameObject* off = engine::GameObject::Create("Off", hub->transform());
    engine::GameObject* second = engine::GameObject::Create("Second", hub->transform());
    auto* a = first->AddComponent<FakeEvent>();
    off->AddComponent<FakeEvent>();
    // Switched off before the controller is added, so its manager must be missing from the list
    // although it lies between the other two.
    off->SetActive(false);
    auto* b = second->AddComponent<FakeEvent>();
    auto* controller = hub->AddComponent<EventController>();
    // Comparing whole vectors checks order as well as content: a before b, as their objects stand
    // beneath the hub.
    EXPECT_EQ(controller->EventManagers(), (std::vector<EventGame::IEventManager*>{a, b}));
    engine::Object::DestroyImmediate(hub);
}

TEST_F(EventsTest, ASeasonRunsStrictlyInsideItsWindow) {
    clock.Set(1'000'000);
    ConfigManager* config = ConfigManager::Instance();
    EventHalloweenConfig halloween;
    halloween.active = 1;
    halloween.startTime = 1'000'000;
    halloween.endTime = 2'000'000;
    EventNoelConfig noel;
    noel.active = 0;
    noel.startTime = 0;
    // The Christmas window covers each time tested below, so with its switch at 0 it also shows
    // that a window alone does not make a season active.
    noel.endTime = 3'000'000;
    config->specialEventConfig.eventHalloweenConfig = halloween;
    config->specialEventConfig.eventNoelConfig = noel;
    auto* seasons = engine::GameObject::Create("Seasons")->AddComponent<Vornic::SpecialEventManager>();
    // Both ends are excluded: at exactly 1,000,000 and 2,000,000 the season is not running, one
    // millisecond further inside it is.
    for (const auto& [now, inside] : std::vector<std::pair<std::int64_t, bool>>{
             {1'000'000, false}, {1'000'001, true}, {1'999'999, true}, {2'000'000, false}}) {
        clock.Set(now);
        EXPECT_EQ(seasons->IsHalloweenTime(), inside) << now;
        EXPECT_EQ(seasons->isEventActive(), inside) << now;
    }
    // Christmas is in its window but switched off.
    EXPECT_TRUE(seasons->IsNoelTime());
    // The clock still stands at 2,000,000, where Halloween has just ended. IsNoelTime looks at the
    // window alone, while isEventActive wants the switch as well.
    EXPECT_FALSE(seasons->isEventActive());
    engine::Object::DestroyImmediate(config->gameObject());
}

TEST_F(EventsTest, ThePlayedSeasonsAreACommaListThatOnlyGrows) {
    using Seasons = Vornic::SpecialEventManager;
    EXPECT_FALSE(Seasons::IsEventPlayed(7));
    // Saving 7 a second time leaves the text at 7,9: an id already in the list is not added again.
    for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{{7, "7"}, {9, "7,9"}, {7, "7,9"}}) {
        Seasons::SaveEventPlayed(id);
        EXPECT_EQ(engine::PlayerPrefs::GetString("list_event_played"), text);
    }
    EXPECT_TRUE(Seasons::IsEventPlayed(9));
    EXPECT_FALSE(Seasons::IsEventPlayed(8));

    // A list that does not read as ids reads as empty and is replaced by the next save.
    engine::PlayerPrefs::SetString("list_event_played", "7,,9");
    {
        engine::LogCapture log;
        // The empty item between the commas spoils the whole list, so even the 7 that stands in it
        // is not found.
        EXPECT_FALSE(Seasons::IsEventPlayed(7));
        EXPECT_TRUE(log.Contains("correct format list event"));
    }
    engine::LogCapture quiet;
    // The save starts from an empty list, so the result is 12 alone and nothing of the damaged
    // text survives.
    Seasons::SaveEventPlayed(12);
    EXPECT_EQ(engine::PlayerPrefs::GetString("list_event_played"), "12");
}

namespace {

class EventQueueTest : public EventsTest {
protected:
    // A controller over events of these kinds, in this order.
    EventController* Controller(const std::vector<EEventConfig>& kinds) {
        hub_ = engine::GameObject::Create("Events");
        for (EEventConfig kind : kinds) {
            // Events are created beneath the hub in the order given, and that order is the one in
            // which their popups are offered.
            auto* event = engine::GameObject::Create("Event", hub_->transform())->AddComponent<ScriptedEvent>();
            event->kind = kind;
            event->opened = &opened;
            // An opened popup notes its name in opened and leaves its closing function in pending,
            // so a test closes the latest popup by calling the last entry.
            event->pending = &pending;
            events.push_back(event);
        }
        return hub_->AddComponent<EventController>();
    }
    void TearDown() override {
        // Tests that do not ask for a controller have no hub. The events point at this fixture's
        // lists, so they are destroyed while those still exist.
        if (hub_) engine::Object::DestroyImmediate(hub_);
        EventsTest::TearDown();
    }

    engine::GameObject* hub_ = nullptr;
    std::vector<ScriptedEvent*> events;
    std::vector<std::string> opened;
    std::vector<std::function<void()>> pending;
};

} // namespace

TEST_F(EventQueueTest, WithoutEventsThereIsNothingToStartOrSuggest) {
    EventController* controller = Controller({});
    controller->CheckActiveEvent();
    EXPECT_FALSE(controller->HasPopupSuggestedEvent());
    int done = 0;
    // With nothing to show, the callback runs at once, so a caller waiting for the popups is not
    // held up.
    controller->ShowPopupSuggestedEvent([&] { ++done; });
    EXPECT_EQ(done, 1);
}

TEST_F(EventQueueTest, AnEventStartsWhenItMayAndItsFirstStartIsReportedOnce) {
    std::vector<zentrik::sdk::ObjectLog> records;
    auto* log = engine::GameObject::Create("LogEventManager")->AddComponent<zentrik::sdk::LogEventManager>();
    KeepRecordsOnly(*log, records);
    EventController* controller = Controller({EEventConfig::Event_Golden, EEventConfig::Event_Golden_2});
    // Just the second event may start, so the first serves as the check that others are left
    // alone.
    events[1]->canStart = true;
    // With a second argument ShowCount stores the value, with one it reads it. The 4 stands for
    // popups already shown, which the start must set back to 0.
    EventController::ShowCount(EEventConfig::Event_Golden_2, 4);

    controller->CheckActiveEvent();
    EXPECT_EQ(events[0]->starts, 0);
    EXPECT_EQ(events[1]->starts, 1);
    // Its join-popup record starts again.
    EXPECT_EQ(EventController::ShowCount(EEventConfig::Event_Golden_2), 0);
    EXPECT_EQ(EventController::LastLevelShow(EEventConfig::Event_Golden_2), 0);
    EXPECT_EQ(EventController::ActiveCount(EEventConfig::Event_Golden_2), 1);
    // The record goes with the first start, when the active count becomes 1. The later check
    // starts the event again and raises the count to 2 without adding a record.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].log["eventName"], "event_first_show");
    EXPECT_EQ(records[0].log["eventData"]["event_name"], "Event_Golden_2");
    EXPECT_EQ(records[0].log["eventData"]["placement"], 0);

    controller->CheckActiveEvent();
    EXPECT_EQ(events[1]->starts, 2);
    EXPECT_EQ(EventController::ActiveCount(EEventConfig::Event_Golden_2), 2);
    EXPECT_EQ(records.size(), 1u);
    engine::Object::DestroyImmediate(log->gameObject());
}

TEST_F(EventQueueTest, EventWindowAndNotificationRecordsCarryTheirFieldsInOrder) {
    std::vector<zentrik::sdk::ObjectLog> records;
    auto* log = engine::GameObject::Create("LogEventManager")->AddComponent<zentrik::sdk::LogEventManager>();
    KeepRecordsOnly(*log, records);
    // Placements and reasons are written as numbers: home_icon appears as 1, end_level_icon as 3
    // and out_of_time as 1.
    LogEvent::LogEventOpen("Event_Golden", LogEvent::EventPlacement::home_icon, 2);
    LogEvent::LogEventEventClose("Event_Golden", LogEvent::EventCloseReason::out_of_time,
                                 LogEvent::EventPlacement::end_level_icon, 75, 2);
    LogEvent::LogEventEnd("Event_Sky_Race", 3600, 4, 1);
    LogEvent::LogNotificationOpen("daily_gift", "reminder");
    ASSERT_EQ(records.size(), 4u);
    // The data is compared as text, so a change in field order fails even when the values agree.
    // In event_close the order differs from the call: 75 is passed before the index 2 but written
    // last.
    const struct {
        const char* name;
        const char* data;
    } expected[] = {
        {"event_open", R"({"event_name":"Event_Golden","placement":1,"open_index":2})"},
        {"event_close", R"({"event_name":"Event_Golden","placement":3,"open_index":2,"reason":1,"event_duration":75})"},
        {"event_end", R"({"event_name":"Event_Sky_Race","event_duration":3600,"event_stage":4,"event_ranking":1})"},
        {"noti_open", R"({"noti_name":"daily_gift","noti_cate":"reminder"})"},
    };
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].log["eventName"], expected[i].name);
        EXPECT_EQ(records[i].log["eventData"].dump(), expected[i].data) << expected[i].name;
    }
    engine::Object::DestroyImmediate(log->gameObject());
}

TEST_F(EventQueueTest, OnlyRunningUnjoinedEventsWithAJoinPopupNotYetShownAreSuggested) {
    EventController* controller = Controller({EEventConfig::Event_Golden, EEventConfig::Event_Golden_2,
                                              EEventConfig::Event_Sky_Race, EEventConfig::Event_Pinata});
    // Only the first event meets all the conditions. Each of the others misses one: the second is
    // already joined, the third has no join popup and the fourth is not running.
    events[0]->active = true;
    events[1]->active = true;
    events[1]->joined = true;
    events[2]->active = true;
    events[2]->hasPopup = false;
    events[3]->active = false;
    EXPECT_TRUE(controller->HasPopupSuggestedEvent());
    int done = 0;
    controller->ShowPopupSuggestedEvent([&] { ++done; });
    EXPECT_EQ(opened, std::vector<std::string>{"Event_Golden"});
    // The callback waits for the popup to be closed, not merely opened.
    EXPECT_EQ(done, 0);
    pending.back()();
    EXPECT_EQ(done, 1);
    // The showing is counted, and a count above zero is what keeps the event from being suggested
    // again below.
    EXPECT_EQ(EventController::ShowCount(EEventConfig::Event_Golden), 1);

    // Shown once: not suggested again until the event starts anew.
    EXPECT_FALSE(controller->HasPopupSuggestedEvent());
}

TEST_F(EventQueueTest, APassShowsAtMostTwoJoinPopupsOneAfterAnother) {
    EventController* controller =
        Controller({EEventConfig::Event_Golden, EEventConfig::Event_Golden_2, EEventConfig::Event_Sky_Race});
    // All three events qualify, so the limit of two is the one thing that can hold back the third.
    for (ScriptedEvent* event : events) event->active = true;
    ASSERT_TRUE(controller->HasPopupSuggestedEvent());
    int done = 0;
    controller->ShowPopupSuggestedEvent([&] { ++done; });
    EXPECT_EQ(opened, std::vector<std::string>{"Event_Golden"});
    // Closing the first popup opens the second, whose closing function is then the last entry in
    // pending.
    pending.back()();
    EXPECT_EQ(opened, (std::vector<std::string>{"Event_Golden", "Event_Golden_2"}));
    EXPECT_EQ(done, 0);
    // Closing the second ends the pass: the callback runs and no third popup opens.
    pending.back()();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(opened.size(), 2u);
    // The third event's count is untouched, so this pass has not used up its chance of being
    // suggested later.
    EXPECT_EQ(EventController::ShowCount(EEventConfig::Event_Sky_Race), 0);
}
