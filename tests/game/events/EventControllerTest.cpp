// The event controller's join-popup pass: which events are offered (never
// shown, or due again by the level rate), the order (most shown first, then
// the lower priority), the limit of a pass and its one completion; the show
// document and notification texts from the preferences; the answer per kind.

#include "events/EventController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/DataManager.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/Sandbox.h"
#include "tests/support/event_managers.h"

namespace {

// Each scripted event is handed the fixture's two lists. The tests read opened as the names of the
// popups in the order they appeared, and pending as the callbacks that close them.
class JoinPassTest : public SandboxTest {
protected:
    // A controller over running events of these kinds, in this order,
    // started with the show document.
    EventController* Controller(const std::vector<EEventConfig>& kinds, DataShowEvent show = {}) {
        hub_ = engine::GameObject::Create("EventController");
        for (EEventConfig kind : kinds) {
            auto* event = engine::GameObject::Create("Event", hub_->transform())->AddComponent<ScriptedEvent>();
            event->kind = kind;
            event->active = true;
            // The events keep pointers into the fixture, so they must be gone before it is.
            // TearDown sees to that by destroying the hub they hang under.
            event->opened = &opened;
            event->pending = &pending;
            events.push_back(event);
        }
        EventController* controller = hub_->AddComponent<EventController>();
        // Has to be in place before the step below, because the controller's start is where stored
        // preference texts may replace it.
        controller->dataShowEvent = std::move(show);
        engine_.Step(1.0f / 60.0f); // starts it
        return controller;
    }
    // Runs a pass, closing each popup as it opens; the kinds shown and how
    // often the completion ran.
    std::pair<std::vector<std::string>, int> RunPass(EventController& controller) {
        opened.clear();
        int done = 0;
        // The -1 tells a pass that was never offered from one that ran, whose completion count
        // would be 0 or more.
        if (!controller.HasPopupSuggestedEvent()) return {opened, -1};
        controller.ShowPopupSuggestedEvent([&done] { ++done; });
        // The bound of 10 ends the loop with a failed comparison if closing popups kept opening
        // new ones, where an open loop would hang.
        for (int guard = 0; guard < 10 && !pending.empty(); ++guard) {
            // Taken out of the list before it is called: closing one popup opens the next, which
            // adds to pending and could move the storage under the running callback.
            std::function<void()> close = std::move(pending.back());
            pending.pop_back();
            close();
        }
        return {opened, done};
    }
    void TearDown() override {
        // The events are children of the hub and go with it, while the lists they point to and the
        // sandbox still exist.
        if (hub_) engine::Object::DestroyImmediate(hub_);
        SandboxTest::TearDown();
    }

    engine::GameObject* hub_ = nullptr;
    // Not owned. The pointers are dead once the hub is destroyed, so a test that builds a second
    // controller clears this list first.
    std::vector<ScriptedEvent*> events;
    std::vector<std::string> opened;
    std::vector<std::function<void()>> pending;
};

using Shown = std::vector<std::string>;

} // namespace

TEST_F(JoinPassTest, TheMostShownComesFirstThenTheLowerPriority) {
    DataShowEvent show;
    show.maxShowPopupJoin = 3;
    // Each record holds the kind, its priority and its level rate. The limit of 3 lets all of the
    // events through, so only the order is under test.
    show.data = {{EEventConfig::Event_Golden, 1, 1}, {EEventConfig::Event_Golden_2, 5, 1},
                 {EEventConfig::Event_Sky_Race, 0, 1}};
    EventController* controller =
        Controller({EEventConfig::Event_Golden, EEventConfig::Event_Golden_2, EEventConfig::Event_Sky_Race}, show);
    DataManager::Level(12);
    // Never shown, priority 1; shown twice, priority 5; never shown, priority 0.
    EventController::ShowCount(EEventConfig::Event_Golden_2, 2);
    // Event_Golden_2 leads with 2 showings in spite of its priority 5. The other two are level at
    // 0 showings, so priority 0 goes before priority 1.
    EXPECT_EQ(RunPass(*controller), std::make_pair(Shown{"Event_Golden_2", "Event_Sky_Race", "Event_Golden"}, 1));
    // With one argument ShowCount reads; with two, as above, it writes. The pass added one showing
    // to the 2 set by hand.
    EXPECT_EQ(EventController::ShowCount(EEventConfig::Event_Golden_2), 3);
    EXPECT_EQ(EventController::ShowCount(EEventConfig::Event_Sky_Race), 1);
    EXPECT_EQ(EventController::LastLevelShow(EEventConfig::Event_Golden), 12);
}

TEST_F(JoinPassTest, APassStopsAtItsLimitAndCompletesOnce) {
    const struct {
        int limit;
        Shown shown;
    } cases[] = {
        {2, {"Event_Golden", "Event_Golden_2"}},
        {1, {"Event_Golden"}},
        {0, {}},
        {-3, {}},
    };
    // Limits of 0 and below open nothing but still complete once. The expected 1 also shows that
    // the pass was offered, as RunPass would give -1 otherwise.
    for (const auto& c : cases) {
        DataShowEvent show;
        // No records are given for the kinds, so events without one are still offered, here in the
        // order they were created.
        show.maxShowPopupJoin = c.limit;
        EventController* controller =
            Controller({EEventConfig::Event_Golden, EEventConfig::Event_Golden_2, EEventConfig::Event_Pinata}, show);
        EXPECT_EQ(RunPass(*controller), std::make_pair(c.shown, 1)) << "limit " << c.limit;
        engine::Object::DestroyImmediate(hub_);
        hub_ = nullptr;
        events.clear();
        // Showings are remembered in the preferences. Left there, they would make the events of
        // the next case already shown and change what it offers.
        engine::PlayerPrefs::DeleteAll();
    }
}

TEST_F(JoinPassTest, APopupThatReportsClosingTwiceMovesThePassOnOnce) {
    // Uses the default show document, whose limit must allow two popups for the pass to reach the
    // second.
    EventController* controller = Controller({EEventConfig::Event_Golden, EEventConfig::Event_Golden_2});
    ASSERT_TRUE(controller->HasPopupSuggestedEvent());
    int done = 0;
    controller->ShowPopupSuggestedEvent([&done] { ++done; });
    ASSERT_EQ(pending.size(), 1u);
    // A copy, because opening the second popup adds to pending and may move its elements. It also
    // lets the test call the same callback again later.
    std::function<void()> first = pending[0];
    first();
    first();
    EXPECT_EQ(opened, (Shown{"Event_Golden", "Event_Golden_2"}));
    EXPECT_EQ(done, 0);
    pending[1]();
    pending[1]();
    // A late repeat from the first popup, after the pass is over, must neither complete it again
    // nor open anything.
    first();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(JoinPassTest, AShownPopupComesAgainOnLevelsAtItsRate) {
    DataShowEvent show;
    // Rate 3 for the first kind and rate 0 for the second, with equal priorities, so that only the
    // rate decides what is offered again.
    show.data = {{EEventConfig::Event_Golden, 0, 3}, {EEventConfig::Event_Golden_2, 0, 0}};
    EventController* controller = Controller({EEventConfig::Event_Golden, EEventConfig::Event_Golden_2}, show);
    DataManager::Level(10);
    EXPECT_EQ(RunPass(*controller).first, (Shown{"Event_Golden", "Event_Golden_2"}));
    // Due when the distance from the last showing at level 10 is a multiple of 3: 13, 16 and 19
    // are 3, 6 and 9 away, while 14 is 4 away. It holds downwards too: 7 is 3 below and due, 8 is
    // 2 below and not.
    for (const auto& [level, due] : std::vector<std::pair<int, bool>>{
             {11, false}, {12, false}, {13, true}, {14, false}, {16, true}, {19, true}, {7, true}, {8, false}}) {
        DataManager::Level(level);
        // Asking records no showing, so each level in the list is measured from 10 and not from
        // the level before it.
        ASSERT_EQ(controller->HasPopupSuggestedEvent(), due) << "level " << level;
    }
    // Shown at 10, the rate counts from the last showing: due at 13, then 16.
    DataManager::Level(13);
    EXPECT_EQ(RunPass(*controller).first, Shown{"Event_Golden"});
    DataManager::Level(15);
    EXPECT_FALSE(controller->HasPopupSuggestedEvent());
    DataManager::Level(16);
    EXPECT_TRUE(controller->HasPopupSuggestedEvent());

    // Rate 0: only a new occurrence offers it again, after the one shown more.
    controller->ClearEventShowCache(EEventConfig::Event_Golden_2);
    // At level 16 the first kind is due again and has been shown twice, at 10 and 13, so it goes
    // ahead of the kind whose cache was just cleared.
    EXPECT_EQ(RunPass(*controller).first, (Shown{"Event_Golden", "Event_Golden_2"}));
}

TEST_F(JoinPassTest, TheQueueLogsEachEventAndTheShownKind) {
    EventController* controller = Controller({EEventConfig::Event_Golden, EEventConfig::Event_Golden_2});
    // An event that is not active still gets its line in the queue log, but no popup.
    events[1]->active = false;
    // Created after the controller has started and before the pass, so it catches the lines the
    // pass writes.
    engine::LogCapture log;
    EXPECT_EQ(RunPass(*controller).first, Shown{"Event_Golden"});
    EXPECT_TRUE(log.Contains("<color=#40B7FF>mycheck: suggested event Event_Golden_True_False_True</color>"));
    EXPECT_TRUE(log.Contains("<color=#40B7FF>mycheck: suggested event Event_Golden_2_False_False_False</color>"));
    EXPECT_TRUE(log.Contains("event: Event_Golden"));
}

TEST_F(JoinPassTest, TheKindAnswersWithTheFirstEventReportingIt) {
    EventController* controller = Controller({EEventConfig::Event_Golden, EEventConfig::Event_Golden});
    // The second event of the same kind stays active, yet the answer is false: the first event
    // reporting the kind decides alone.
    events[0]->active = false;
    EXPECT_FALSE(controller->IsEventActive(EEventConfig::Event_Golden));
    events[0]->active = true;
    EXPECT_TRUE(controller->IsEventActive(EEventConfig::Event_Golden));
    EXPECT_FALSE(controller->IsEventActive(EEventConfig::Event_Pinata));
    engine::Object::DestroyImmediate(events[0]->gameObject());
    EXPECT_EQ(controller->EventManagers().size(), 1u) << "a destroyed event leaves the list";
}

TEST_F(JoinPassTest, TheRemoteShowDocumentAndNotificationsReplaceTheBuiltInOnes) {
    DataShowEvent builtIn;
    builtIn.maxShowPopupJoin = 5;
    builtIn.data = {{EEventConfig::Event_Golden, 4, 2}};
    DataEventNotification::Data notice;
    notice.identifier = "golden_start";

    // Blank texts keep the built-in data. A readable show text replaces it whole: with data null
    // the limit becomes 2, not the built-in 5. An empty notification list keeps the built-in one.
    // Beside a broken show text even a well-formed notification list is not taken.
    const struct {
        const char* show;
        const char* notifications;
        int maxShow;
        std::size_t records;
        const char* firstIdentifier;
    } cases[] = {
        {"", "", 5, 1, "golden_start"},
        {R"({"maxShowPopupJoin": 1, "data": [{"eventConfig": 15, "priority": 2}]})",
         R"([{"eventConfig": 9, "notificationType": 1, "identifier": "golden_end"}])", 1, 1, "golden_end"},
        {R"({"data": null})", "[]", 2, 0, "golden_start"},
        {"{broken", R"([{"identifier": "unread"}])", 5, 1, "golden_start"},
        {"null", R"({"identifier": 3})", 5, 1, "golden_start"},
    };
    for (const auto& c : cases) {
        // Both texts are written before the controller's first step, since they are read when it
        // starts.
        engine::PlayerPrefs::SetString(EventController::kKeyDataShowEvent, c.show);
        engine::PlayerPrefs::SetString(EventController::kKeyDataNotification, c.notifications);
        hub_ = engine::GameObject::Create("EventController");
        EventController* controller = hub_->AddComponent<EventController>();
        // Set anew for each case, so a replacement made in one case cannot pass for the built-in
        // data of the next.
        controller->dataShowEvent = builtIn;
        controller->dataEventNotification.data = {notice};
        engine_.Step(1.0f / 60.0f);
        EXPECT_EQ(controller->dataShowEvent.maxShowPopupJoin, c.maxShow) << c.show;
        EXPECT_EQ(controller->dataShowEvent.data.size(), c.records) << c.show;
        EXPECT_EQ(controller->dataEventNotification.data.at(0).identifier, c.firstIdentifier) << c.notifications;
        engine::Object::DestroyImmediate(hub_);
        hub_ = nullptr;
    }
}

TEST_F(JoinPassTest, ASyncLetsEveryNotificationBeSentAgain) {
    EventController* controller = Controller({});
    DataEventNotification::Data notice;
    notice.identifier = "golden_start";
    // The controller gets its own copy. The sent flag lives in the preferences under the
    // identifier, so the local notice still sees what the controller resets.
    controller->dataEventNotification.data = {notice};
    EXPECT_TRUE(notice.isSendNotification()) << "never written";
    notice.isSendNotification(false);
    EXPECT_FALSE(notice.isSendNotification());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("send_notification_golden_start", -1), 0);
    // The sync is given no player record and must still clear the flags.
    controller->OnSyncData(nullptr);
    EXPECT_TRUE(notice.isSendNotification());
}
