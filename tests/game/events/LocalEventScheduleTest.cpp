// The local event schedule: its records (phases from the start and offsets,
// tiers and texts mapped after a load, the player's gift states) and the
// scheduler (generation of the day's group per position, one generation
// until those events close, the daily cap on progress, closing with the
// player's record, the state switch, the day change).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameEvent.h"
#include "core/SaveFiles.h"
#include "core/SaveLoadUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "events/DB_Event.h"
#include "events/DataEventUser.h"
#include "events/EventManager.h"
#include "tests/support/Sandbox.h"
#include "engine/core/Log.h"

namespace {

using master::SaveLoadUtil;
using master::TypeSave;

// Milliseconds, the unit of clock.NowUnixMs() and of an event's start and phase offsets: 3,600,000
// per hour, 86,400,000 per day.
constexpr std::int64_t kHour = 3'600'000;
constexpr std::int64_t kDay = 24 * kHour;

// Leaves the start time and phase offsets unset. The scheduler fills them in for a generated
// event, while a test that passes an event to AddEventData must set its own window first. A
// limitDaily of 0 means no daily cap, and collection must fit in 16 bits because it is narrowed by
// a cast.
DB_Event Template(const std::string& id, int collection, int limitDaily = 0) {
    DB_Event event;
    event.id = id;
    event.name = EEventName::BlockRace;
    event.position = EEventPosition::BlockRace;
    event.idCollection = static_cast<std::int16_t>(collection);
    event.limitDaily = limitDaily;
    GroupEventGift tier;
    tier.data.resize(2);
    tier.data[0].require = 10;
    tier.data[1].require = 30;
    event.gifts = {tier};
    return event;
}

// Each inner vector becomes one group, and the order matters, since the scheduler picks a group by
// its index. The groups come in by value, so the templates can be moved out without touching the
// caller's list.
WrapGroupDB_Event Position(EEventPosition position, std::vector<std::vector<DB_Event>> groups) {
    WrapGroupDB_Event entry;
    entry.type = position;
    for (auto& templates : groups) entry.data.push_back(GroupDB_Event{"group", std::move(templates)});
    return entry;
}

class LocalEventScheduleTest : public SandboxTest {
protected:
    void SetUp() override {
        // The lambda holds this fixture's pointer while OnCloseEvent is shared by all tests, so
        // the token has to be kept and given back in TearDown. Otherwise a later close would write
        // into a destroyed fixture.
        closeToken_ = GameEvent::OnCloseEvent.Subscribe(
            [this](const std::string& id, int, EEventName, EEventPosition) { closed.push_back(id); });
    }
    void TearDown() override { GameEvent::OnCloseEvent.Unsubscribe(closeToken_); }

    // A scheduler in the scene, as the game scene places it, with the given groups.
    EventManager* Make(std::vector<WrapGroupDB_Event> groups) {
        // AddComponent already loads the saved event list, so listEvent can be read as soon as
        // Make returns. The local groups are assigned after that, which works because they are not
        // needed until OnStartGame is raised.
        auto* manager = engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
        manager->allDbEventLocal = std::move(groups);
        return manager;
    }
    // Stands in for quitting the game: the manager is gone at once, but its files stay in the
    // sandbox for the next Make to load.
    void Remove(EventManager* manager) { engine::Object::DestroyImmediate(manager->gameObject()); }

    // Keeps the order of listEvent, so a comparison also checks the order in which events were
    // generated.
    static std::vector<std::string> Ids(const EventManager& manager) {
        std::vector<std::string> ids;
        for (const DB_Event& event : manager.listEvent) ids.push_back(event.id);
        return ids;
    }

    std::vector<std::string> closed;

private:
    engine::EventToken closeToken_ = engine::kNoEventToken;
};

// Status depends on the time elapsed since startTime, and each phase includes its first
// millisecond but not its last bound. With offsets 100, 500 and 800, elapsed 499 is still Active,
// 500 is EndPreview and 800 is Close. A time before the start also counts as Close.
TEST(LocalEventRecordTest, StatusFollowsTheStartAndThePhaseOffsets) {
    DB_Event event;
    event.startTime = 1'000'000;
    event.startActiveTime = 100;
    event.endActiveTime = 500;
    event.endPreviewTime = 800;
    struct Case {
        std::int64_t now;
        EEventStatus status;
    };
    const Case cases[] = {{999'999, EEventStatus::Close},        {1'000'000, EEventStatus::StartPreview},
                          {1'000'100, EEventStatus::Active},     {1'000'499, EEventStatus::Active},
                          {1'000'500, EEventStatus::EndPreview}, {1'000'800, EEventStatus::Close}};
    for (const Case& c : cases) {
        event.Update(c.now);
        EXPECT_EQ(event.status, c.status) << c.now;
    }
    // EndEvent zeroes the offsets, so elapsed 0 already reaches the end of the last phase. The
    // same moment gave StartPreview in the table above.
    event.EndEvent();
    event.Update(1'000'000);
    EXPECT_EQ(event.status, EEventStatus::Close) << "no phase is left once the offsets are 0";
}

// Uses three tiers: Normal with two gifts, another Normal with five, and Vip with one. The map has
// one entry per type, hence a size of 2, and a repeated type is left out of the map.
TEST(LocalEventRecordTest, TheFirstTierOfATypeIsMappedAndNumbersItsGifts) {
    DB_Event event = Template("ev", 1);
    GroupEventGift second;
    second.data.resize(5);
    GroupEventGift vip;
    vip.typeGift = EEventGiftName::Vip;
    vip.data.resize(1);
    event.gifts.push_back(second);
    event.gifts.push_back(vip);
    // Init has to come after the last push_back, because dicGift keeps pointers to elements of
    // gifts and a growing vector would move them.
    event.Init();
    ASSERT_EQ(event.dicGift.size(), 2u);
    EXPECT_EQ(event.dicGift.at(EEventGiftName::Normal), &event.gifts[0]);
    for (std::size_t i = 0; i < event.gifts[0].data.size(); ++i) {
        EXPECT_EQ(event.gifts[0].data[i].idGift, static_cast<std::int16_t>(i));
        EXPECT_EQ(event.gifts[0].data[i].idEvent, "ev");
    }
    EXPECT_EQ(event.gifts[2].data[0].type, EEventGiftName::Vip);
    EXPECT_EQ(event.gifts[1].data[4].idEvent, "") << "the second Normal tier is not mapped or stamped";

    // A copy's maps point into its own lists.
    const DB_Event copy = event;
    // Events are copied into the manager's list, so a copy that kept the source's pointers would
    // dangle once the source is gone.
    EXPECT_EQ(copy.dicGift.at(EEventGiftName::Normal), &copy.gifts[0]);
}

TEST(LocalEventRecordTest, LanguageTextsAreReadAndABadOneLogsItsLine) {
    engine::LogCapture log;
    DB_Event event;
    // One good text, one that is valid JSON but an array instead of an object, and a repeated
    // code. The array still gets an entry, with an empty dictionary, and the repeat is dropped, so
    // two codes remain.
    event.languages = {{"default", R"({"title":"Race"})", {}}, {"fr", "[1,2]", {}}, {"default", R"({"title":"x"})", {}}};
    event.initLangs();
    ASSERT_EQ(event.dicLangs.size(), 2u);
    EXPECT_EQ(event.dicLangs.at("default")->dicLanguage.at("title"), "Race") << "the first text of a code wins";
    EXPECT_TRUE(event.dicLangs.at("fr")->dicLanguage.empty());
    EXPECT_TRUE(log.Contains("CheckErr: Parse Event Lang Err!"));
}

// Reading a gift that has no state gives false or 0 and needs no earlier set. The last argument of
// the amount setters chooses between replacing (false) and adding (true): 3 then +4 gives 7, boss
// 7 gets 2 then +3 for 5, and the pack gets 1 + 2 for 3.
TEST(LocalEventRecordTest, GiftStatesAreMadeWhenSetAndReadBackAfterALoad) {
    DataEventUser user;
    user.Init();
    EXPECT_FALSE(user.IsClaim(EEventGiftName::Normal, 2));
    EXPECT_EQ(user.GetAmountUsed(EEventGiftName::Vip, 0), 0);
    user.SetGiftState(EEventGiftName::Normal, 2, 1);
    user.SetAmountUsed(EEventGiftName::Normal, 2, 3, false);
    user.SetAmountUsed(EEventGiftName::Normal, 2, 4, true);
    user.SetCountAttackGuildBossDaily(7, 2, false);
    user.SetCountAttackGuildBossDaily(7, 3, true);
    user.SetPurchasePackEvent(master::PackType::StarterPack, 1, true);
    user.SetPurchasePackEvent(master::PackType::StarterPack, 2, true);
    EXPECT_TRUE(user.IsClaim(EEventGiftName::Normal, 2));
    EXPECT_FALSE(user.IsClaim(EEventGiftName::Normal, 1));

    // A round trip through JSON stands in for saving and loading. Init runs on the loaded record
    // before it is read, just as it does on a new one.
    DataEventUser loaded = nlohmann::ordered_json(user).get<DataEventUser>();
    loaded.Init();
    EXPECT_TRUE(loaded.IsClaim(EEventGiftName::Normal, 2));
    EXPECT_EQ(loaded.GetAmountUsed(EEventGiftName::Normal, 2), 7);
    EXPECT_EQ(loaded.GetCountAttackGuildBossDaily(7), 5);
    EXPECT_EQ(loaded.GetCountAttackGuildBossDaily(8), 0);
    EXPECT_EQ(loaded.GetPurchasePackEvent(master::PackType::StarterPack), 3);
}

// The group index is the number of whole UTC days since the epoch modulo the number of groups.
// With three groups, day 20,000 gives 20,000 % 3 = 2 and so the group with d, and day 20,001 gives
// 0 and the group with a.
TEST_F(LocalEventScheduleTest, TheFirstStartGeneratesTheGroupOfTheDayForEachPosition) {
    const std::int64_t now = clock.NowUnixMs();
    const std::int64_t days = now / kDay;
    std::vector<std::vector<DB_Event>> groups = {{Template("a", 1)}, {Template("b", 2), Template("c", 3)},
                                                 {Template("d", 4)}};
    // Worked out from the same clock reading the scheduler will see, because the start time is
    // part of each generated id: Local_, the time in milliseconds, an underscore and the
    // template's id.
    const std::vector<std::string> expected = [&] {
        std::vector<std::string> ids;
        for (const DB_Event& t : groups[static_cast<std::size_t>(days % 3)])
            ids.push_back("Local_" + std::to_string(now) + "_" + t.id);
        return ids;
    }();
    // The Weekly position is there to show that it adds nothing: its template must be missing from
    // the ids even though it has a group.
    EventManager* manager = Make({Position(EEventPosition::BlockRace, groups),
                                  Position(EEventPosition::Weekly, {{Template("no_provider", 9)}})});
    GameEvent::OnStartGame.Raise();
    EXPECT_EQ(Ids(*manager), expected);
    const DB_Event& event = manager->listEvent[0];
    EXPECT_EQ(event.startTime, now);
    // The offsets count from the start: no opening preview, 15 hours active, then 5 hours of
    // closing preview, so the event closes 20 hours after it was generated.
    EXPECT_EQ(event.startActiveTime, 0);
    EXPECT_EQ(event.endActiveTime, 15 * kHour);
    EXPECT_EQ(event.endPreviewTime, 20 * kHour);
    EXPECT_EQ(event.status, EEventStatus::Active);
    EXPECT_TRUE(SaveLoadUtil::Exists(EventManager::FILE_DATA_EVENT));

    // While they are open, a second start generates nothing for the position.
    clock.Advance(kDay / 2);
    // Twelve hours on, the event is still within its 15 active hours. The day number may have
    // changed by now, and with it the group that would be picked, but the open events keep the
    // position.
    GameEvent::OnStartGame.Raise();
    EXPECT_EQ(Ids(*manager), expected);
    EXPECT_TRUE(closed.empty());
}

// The capped template has limitDaily 1, which gives a cap of 200 here, and the free one has 0.
// Their ids are taken from the list because they contain the generation time.
TEST_F(LocalEventScheduleTest, ProgressIsCappedPerDayWhereTheEventLimitsIt) {
    EventManager* manager = Make({Position(EEventPosition::BlockRace, {{Template("capped", 5, 1), Template("free", 6)}})});
    GameEvent::OnStartGame.Raise();
    ASSERT_EQ(manager->listEvent.size(), 2u);
    const std::string capped = manager->listEvent[0].id;
    const std::string free = manager->listEvent[1].id;

    manager->AddProgress(capped, 180, true);
    manager->AddProgress(capped, 50, true);
    EXPECT_EQ(manager->GetProgress(capped), 200) << "only 20 of the 50 fit under the daily cap";
    EXPECT_EQ(manager->GetCollectInDay(capped), 200);
    const std::string file = master::SaveFiles::DataEventUserFile(capped);
    // Deleting the record makes a save visible: the file would come back if the refused progress
    // were written.
    SaveLoadUtil::DeleteFile(file);
    manager->AddProgress(capped, 10, true);
    EXPECT_EQ(manager->GetProgress(capped), 200);
    EXPECT_FALSE(SaveLoadUtil::Exists(file)) << "nothing added, nothing saved";

    // The cast selects the overload that takes a collection id, and 6 is the free template's
    // collection.
    manager->AddProgress(std::int16_t{6}, 500, true);
    EXPECT_EQ(manager->GetProgress(free), 500) << "no cap without a daily limit";
    manager->AddProgress(free, 40, false);
    EXPECT_EQ(manager->GetProgress(free), 40) << "a set replaces the progress";

    // Gifts read the record of their event.
    const DB_EventGift& second = manager->listEvent[1].gifts[0].data[1];
    // The second gift requires 30, and the progress was just set to 40. Being done does not make
    // it claimed; that takes the SetGiftState call below.
    EXPECT_TRUE(manager->IsDone(second));
    EXPECT_FALSE(manager->IsClaim(second));
    manager->SetGiftState(second, 1, true, 1, true);
    EXPECT_TRUE(manager->IsClaim(second));
    EXPECT_EQ(manager->GetAmountUsed(second), 1);

    // A new day restarts the daily count.
    GameEvent::OnNewDay.Raise();
    // Raising OnNewDay is what resets the count, as the clock has not moved. The total progress
    // stays, so 200 + 50 gives 250.
    EXPECT_EQ(manager->GetCollectInDay(capped), 0);
    manager->AddProgress(capped, 50, true);
    EXPECT_EQ(manager->GetProgress(capped), 250);
}

// Each Make after a Remove acts as a restart on the same saved files. The progress added here is
// what creates the player's record, so its removal can be checked once the event closes.
TEST_F(LocalEventScheduleTest, ExpiredEventsCloseWithTheirRecordsAcrossRestarts) {
    EventManager* manager = Make({Position(EEventPosition::BlockRace, {{Template("a", 1)}, {Template("b", 2)}})});
    GameEvent::OnStartGame.Raise();
    ASSERT_EQ(manager->listEvent.size(), 1u);
    const std::string first = manager->listEvent[0].id;
    manager->AddProgress(first, 12, true);
    const std::string record = master::SaveFiles::DataEventUserFile(first);
    ASSERT_TRUE(SaveLoadUtil::Exists(record));
    Remove(manager);

    // Kept across a restart while open.
    manager = Make({Position(EEventPosition::BlockRace, {{Template("a", 1)}, {Template("b", 2)}})});
    // Read before OnStartGame is raised, so the event and its progress can only come from the
    // saved files.
    EXPECT_EQ(Ids(*manager), std::vector<std::string>{first});
    EXPECT_EQ(manager->GetProgress(first), 12);
    Remove(manager);

    // 21 hours later the event has closed: it goes with its record, the
    // close is heard once, and the group of that day starts.
    clock.Advance(21 * kHour);
    manager = Make({Position(EEventPosition::BlockRace, {{Template("a", 1)}, {Template("b", 2)}})});
    GameEvent::OnStartGame.Raise();
    EXPECT_EQ(closed, std::vector<std::string>{first});
    EXPECT_FALSE(SaveLoadUtil::Exists(record));
    ASSERT_EQ(manager->listEvent.size(), 1u);
    // Holds whichever group the new day picks, because the id contains the start time.
    EXPECT_NE(manager->listEvent[0].id, first);
    EXPECT_EQ(manager->GetProgress(first), 0);
}

// State 0 generates nothing, 1 generates as usual, and 2 closes the local events at the next
// start. Each position has a single group, so the result does not depend on the day: two events
// plus one make three.
TEST_F(LocalEventScheduleTest, TheStateSwitchTurnsGenerationOffOrClosesEveryLocalEvent) {
    EventManager::StateRequestLocalEvent(0);
    EventManager* manager =
        Make({Position(EEventPosition::BlockRace, {{Template("a", 1), Template("b", 2)}}),
              Position(EEventPosition::BallonRise, {{Template("c", 3)}})});
    GameEvent::OnStartGame.Raise();
    EXPECT_TRUE(manager->listEvent.empty()) << "state 0: no local events";

    EventManager::StateRequestLocalEvent(1);
    GameEvent::OnStartGame.Raise();
    ASSERT_EQ(manager->listEvent.size(), 3u);
    DB_Event online = Template("online_event", 8);
    online.startTime = clock.NowUnixMs();
    // Equal end offsets leave no closing preview. The window is open now, so the event cannot
    // disappear merely by expiring.
    online.endActiveTime = online.endPreviewTime = kDay;
    manager->AddEventData({online});

    EventManager::StateRequestLocalEvent(2);
    GameEvent::OnStartGame.Raise();
    EXPECT_EQ(closed.size(), 3u) << "one close per local event";
    EXPECT_EQ(Ids(*manager), std::vector<std::string>{"online_event"}) << "only local events are closed";
}

TEST_F(LocalEventScheduleTest, AnUnreadableListStartsEmptyAndIdsNeverLeaveTheDataFolder) {
    // Four bytes that do not form a saved list, written before the manager is made because that is
    // when it loads the file.
    ASSERT_TRUE(SaveLoadUtil::SaveDataBytes(std::vector<std::uint8_t>{'n', 'o', 'p', 'e'},
                                            EventManager::FILE_DATA_EVENT, false));
    EventManager* manager = Make({});
    EXPECT_TRUE(manager->listEvent.empty());

    // Used unchanged as a path, this id would climb out of the folder. The record's file name must
    // hold no slash, and progress must still be saved under it.
    DB_Event odd = Template("../x/..", 1);
    odd.startTime = clock.NowUnixMs();
    odd.endActiveTime = odd.endPreviewTime = kDay;
    manager->AddEventData({odd});
    manager->AddProgress(odd.id, 3, true);
    const std::string file = master::SaveFiles::DataEventUserFile(odd.id);
    EXPECT_EQ(file.find('/'), std::string::npos) << file;
    EXPECT_TRUE(SaveLoadUtil::Exists(file));
    EXPECT_EQ(manager->GetLangValue(odd.id, "fr", "title"), "");
    EXPECT_EQ(manager->GetLangValue("missing", "fr", "title"), "");
}

// The requested language is looked up first, and the default is used when that language has no
// entry at all. So de gets the default's Go, while fr, which has an entry without desc, gets an
// empty text, as does an empty language code. AddEventData maps the texts itself; the test never
// calls initLangs.
TEST_F(LocalEventScheduleTest, TextsFallBackToTheDefaultLanguage) {
    DB_Event event = Template("texts", 1);
    event.startTime = clock.NowUnixMs();
    event.endActiveTime = event.endPreviewTime = kDay;
    event.languages = {{"default", R"({"title":"Race","desc":"Go"})", {}}, {"fr", R"({"title":"Course"})", {}}};
    EventManager* manager = Make({});
    manager->AddEventData({event});
    EXPECT_EQ(manager->GetLangValue("texts", "fr", "title"), "Course");
    EXPECT_EQ(manager->GetLangValue("texts", "fr", "desc"), "") << "a language without the key has no fallback";
    EXPECT_EQ(manager->GetLangValue("texts", "de", "desc"), "Go");
    EXPECT_EQ(manager->GetLangValue("texts", "", "desc"), "");
    EXPECT_FALSE(manager->HasNoti("texts")) << "no event kind has a notice provider";
}

} // namespace
