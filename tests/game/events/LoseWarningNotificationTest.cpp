// The loss-warning panel of the quit-level popup (which entry shows, the
// golden streak's entry and its bar) and the event notification records
// (look-ups, repeated records in the remote texts, the opened notification).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "events/ConfigEventType.h"
#include "core/DataManager.h"
#include "core/ZkTime.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/UiBuilder.h"
#include "events/EventController.h"
#include "events/EventGoldenBottomBar.h"
#include "events/EventGoldenData.h"
#include "events/EventGoldenManager.h"
#include "events/EventGoldenMultiPointControl.h"
#include "events/ItemEventLose.h"
#include "events/ItemEventLoseStreakGolden.h"
#include "events/VisualLoseStreak.h"
#include "sdk/LogEventManager.h"
#include "sdk/ObjectLog.h"
#include "tests/support/Sandbox.h"
#include "tests/support/event_managers.h"
#include "tests/support/recording_log.h"

namespace {

// A fixed time in milliseconds, so the golden event's window can be laid around it.
constexpr std::int64_t kWarnNow = 1'780'308'000'000;

// An entry whose answer the test sets.
class ScriptedLoseEntry : public ItemEventLose {
    COMPONENT(, ScriptedLoseEntry)
public:
    bool canShow = false;
    bool CanShow() override { return canShow; }
};

// Builds the panel, its entries and the event controller by hand on a bare canvas. Tests call
// Events or create a controller themselves, and those that loop destroy what they built at the end
// of each pass, so the next pass starts with a fresh controller.
class LoseWarningTest : public SandboxTest {
protected:
    LoseWarningTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    void SetUp() override {
        // The clock is set before ZkTime is created, so the game time starts from this moment.
        // Level 12 is above the unlock level of 10 that the golden event is given below.
        clock.Set(kWarnNow);
        engine::GameObject::Create("ZkTime")->AddComponent<gametime::ZkTime>();
        DataManager::Level(12);
    }
    void TearDown() override {
        // Tweens are stopped before the base class tears the sandbox down, so that none is left
        // running on destroyed objects.
        engine::DOTween::KillAll();
        SandboxTest::TearDown();
    }

    // An event controller over scripted running events of these kinds.
    void Events(const std::vector<EEventConfig>& running) {
        engine::GameObject* hub = engine::GameObject::Create("EventController");
        for (EEventConfig kind : running) {
            auto* event = engine::GameObject::Create("Event", hub->transform())->AddComponent<ScriptedEvent>();
            event->kind = kind;
            event->active = true;
        }
        hub->AddComponent<EventController>();
        engine_.Step(1.0f / 60.0f);
    }

    VisualLoseStreak* Panel() {
        return engine::ui::Node(canvas_, "VisualLoseStreak").Stretch().go()->AddComponent<VisualLoseStreak>();
    }

    // The entry starts inactive, so finding it active later means the panel switched it on. The
    // order of the calls is the order in the panel's list, which decides who wins when several
    // entries qualify.
    ScriptedLoseEntry* Entry(VisualLoseStreak* panel, EEventConfig kind, bool canShow) {
        auto* entry = engine::ui::Node(engine::ui::Node::Of(panel->gameObject()), "Entry").Stretch().go()->AddComponent<ScriptedLoseEntry>();
        entry->eventConfig = kind;
        entry->canShow = canShow;
        entry->gameObject()->SetActive(false);
        panel->itemEventLoseStreaks.emplace_back(entry);
        return entry;
    }

    // Created with the fixture, before SetUp runs; Panel places its node under it.
    engine::ui::Node canvas_ = engine::ui::Canvas("UICanvas", {1080.0f, 1920.0f});
};

// ShowVisual's result tells whether an entry was shown, not whether the panel is visible: here it
// returns false and the panel is active all the same. A caller that wants no empty panel has to
// ask CheckAnyLoseStreak first.
TEST_F(LoseWarningTest, APanelWithoutEntriesHasNothingToShowYetComesUpEmpty) {
    Events({});
    VisualLoseStreak* panel = Panel();
    EXPECT_FALSE(panel->CheckAnyLoseStreak());
    EXPECT_FALSE(panel->ShowVisual());
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    panel->Hide();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

// The two calls ask different questions. CheckAnyLoseStreak looks at CanShow alone, while
// ShowVisual also needs the entry's kind to be running. The fourth row shows the gap: the first
// entry can show but its event is not running, so any is true and nothing is shown. In the first
// row both entries qualify and the second stays off.
TEST_F(LoseWarningTest, OnlyTheFirstEntryOfARunningKindWithSomethingToLoseShows) {
    const struct {
        bool firstCan, firstRuns, secondCan;
        bool any, shown;
        int shownIndex; // -1: none
    } cases[] = {
        {true, true, true, true, true, 0},
        {false, true, true, true, true, 1},
        {true, false, true, true, true, 1},
        {true, false, false, true, false, -1},
        {false, true, false, false, false, -1},
    };
    for (const auto& c : cases) {
        // Event_Golden_2 runs in every case, so the second entry depends on its CanShow answer and
        // on the first entry not being shown.
        std::vector<EEventConfig> running{EEventConfig::Event_Golden_2};
        if (c.firstRuns) running.push_back(EEventConfig::Event_Golden);
        Events(running);
        VisualLoseStreak* panel = Panel();
        ScriptedLoseEntry* first = Entry(panel, EEventConfig::Event_Golden, c.firstCan);
        ScriptedLoseEntry* second = Entry(panel, EEventConfig::Event_Golden_2, c.secondCan);
        // Starts from a hidden panel, so the active flags checked below come from ShowVisual.
        panel->Hide();
        EXPECT_EQ(panel->CheckAnyLoseStreak(), c.any) << c.shownIndex;
        EXPECT_EQ(panel->ShowVisual(), c.shown) << c.shownIndex;
        EXPECT_EQ(first->gameObject()->activeSelf(), c.shownIndex == 0);
        EXPECT_EQ(second->gameObject()->activeSelf(), c.shownIndex == 1);
        // Hide must switch off the entry that was shown as well as the panel, or it would still be
        // active the next time the panel opens.
        panel->Hide();
        EXPECT_FALSE(first->gameObject()->activeSelf());
        EXPECT_FALSE(second->gameObject()->activeSelf());
        engine::Object::DestroyImmediate(panel->gameObject());
        // The controller is reached through Instance(), so the old one must be gone before the
        // next case creates its own.
        engine::Object::DestroyImmediate(EventController::Instance()->gameObject());
    }
}

// Step 2 is a streak that can be lost and step 0 is none. The same event runs in both passes, so
// the difference in the result comes from the streak and not from the event being closed.
TEST_F(LoseWarningTest, TheGoldenEntryWarnsOnlyOfARunningStreakAndPlaysItsLossOnTheBar) {
    for (const int step : {2, 0}) {
        // The golden event under the controller, running with the streak at step.
        engine::Prefab scene{"Events", [](engine::Transform* parent) {
                                 engine::GameObject* root = engine::GameObject::Create("EventController", parent);
                                 // The manager is placed under the root before the controller is
                                 // added, in the same order as in Events.
                                 engine::GameObject::Create("EventGoldenManager", root->transform())
                                     ->AddComponent<EventGoldenManager>()
                                     ->SetUpDefaults();
                                 root->AddComponent<EventController>();
                                 return root;
                             }};
        engine::GameObject* events = engine::Instantiate(scene);
        EventGoldenManager* golden = EventGoldenManager::Current();
        ASSERT_NE(golden, nullptr);
        // The window opened one second ago and ends 86,400,000 ms, or 24 hours, from now. With the
        // unlock level of 10 below the player's 12, ActiveEvent can start the event, which the
        // assertion confirms before the streak is set.
        EventDataConfig window;
        window.eventType = ConfigEventType::Special;
        window.levelUnlock = 10;
        window.specialStartTime = kWarnNow - 1000;
        window.specialEndTime = kWarnNow + 86'400'000;
        golden->groupEventGolden[0].eventDataConfig = window;
        golden->ActiveEvent();
        ASSERT_TRUE(golden->IsEventActive());
        // Both values get the same step, so no difference between the stored streak and its
        // temporary copy is left to affect the entry.
        golden->goldenData->multiPointState = step;
        golden->goldenData->multiPointStateTemp = step;

        VisualLoseStreak* panel = Panel();
        auto* entry = engine::ui::Node(engine::ui::Node::Of(panel->gameObject()), "Golden").Stretch().go()
                          ->AddComponent<ItemEventLoseStreakGolden>();
        // The bar is built from its own template under the entry and linked by hand. The entry
        // plays the loss through this link, so it must be set before the panel is shown.
        engine::GameObject* bar = EventGoldenBottomBar::Template().build(entry->gameObject()->transform());
        entry->eventGoldenBottomBar = bar->GetComponent<EventGoldenBottomBar>();
        panel->itemEventLoseStreaks.emplace_back(entry);
        engine_.Step(1.0f / 60.0f);

        panel->Hide();
        const bool any = panel->CheckAnyLoseStreak();
        // Shows the panel only after a positive check, so with step 0 the entry stays inactive and
        // no tween is started.
        if (any) panel->ShowVisual();
        EXPECT_EQ(any, step > 0) << step;
        EXPECT_EQ(entry->gameObject()->activeSelf(), step > 0) << step;
        // The tween is looked up by its target, the bar's multi-point control, so an animation
        // elsewhere would not satisfy this check.
        EXPECT_EQ(engine::DOTween::IsTweening(entry->eventGoldenBottomBar->eventGoldenMultiPointControl.get()), step > 0)
            << "the bar plays the streak's loss";
        // Stopped before the panel is destroyed, because the tween's target is part of it.
        engine::DOTween::KillAll();
        engine::Object::DestroyImmediate(panel->gameObject());
        engine::Object::DestroyImmediate(events);
    }
}

using Notice = DataEventNotification::Data;

// Fills in the fields that the look-ups compare; the title keeps its default.
Notice Record(const char* identifier, EEventConfig kind, EventNotificationType type) {
    Notice record;
    record.identifier = identifier;
    record.eventConfig = kind;
    record.notificationType = type;
    return record;
}

// A record is dropped if an earlier one has the same identifier, or the same pair of kind and
// type. In the third case b repeats a's pair 9 and 0, and the last record repeats the identifier
// a, so one record is kept and two lines are logged. Sharing the kind alone is allowed, as the
// first case shows.
TEST_F(LoseWarningTest, RepeatedNotificationRecordsInTheRemoteTextLeaveTheFirstWithALogLine) {
    const struct {
        const char* text;
        std::vector<std::string> kept;
        int dropped;
    } cases[] = {
        {R"([{"eventConfig": 9, "notificationType": 0, "identifier": "a"},
             {"eventConfig": 9, "notificationType": 1, "identifier": "b"}])", {"a", "b"}, 0},
        {R"([{"eventConfig": 9, "notificationType": 0, "identifier": "a", "title": "first"},
             {"eventConfig": 15, "notificationType": 1, "identifier": "a", "title": "second"}])", {"a"}, 1},
        {R"([{"eventConfig": 9, "notificationType": 0, "identifier": "a"},
             {"eventConfig": 9, "notificationType": 0, "identifier": "b"},
             {"eventConfig": 9, "notificationType": 2, "identifier": "a"}])", {"a"}, 2},
    };
    for (const auto& c : cases) {
        // The text must be in the preferences before the controller exists, because it reads its
        // records from there while starting up.
        engine::PlayerPrefs::SetString(EventController::kKeyDataNotification, c.text);
        engine::LogCapture log;
        engine::GameObject* hub = engine::GameObject::Create("EventController");
        EventController* controller = hub->AddComponent<EventController>();
        engine_.Step(1.0f / 60.0f);
        std::vector<std::string> kept;
        for (const Notice& record : controller->dataEventNotification.data) kept.push_back(record.identifier);
        EXPECT_EQ(kept, c.kept) << c.text;
        int dropped = 0;
        // Each dropped record logs one line naming DataEventNotification, so counting those lines
        // counts the drops.
        for (const auto& line : log.Lines())
            if (line.text.find("DataEventNotification") != std::string::npos) ++dropped;
        EXPECT_EQ(dropped, c.dropped) << c.text;
        if (const Notice* a = controller->dataEventNotification.GetNotificationData("a")) {
            // The title shows which of two records with the same identifier was kept, which the
            // identifier alone cannot.
            EXPECT_NE(a->title, "second");
        }
        engine::Object::DestroyImmediate(hub);
    }
}

// Both overloads return a null pointer when nothing matches, so callers must check before reading.
// The kind and the type must match together: EndEvent exists here, but not for Event_Golden_2.
TEST_F(LoseWarningTest, NotificationsAreFoundByIdentifierAndByKindAndType) {
    DataEventNotification notices;
    notices.data = {Record("golden_start", EEventConfig::Event_Golden, EventNotificationType::StartEvent),
                    Record("golden_end", EEventConfig::Event_Golden, EventNotificationType::EndEvent)};
    const Notice* end = notices.GetNotificationData(EEventConfig::Event_Golden, EventNotificationType::EndEvent);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->identifier, "golden_end");
    EXPECT_EQ(notices.GetNotificationData(EEventConfig::Event_Golden_2, EventNotificationType::EndEvent), nullptr);
    ASSERT_NE(notices.GetNotificationData("golden_start"), nullptr);
    EXPECT_EQ(notices.GetNotificationData("golden_start")->notificationType, EventNotificationType::StartEvent);
    EXPECT_EQ(notices.GetNotificationData("unknown"), nullptr);
}

TEST_F(LoseWarningTest, AnOpenedNotificationIsReportedOnlyForAKnownRecordAndADeliveredOneMaySendAgain) {
    // Declared before the log manager that fills it, and the manager is destroyed at the end of
    // the test while the vector still exists.
    std::vector<zentrik::sdk::ObjectLog> records;
    auto* log = engine::GameObject::Create("LogEventManager")->AddComponent<zentrik::sdk::LogEventManager>();
    KeepRecordsOnly(*log, records);
    engine::GameObject* hub = engine::GameObject::Create("EventController");
    EventController* controller = hub->AddComponent<EventController>();
    engine_.Step(1.0f / 60.0f);
    // Assigned after the first frame, so the records the controller loads while starting cannot
    // replace these.
    controller->dataEventNotification.data = {
        Record("golden_start", EEventConfig::Event_Golden, EventNotificationType::StartEvent)};

    controller->NotificationOpened("unknown");
    EXPECT_TRUE(records.empty());
    controller->NotificationOpened("golden_start");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].log["eventName"], "noti_open");
    // The category is the record's identifier, while the name is the fixed word event. Comparing
    // the dumped text also pins the order of the two keys.
    EXPECT_EQ(records[0].log["eventData"].dump(), R"({"noti_name":"event","noti_cate":"golden_start"})");

    const Notice& record = controller->dataEventNotification.data[0];
    // Clears the flag first, so that the true read below can only come from
    // RemoveDeliveredNotification. The setter can be called on a const record, and the reference
    // stays valid because the list is not changed in between.
    record.isSendNotification(false);
    controller->RemoveDeliveredNotification("golden_start");
    EXPECT_TRUE(record.isSendNotification());
    engine::Object::DestroyImmediate(hub);
    engine::Object::DestroyImmediate(log->gameObject());
}

} // namespace
