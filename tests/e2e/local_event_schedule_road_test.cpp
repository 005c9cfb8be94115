// The local event schedule in the running game: the first start generates
// the day's block-race events from the built-in groups and keeps them in
// the event list file; a start 21 hours later closes them, rewrites the
// list, deletes the player's record and the event's generated entrants (the
// profile layer hears each close once), and generates the next day's group.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/SaveFiles.h"
#include "core/SaveLoadUtil.h"
#include "engine/core/Find.h"
#include "events/DB_Event.h"
#include "events/EventManager.h"
#include "online/UserManager.h"
#include "tests/support/app_world.h"

namespace {

using master::SaveLoadUtil;
using master::TypeSave;

constexpr std::int64_t kHour = 3'600'000;

class LocalEventScheduleRoadTest : public AppWorld {
protected:
    void TearDown() override { StopApp(); }

    // Starts the app and counts the closes heard until the menu shows.
    void Start() {
        StartApp();
        closeToken_ = GameEvent::OnCloseEvent.Subscribe(
            [this](const std::string& id, int, EEventName, EEventPosition) { closed.push_back(id); });
        ASSERT_TRUE(RunThroughSplash());
        ASSERT_NE(WaitForMenu(), nullptr);
    }

    static std::vector<std::string> StoredIds() {
        std::vector<std::string> ids;
        auto stored = SaveLoadUtil::LoadExistingData<std::vector<DB_Event>>(EventManager::FILE_DATA_EVENT, false,
                                                                            TypeSave::Encryption);
        if (stored)
            for (const DB_Event& event : *stored) ids.push_back(event.id);
        return ids;
    }

    std::vector<std::string> closed;

private:
    engine::EventToken closeToken_ = engine::kNoEventToken;
};

TEST_F(LocalEventScheduleRoadTest, LocalEventsRunTheirDayAndCloseWithTheirRecords) {
    ReturningPlayer(5);
    Start();
    auto* manager = engine::FindObjectOfType<EventManager>();
    ASSERT_NE(manager, nullptr) << "the scheduler sits in the game scene";
    const std::vector<std::string> first = StoredIds();
    ASSERT_EQ(first.size(), 1u) << "one template per built-in group";
    EXPECT_TRUE(first[0].starts_with("Local_" + std::to_string(kNow) + "_block_race_")) << first[0];
    EXPECT_EQ(manager->GetLangValue(first[0], "de", "title").empty(), false) << "the default texts answer";

    // The player's record of the event and its generated entrants.
    manager->AddProgress(first[0], 30, true);
    auto* users = engine::FindObjectOfType<UserManager>();
    ASSERT_NE(users, nullptr);
    users->GetUserInEvent(first[0], 4, [](const UserManager::UserList&) {});
    const std::string record = master::SaveFiles::DataEventUserFile(first[0]);
    const std::string entrants = UserManager::EventFileName(first[0]);
    ASSERT_TRUE(SaveLoadUtil::Exists(record));
    ASSERT_TRUE(SaveLoadUtil::Exists(entrants));

    // A restart the same day keeps the event and its progress.
    StopApp();
    clock.Advance(2 * kHour);
    Start();
    EXPECT_EQ(StoredIds(), first);
    EXPECT_EQ(engine::FindObjectOfType<EventManager>()->GetProgress(first[0]), 30);
    EXPECT_TRUE(closed.empty());

    // 21 hours after it started the event is over.
    StopApp();
    clock.Advance(19 * kHour);
    Start();
    EXPECT_EQ(closed, first) << "one close, heard by the profile layer";
    EXPECT_FALSE(SaveLoadUtil::Exists(record));
    EXPECT_FALSE(SaveLoadUtil::Exists(entrants));
    const std::vector<std::string> next = StoredIds();
    ASSERT_EQ(next.size(), 1u);
    EXPECT_TRUE(next[0].starts_with("Local_" + std::to_string(kNow + 21 * kHour) + "_block_race_")) << next[0];
    EXPECT_EQ(engine::FindObjectOfType<EventManager>()->GetProgress(first[0]), 0);
}

} // namespace
