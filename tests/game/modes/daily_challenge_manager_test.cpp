// The daily challenge's month record: the calendar's view of each day, the
// levels handed out in the player's first month and later, wins and lost
// attempts, the month change on UTC dates, whether the mode has something to
// offer, and how an unreadable or edited record is read.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ZkTime.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/DateTime.h"
#include "modes/DailyChallengeManager.h"
#include "tests/support/Sandbox.h"
#include "tests/support/daily_challenge_world.h"

namespace {

using Day = DailyChallengeData::DayData;
constexpr int kLocked = DailyChallengeData::kStateLocked;
constexpr int kPlayable = DailyChallengeData::kStatePlayable;
constexpr int kCompleted = DailyChallengeData::kStateCompleted;

using daily_world::Utc;

class DailyChallengeManagerTest : public SandboxTest {
protected:
    // The clock is the phone's.
    DailyChallengeManagerTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    // Today is the 10th in these tests unless they move the clock, so days 1 to 9 are earlier and
    // 11 onwards later.
    void SetUp() override {
        clock.Set(Utc(2026, 6, 10));
        engine::GameObject::Create("ZkTime")->AddComponent<gametime::ZkTime>();
    }
    void TearDown() override {
        if (manager_) engine::Object::DestroyImmediate(manager_->gameObject());
    }

    // The manager as the game scene places it: the game's chests set before it wakes.
    DailyChallengeManager* Manager() {
        // Destroying the earlier manager makes a second call act like a restart: nothing but the
        // stored text carries over. Tests therefore store a record first and call this afterwards.
        if (manager_) engine::Object::DestroyImmediate(manager_->gameObject());
        engine::Prefab prefab{"DailyChallengeManager", daily_world::AddManager};
        manager_ = engine::Instantiate<DailyChallengeManager>(prefab);
        // Its first frame loads the record.
        engine_.Step(1.0f / 60.0f);
        return manager_.get();
    }

    // Reads the preferences anew at each call, so a change made in memory but not saved does not
    // show. A missing key gives an empty object instead of a parse error.
    static nlohmann::json Stored() {
        return nlohmann::json::parse(engine::PlayerPrefs::GetString(DailyChallengeManager::kKeyData, "{}"));
    }
    // Writes the text as it is, valid or not. A manager already running does not take it up until
    // it loads again.
    static void Store(const std::string& text) { engine::PlayerPrefs::SetString(DailyChallengeManager::kKeyData, text); }

    engine::Ref<DailyChallengeManager> manager_;
};

// The whole text is compared, so the order of the fields is fixed along with their values. The
// month count and the next level both start at 1, and the five chests start unclaimed.
TEST_F(DailyChallengeManagerTest, ANewRecordIsWrittenWithEveryFieldOnTheManagersFirstFrame) {
    ASSERT_EQ(Manager()->mileStones.size(), 5u);
    const std::string text = engine::PlayerPrefs::GetString(DailyChallengeManager::kKeyData);
    EXPECT_EQ(text, "{\"time\":" + std::to_string(Utc(2026, 6, 10)) +
                        ",\"mountCount\":1,\"levelPlayCount\":1,\"mileStoneState\":[0,0,0,0,0],\"listDayState\":[]}");
    std::vector<int> needs;
    for (const DailyChallengeMileStone& chest : manager_->mileStones) needs.push_back(chest.require);
    EXPECT_EQ(needs, (std::vector<int>{1, 3, 7, 15, 25}));
}

// The state shown is worked out from the record and today's date: an unfinished day up to today
// reads playable, a later one locked, and a won one stays won. Level and attempts pass through
// unchanged.
TEST_F(DailyChallengeManagerTest, TheCalendarViewOfADayFollowsItsRecordAndToday) {
    DailyChallengeManager* m = Manager();
    // The fields run day, level, state, attempts: day 3 has level 5 and two attempts. The list is
    // set in memory, with no saving or loading involved.
    m->challengeData.listDayState = {{3, 5, kLocked, 2}, {4, 0, kCompleted, 0}, {20, 7, kLocked, 1}};
    struct Case {
        int day;
        int today;
        int state;
        int level;
        int playCount;
    };
    const Case cases[] = {
        {9, 10, kPlayable, 0, 0},   // an earlier day without a record
        {10, 10, kPlayable, 0, 0},  // today
        {11, 10, kLocked, 0, 0},    // a later day
        {3, 10, kPlayable, 5, 2},   // a lost earlier day keeps its level and attempts
        {4, 10, kCompleted, 0, 0},  // a won day
        {4, 1, kCompleted, 0, 0},   // a won day reads won whatever the date
        {20, 10, kLocked, 7, 1},    // a later day's record stays as stored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day) + " on the " + std::to_string(c.today));
        const Day view = m->GetDayData(c.day, c.today);
        EXPECT_EQ(view.day, c.day);
        EXPECT_EQ(view.state, c.state);
        EXPECT_EQ(view.level, c.level);
        EXPECT_EQ(view.playCount, c.playCount);
    }
}

// levelPlayCount holds the next level to hand out. It starts at 1, the 10th takes 1 and the 3rd
// takes 2, which leaves it at 3; asking again for either day finds its record and leaves the count
// alone.
TEST_F(DailyChallengeManagerTest, InTheFirstMonthDaysGetLevelsInTheOrderTheyAreFirstPlayed) {
    DailyChallengeManager* m = Manager();
    EXPECT_EQ(m->GetDayDataPlay(10).level, 1);
    EXPECT_EQ(m->GetDayDataPlay(3).level, 2) << "an earlier date played second gets level 2";
    // A replay plays the same level and hands out no new one.
    m->AddCountPlayDay(3);
    EXPECT_EQ(m->GetDayDataPlay(3).level, 2);
    EXPECT_EQ(m->GetDayDataPlay(10).level, 1);
    const nlohmann::json stored = Stored();
    EXPECT_EQ(stored["levelPlayCount"], 3);
    // Records stand in the order the days were first played, not by date, and the lost attempt
    // raises the play count of day 3 alone.
    EXPECT_EQ(stored["listDayState"],
              nlohmann::json::parse(R"([{"day":10,"level":1,"state":0,"playCount":0},
                                        {"day":3,"level":2,"state":0,"playCount":1}])"));
}

// A month count of 2 switches the rule: the level is the day's own number and is worked out on
// request. The stored level therefore stays 0 even after a loss, and levelPlayCount is not
// consulted.
TEST_F(DailyChallengeManagerTest, FromTheSecondMonthDayDPlaysLevelDAndNothingIsStored) {
    Store(R"({"time":)" + std::to_string(Utc(2026, 6, 2)) +
          R"(,"mountCount":2,"levelPlayCount":4,"mileStoneState":[0,0,0,0,0],"listDayState":[]})");
    DailyChallengeManager* m = Manager();
    // Taken after the manager has started, so that a save made while loading is not mistaken for
    // one made by GetDayDataPlay.
    const std::string before = engine::PlayerPrefs::GetString(DailyChallengeManager::kKeyData);
    const Day play = m->GetDayDataPlay(17);
    EXPECT_EQ(play.level, 17);
    EXPECT_TRUE(m->challengeData.listDayState.empty());
    EXPECT_EQ(engine::PlayerPrefs::GetString(DailyChallengeManager::kKeyData), before);
    // A loss stores the day with its attempt, still without a level.
    m->AddCountPlayDay(17);
    EXPECT_EQ(Stored()["listDayState"], nlohmann::json::parse(R"([{"day":17,"level":0,"state":0,"playCount":1}])"));
    EXPECT_EQ(m->GetDayDataPlay(17).playCount, 1);
}

// Adding one to the largest 32-bit value would overflow a signed int, which is undefined
// behaviour, so the level count, a day's attempts and the month count all have to stop at the top.
TEST_F(DailyChallengeManagerTest, StoredCountsAtTheirTopStayThere) {
    constexpr int kTop = std::numeric_limits<std::int32_t>::max();
    const std::string top = std::to_string(kTop);
    // A first month whose level count and a day's attempts are at the top.
    Store(R"({"time":)" + std::to_string(Utc(2026, 6, 2)) + R"(,"mountCount":1,"levelPlayCount":)" + top +
          R"(,"mileStoneState":[0,0,0,0,0],"listDayState":[{"day":3,"level":5,"state":0,"playCount":)" + top +
          "}]}");
    DailyChallengeManager* m = Manager();
    // Day 10 has no record, so it takes the next level, which is the top value itself; day 3
    // already holds level 5.
    EXPECT_EQ(m->GetDayDataPlay(10).level, kTop);
    EXPECT_EQ(Stored()["levelPlayCount"], kTop) << "the next level to hand out stays at the top";
    m->AddCountPlayDay(3);
    EXPECT_EQ(m->GetDayData(3, 10).playCount, kTop);
    EXPECT_EQ(Stored()["listDayState"][0]["playCount"], kTop);

    // A record of an earlier month whose month count is at the top.
    Store(R"({"time":)" + std::to_string(Utc(2026, 5, 2)) + R"(,"mountCount":)" + top +
          R"(,"levelPlayCount":4,"mileStoneState":[0,0,0,0,0],"listDayState":[]})");
    // The stored record is from May and today is in June, so this load changes the month and would
    // add one to the month count.
    m = Manager();
    EXPECT_EQ(m->challengeData.mountCount, kTop);
    EXPECT_EQ(Stored()["mountCount"], kTop);
}

// The win clears the level from 1 to 0 and the attempts from 2 to 0, leaving the won state, stored
// as 2.
TEST_F(DailyChallengeManagerTest, AWinAfterTwoLossesResetsTheDay) {
    DailyChallengeManager* m = Manager();
    ASSERT_EQ(m->GetDayDataPlay(10).level, 1);
    m->AddCountPlayDay(10);
    m->AddCountPlayDay(10);
    EXPECT_EQ(m->GetDayData(10, 10).playCount, 2);
    m->CompleteDay(10);
    // Day 12 is later than today, the 10th: CompleteDay does not hold a win back because of the
    // date.
    m->CompleteDay(12);  // a day without a record is added
    EXPECT_EQ(Stored()["listDayState"], nlohmann::json::parse(R"([{"day":10,"level":0,"state":2,"playCount":0},
                                                                  {"day":12,"level":0,"state":2,"playCount":0}])"));
    EXPECT_EQ(m->CountCompleteDay(), 2);
}

TEST_F(DailyChallengeManagerTest, ALaterMonthStartsTheRecordAfreshOnceKeepingTheLevelCount) {
    struct Case {
        const char* name;
        std::int64_t stored;
        std::int64_t now;
    };
    // The first pair is one hour apart, so it is the calendar month that counts and not the time
    // passed. In the second the month number falls from 12 to 1, which a comparison without the
    // year would miss.
    const Case cases[] = {
        {"May to June", Utc(2026, 5, 31, 23), Utc(2026, 6, 1, 0)},
        {"December to January", Utc(2026, 12, 20), Utc(2027, 1, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(R"({"time":)" + std::to_string(c.stored) +
              R"(,"mountCount":1,"levelPlayCount":6,"mileStoneState":[1,1,0,0,0],
                 "listDayState":[{"day":5,"level":3,"state":2,"playCount":0}]})");
        // The clock moves before the manager is built, because the month change happens while the
        // record loads.
        clock.Set(c.now);
        DailyChallengeManager* m = Manager();
        EXPECT_EQ(m->challengeData.mountCount, 2);
        // The level count survives the change although days, chests and month count do not stay as
        // they were.
        EXPECT_EQ(m->challengeData.levelPlayCount, 6);
        EXPECT_EQ(m->challengeData.time, c.now);
        EXPECT_TRUE(m->challengeData.listDayState.empty());
        EXPECT_EQ(m->challengeData.mileStoneState, (std::vector<int>{0, 0, 0, 0, 0}));
        EXPECT_EQ(Stored()["mountCount"], 2) << "the change is saved";
        // Later in the same month nothing changes again.
        clock.Set(c.now + 5 * gametime::ZkTime::kMsPerDay);
        m->LoadData();
        EXPECT_EQ(m->challengeData.mountCount, 2);
        // The time stays at the moment the month was started; an ordinary load five days later
        // does not refresh it.
        EXPECT_EQ(m->challengeData.time, c.now);
        EXPECT_EQ(m->GetDayDataPlay(9).level, 9) << "the second month plays day d as level d";
    }
}

// The mode has something to offer if today has not been attempted, or if an unclaimed chest's need
// is met. A lost attempt is enough to make today count as played.
TEST_F(DailyChallengeManagerTest, TheModeOffersTodayUnplayedOrAChestThatCanBeClaimed) {
    struct Case {
        const char* name;
        std::vector<Day> days;
        std::vector<int> chests;
        bool expected;
    };
    const Day wonToday{10, 0, kCompleted, 0};
    // The first case has every chest claimed, so today alone decides it. In the third, three wins
    // meet the second chest's need of 3; in the fourth, four wins fall short of the next need, 7.
    const Case cases[] = {
        {"today unplayed", {}, {1, 1, 1, 1, 1}, true},
        {"today lost once, no chest due", {{10, 1, kLocked, 1}}, {0, 0, 0, 0, 0}, false},
        {"today won, three days, second chest open",
         {wonToday, {2, 0, kCompleted, 0}, {3, 0, kCompleted, 0}},
         {1, 0, 0, 0, 0},
         true},
        {"today won, four days, first two chests claimed",
         {wonToday, {2, 0, kCompleted, 0}, {3, 0, kCompleted, 0}, {4, 0, kCompleted, 0}},
         {1, 1, 0, 0, 0},
         false},
    };
    DailyChallengeManager* m = Manager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Days and chests are replaced together in memory, so nothing from the previous case
        // affects the answer.
        m->challengeData.listDayState = c.days;
        m->challengeData.mileStoneState = c.chests;
        EXPECT_EQ(m->HasNotification(), c.expected);
    }
}

// Chests are indexed from 0, so 1 is the second of five and the valid range is 0 to 4. Indexes 7
// and -1 must neither write outside the array nor change its length.
TEST_F(DailyChallengeManagerTest, AClaimedChestIsSavedAndAnUnknownOneIsIgnored) {
    DailyChallengeManager* m = Manager();
    m->ClaimMileStoneNode(1);
    m->ClaimMileStoneNode(7);
    m->ClaimMileStoneNode(-1);
    EXPECT_EQ(Stored()["mileStoneState"], nlohmann::json::parse("[0,1,0,0,0]"));
    EXPECT_EQ(m->GetStatusMileStone(1), 1);
    // An unknown chest reads 0, the same as an unclaimed one, so the status alone cannot tell the
    // two apart.
    EXPECT_EQ(m->GetStatusMileStone(9), 0);
    EXPECT_EQ(m->GetChallengeMileStone(4).require, 25);
    // Index 5 is one past the last chest and gives an entry without rewards.
    EXPECT_TRUE(m->GetChallengeMileStone(5).reward.empty());
}

// Text that cannot be read as a record is replaced as a whole; a record that can be read keeps its
// sound fields and has the others put right.
TEST_F(DailyChallengeManagerTest, AnUnreadableRecordStartsAFreshOneAndAnEditedOneIsRepaired) {
    struct Case {
        const char* name;
        std::string text;
        bool fresh;
    };
    // The stored date lies in the current month, so no month change can reset the record and hide
    // what the repair did.
    const std::string june = std::to_string(Utc(2026, 6, 2));
    const Case cases[] = {
        {"not JSON", "{\"time\":", true},
        {"not an object", "[1,2,3]", true},
        {"a field of the wrong type", R"({"time":"soon","mountCount":1})", true},
        {"a day record of the wrong shape", R"({"time":)" + june + R"(,"listDayState":[7]})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.text);
        // The capture starts before the manager is built, because the warning is logged while the
        // record loads.
        engine::LogCapture log;
        DailyChallengeManager* m = Manager();
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
        EXPECT_EQ(m->challengeData.mountCount, 1);
        EXPECT_EQ(m->challengeData.time, Utc(2026, 6, 10)) << "a fresh record of today";
        // The fresh record has been written back over the unreadable text.
        EXPECT_EQ(Stored()["mileStoneState"].size(), 5u);
    }

    // A chest array of the wrong length is zeroed; days outside the month are dropped.
    Store(R"({"time":)" + june + R"(,"mountCount":3,"levelPlayCount":0,"mileStoneState":[1,1],
             "listDayState":[{"day":0,"state":2},{"day":32,"state":2},{"day":4,"state":2}]})");
    engine::LogCapture log;
    DailyChallengeManager* m = Manager();
    // The month count of 3 survives, which shows that the record was repaired and not replaced.
    EXPECT_EQ(m->challengeData.mountCount, 3);
    EXPECT_EQ(m->challengeData.mileStoneState, (std::vector<int>{0, 0, 0, 0, 0}));
    ASSERT_EQ(m->challengeData.listDayState.size(), 1u);
    EXPECT_EQ(m->challengeData.listDayState[0].day, 4);
    EXPECT_EQ(m->CountCompleteDay(), 1);
    // Loading gives two warnings in all, though the text has a short chest array, two days out of
    // range and a level count of 0.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    // The level count was stored as 0; saving raises it to 1, the first level there is to hand
    // out.
    m->SaveData();
    EXPECT_EQ(Stored()["levelPlayCount"], 1) << "never saved below 1";
}

} // namespace
