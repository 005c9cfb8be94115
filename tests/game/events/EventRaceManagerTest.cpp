// The two races against generated racers: joining, how every kind of update
// moves the player and the racers on, how a race is decided or times out,
// the round race's rounds and seasonal gate, and the race files a player
// could edit.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ConfigManager.h"
#include "core/DataUserManager.h"
#include "core/Observer.h"
#include "core/SaveLoadUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "events/EventRaceManager.h"
#include "events/EventRaceManager2.h"
#include "events/SpecialEventManager.h"
#include "online/DataUser.h"
#include "online/UserManager.h"
#include "tests/support/DataManagerFixture.h"

namespace {

using Kind = EUpdateEventRaceTime;

// Sets up a player record, a user manager and a season manager, and collects in finishes each
// value announced for a finished race. Tests join a race, adjust its entries through the helpers,
// move the clock or the player's counter, run an update and read the outcome. The counter lives in
// the player's summary record, which is also the player's own race entry, so setting one changes
// the other. Joining copies the counter as the starting level, so a test that needs a certain
// start must set it first.
class EventRaceTest : public DataManagerTest {
protected:
    void SetUp() override {
        DataManagerTest::SetUp();
        // A fixed seed makes the generated racers and their random rolls the same on each run.
        engine::Random::InitState(7);
        Data();
        engine::GameObject::Create("UserManager")->AddComponent<UserManager>();
        seasons_ = engine::GameObject::Create("Seasons")->AddComponent<Vornic::SpecialEventManager>();
        finish_ = master::Observer::GetObservable(master::ObserverName::finish_event_race, 0)
                      .Subscribe([this](const master::ObserverValue& value) { finishes.push_back(value.AsInt()); });
        // Begins the list empty, so that a test sees just the results of its own races.
        finishes.clear();
    }
    void TearDown() override {
        // The subscription holds a pointer to this fixture, so it must end before the fixture is
        // gone.
        master::Observer::GetObservable(master::ObserverName::finish_event_race, 0).Unsubscribe(finish_);
        DataManagerTest::TearDown();
    }

    template <typename Race>
    Race* Make() {
        return engine::GameObject::Create(std::string(Race::StaticTypeName()))->template AddComponent<Race>();
    }
    // Destroys the race at once, so that a loop does not carry a race from one case into the next.
    static void Remove(engine::Component* race) { engine::Object::DestroyImmediate(race->gameObject()); }

    static std::shared_ptr<DataUser> Player() { return master::DataUserManager::Instance()->GetDataUser(); }
    static int Counter() { return EventRaceBase::PlayerCounter(); }
    static void SetCounter(int value) { Player()->Set(DataUserEventRace::kKeyLevel, value); }
    // Valid only while the race holds its list of entries, which is the case after joining; the
    // optional is read without a check.
    static std::vector<DataUserEventRace>& Entries(EventRaceBase& race) { return *race.DataEvent->userEvents; }

    // Every generated racer gets this win rate, and speed rates that move it
    // by time not at all.
    static void Rates(EventRaceBase& race, float winRate) {
        for (std::size_t i = 0; i < Entries(race).size(); ++i) {
            // The player's entry is skipped because it advances at each update and does not depend
            // on a win rate.
            if (static_cast<int>(i) == race.PlayerIndex()) continue;
            Entries(race)[i].winRate = winRate;
            // The time per level is divided by this rate: 30 minutes over 1e-6 is 1.8 billion
            // seconds, far beyond the 4 h cap. Zero would mean dividing by zero.
            Entries(race)[i].speedPlayRateOffline = Entries(race)[i].speedPlayRateOnline = 1e-6f;
        }
    }
    // Levels come in entry order, so index 2 is the player and 0, 1, 3 and 4 are the generated
    // racers.
    std::vector<int> Levels(EventRaceBase& race) {
        std::vector<int> levels;
        for (const DataUserEventRace& entry : Entries(race)) levels.push_back(entry.Level());
        return levels;
    }
    // A season window around now, switched on or off.
    void Season(bool on) {
        EventHalloweenConfig halloween;
        // Halloween alone carries the switch; Christmas is kept off so that it cannot open a
        // season by itself.
        halloween.active = on ? 1 : 0;
        halloween.startTime = kNow - 1000;
        // The window is in milliseconds, and 30 days come to 2,592,000,000, more than a 32-bit int
        // holds, hence the LL.
        halloween.endTime = kNow + 30LL * 24 * 3600 * 1000;
        EventNoelConfig noel;
        noel.active = 0;
        ConfigManager::Instance()->specialEventConfig.eventHalloweenConfig = halloween;
        ConfigManager::Instance()->specialEventConfig.eventNoelConfig = noel;
    }

    std::vector<int> finishes;
    Vornic::SpecialEventManager* seasons_ = nullptr;
    engine::EventToken finish_ = engine::kNoEventToken;
};

TEST_F(EventRaceTest, AFreshInstallIsNotJoinedAndAnUpdateOnlyStartsTheOnlineTimer) {
    auto* race = Make<EventRaceManager>();
    EXPECT_FALSE(race->IsJoinEvent());
    EXPECT_TRUE(race->IsTimeOutEvent()) << "a record never joined reads as timed out";
    SetCounter(4);
    // In a joined race this update would raise the counter; without one it stays at 4, though the
    // online timer starts all the same.
    race->updateEvent(Kind::open_game);
    EXPECT_EQ(Counter(), 4);
    EXPECT_TRUE(race->IsOnlineTimerRunning());
    EXPECT_FALSE(race->IsJoinEvent());
    EXPECT_FALSE(master::SaveLoadUtil::Exists(EventRaceManager::FILE_DATA)) << "an empty race is not written";
    EXPECT_TRUE(finishes.empty());
}

TEST_F(EventRaceTest, JoiningPutsThePlayerAmongFourRacersAtTheCounterOfNow) {
    SetCounter(12);
    auto* race = Make<EventRaceManager>();
    race->StartJoinEvent();
    ASSERT_TRUE(race->IsJoinEvent());
    // Four generated racers and the player, who takes the middle place at index 2.
    ASSERT_EQ(Entries(*race).size(), 5u);
    EXPECT_EQ(race->PlayerIndex(), 2);
    EXPECT_EQ(Entries(*race)[2].dataUser, Player()) << "the player's entry is the summary record";
    EXPECT_EQ(Levels(*race), (std::vector<int>{12, 12, 12, 12, 12}));
    EXPECT_EQ(race->DataEvent->startLevel, 12);
    // The finish line is the starting level plus the length of the race: 12 + 15 = 27.
    EXPECT_EQ(race->DataEvent->startLevel + race->GetNumOfLevelRace(), 27);
    EXPECT_EQ(race->DataEvent->timeStartJoin, kNow);
    for (const DataUserEventRace& entry : Entries(*race)) {
        EXPECT_EQ(entry.lastViewLevel, 12);
        EXPECT_EQ(entry.timeUpdateLevel, kNow);
        EXPECT_EQ(entry.timeComplete, 0);
    }
    // The list of finishers has to exist even while it is empty, because a record without its
    // lists is discarded on loading.
    EXPECT_TRUE(race->DataEvent->listIdxUserComplete && race->DataEvent->listIdxUserComplete->empty());
    EXPECT_TRUE(master::SaveLoadUtil::Exists(EventRaceManager::FILE_DATA));
}

// The first won level after joining: racers 0 and 1 are handled before the
// player's counter rises and roll at random; racers 3 and 4 use the
// first-win roll, so a win rate equal to it leaves them where they are.
TEST_F(EventRaceTest, TheFirstWinRollMovesEveryRacerAboveItsRate) {
    struct Case {
        bool rounds;
        float winRate;
        // Expected level of racers 3 and 4 after the first win, starting from 0.
        int after;
    };
    // The round race stands still outside a season, so its cases need one open; the first race
    // does not depend on it.
    Season(true);
    // The first-win roll is 0.2 in the first race and 0.3 in the round race. The comparison is
    // strict, so a rate of exactly that value does not move the racer.
    for (const Case& c : {Case{false, 1.0f, 1}, Case{false, 0.2f, 0}, Case{true, 1.0f, 1}, Case{true, 0.3f, 0}}) {
        SetCounter(0);
        EventRaceBase* race = c.rounds ? static_cast<EventRaceBase*>(Make<EventRaceManager2>())
                                       : Make<EventRaceManager>();
        race->StartJoinEvent();
        Rates(*race, c.winRate);
        race->UpdateEventOnCompleteLevel();
        const std::vector<int> levels = Levels(*race);
        EXPECT_EQ(levels[2], 1) << "the player moves at every update";
        EXPECT_EQ(levels[3], c.after) << c.winRate;
        EXPECT_EQ(levels[4], c.after) << c.winRate;
        // At the lower rates racers 0 and 1 depend on a random roll, so they can be checked only
        // where the outcome is certain.
        if (c.winRate == 1.0f) {
            EXPECT_EQ(levels[0], 1) << "a rate of 1.0 beats every random roll";
            EXPECT_EQ(levels[1], 1);
        }
        // Later wins roll at random for everyone: rate 1.0 always moves on.
        Rates(*race, 1.0f);
        race->UpdateEventOnCompleteLevel();
        // With the rate now 1.0, a racer held back at 0 reaches 1, and one that had already moved
        // reaches 2.
        EXPECT_EQ(Levels(*race)[4], c.after + 1);
        Remove(race);
    }
}

TEST_F(EventRaceTest, EveryKindOfUpdateRaisesThePlayersCounterAndKeepsTheSummaryRecordWithIt) {
    SetCounter(3);
    auto* race = Make<EventRaceManager>();
    race->StartJoinEvent();
    Rates(*race, 0.0f);
    // Each of the three kinds adds one level for the player: 3, 4, 5, 6.
    for (Kind kind : {Kind::complete_level, Kind::open_game, Kind::online_overtime}) race->updateEvent(kind);
    EXPECT_EQ(Counter(), 6);
    EXPECT_EQ(Entries(*race)[2].Level(), 6);
    // A restart: the summary record and the race agree.
    Remove(race);
    Relaunch();
    Data();
    // Read before a race object exists again, so the 6 comes from the saved summary record and not
    // from the race.
    EXPECT_EQ(Counter(), 6) << "the counter was saved with the race";
    auto* again = Make<EventRaceManager>();
    ASSERT_TRUE(again->IsJoinEvent());
    EXPECT_EQ(Entries(*again)[2].Level(), 6);
}

TEST_F(EventRaceTest, CatchUpMovesARacerByWholeStepsAndDropsTheRest) {
    // Worked through: 4000 s offline at 1800 s a level gives 2. At rate 0.2 a level takes 9000 s,
    // and 20000 s capped at 14400 gives 1, where the uncapped time would give 2. Online, 2699 s at
    // 900 s a level falls one second short of the third. 100000 s capped at 14400 would be 16
    // levels, but the race is 15 long.
    struct Case {
        Kind kind;
        float rate;
        std::int64_t elapsedSeconds;
        int levels;
    };
    // Offline 30 min per level, online 15 min, divided by the rate; elapsed capped at 4 h.
    for (const Case& c : {Case{Kind::open_game, 1.0f, 4000, 2}, Case{Kind::open_game, 0.2f, 20000, 1},
                          Case{Kind::online_overtime, 1.0f, 2699, 2}, Case{Kind::online_overtime, 1.0f, 100000, 15}}) {
        // Each case moves the clock, so it goes back before joining, which stamps the entries with
        // the time catch-up counts from.
        clock.Set(kNow);
        SetCounter(0);
        auto* race = Make<EventRaceManager>();
        race->StartJoinEvent();
        Rates(*race, 0.0f);
        // Racer 0 alone gets a real speed; with win rates at 0, time is the one thing that can
        // move it.
        Entries(*race)[0].speedPlayRateOffline = Entries(*race)[0].speedPlayRateOnline = c.rate;
        clock.Set(kNow + c.elapsedSeconds * 1000);
        race->updateEvent(c.kind);
        EXPECT_EQ(Entries(*race)[0].Level(), std::min(c.levels, 15)) << c.elapsedSeconds;
        // The stamp moves to the present and not to the last whole step, so the remainder is lost:
        // of 4000 s, 3600 are used and 400 dropped.
        EXPECT_EQ(Entries(*race)[0].timeUpdateLevel, kNow + c.elapsedSeconds * 1000);
        Remove(race);
    }
}

TEST_F(EventRaceTest, TheOnlineTimerRunsAnUpdateAfterItsPeriodCountedFromTheLastUpdate) {
    auto* race = Make<EventRaceManager>();
    race->StartJoinEvent();
    Rates(*race, 0.0f);
    // The timer's period counts from this update, and the counter is read after it so that its own
    // step is not mistaken for a timer run.
    race->updateEvent(Kind::complete_level);
    const int counter = Counter();
    // Frames of a third of a second, the longest game step.
    constexpr int kFramesPerMinute = 180;
    engine_.RunFrames(14 * kFramesPerMinute, 1.0f / 3.0f);
    EXPECT_EQ(Counter(), counter) << "14 minutes: no run yet";
    // Sixteen minutes in total pass the 15-minute mark once, so exactly one more step is expected.
    engine_.RunFrames(2 * kFramesPerMinute, 1.0f / 3.0f);
    EXPECT_EQ(Counter(), counter + 1) << "after 15 minutes the timer ran an update";
}

// A decided race: three finishers, the player's place among them.
TEST_F(EventRaceTest, TheFirstRaceIsDecidedByThreeFinishers) {
    struct Case {
        const char* name;
        int othersDone;
        bool playerFinishes;
        // 0 while the race is undecided, 2 when the player's finish decides it in third place, 1
        // when the player comes fourth.
        int state;
        // Counted from zero, so 2 is third place; -1 means the player has not finished.
        int ranking;
    };
    // The last case differs from the round race: three other finishers do not end this race while
    // the player is still running.
    for (const Case& c : {Case{"player first alone", 0, true, 0, 0}, Case{"player second of two", 1, true, 0, 1},
                          Case{"player third", 2, true, 2, 2}, Case{"player fourth", 3, true, 1, 3},
                          Case{"three others, player running", 3, false, 0, -1}}) {
        finishes.clear();
        SetCounter(0);
        auto* race = Make<EventRaceManager>();
        race->giftRank = {{}, {}, {}};
        race->StartJoinEvent();
        Rates(*race, 0.0f);
        // Index 2 is left out because it is the player.
        const int others[] = {0, 1, 3, 4};
        for (int i = 0; i < c.othersDone; ++i) {
            DataUserEventRace& entry = Entries(*race)[static_cast<std::size_t>(others[i])];
            entry.Level(15);
            // Each finisher gets its own millisecond, all before now, so those set here rank ahead
            // of the player in the order they were added.
            entry.timeComplete = kNow - 1000 + i;
        }
        // The update adds one level: 14 becomes 15 and crosses the line, while 5 becomes 6 and
        // stays well short.
        SetCounter(c.playerFinishes ? 14 : 5);
        race->UpdateEventOnCompleteLevel();
        EXPECT_EQ(race->DataEvent->stateFinish, c.state) << c.name;
        EXPECT_EQ(race->GetRanking(), c.ranking) << c.name;
        // A result is announced only once the race is decided, and the announced value is the
        // state itself.
        EXPECT_EQ(finishes, c.state ? std::vector<int>{c.state} : std::vector<int>{}) << c.name;
        Remove(race);
    }
}

TEST_F(EventRaceTest, ARaceUndecidedAfterFourHoursTimesOutAtTheNextUpdate) {
    for (bool rounds : {false, true}) {
        finishes.clear();
        clock.Set(kNow);
        // Needed for the round race; its window of 30 days stays open across the 4 h jump.
        Season(true);
        EventRaceBase* race = rounds ? static_cast<EventRaceBase*>(Make<EventRaceManager2>())
                                     : Make<EventRaceManager>();
        race->StartJoinEvent();
        Rates(*race, 0.0f);
        clock.Set(kNow + 14400 * 1000);
        race->UpdateEventOnCompleteLevel();
        EXPECT_EQ(race->DataEvent->stateFinish, 0) << "exactly 4 h: still running";
        // The limit is exceeded, not merely reached, so a single millisecond makes the difference.
        clock.Set(kNow + 14400 * 1000 + 1);
        race->UpdateEventOnCompleteLevel();
        EXPECT_EQ(race->DataEvent->stateFinish, EventRaceBase::kTimeOut);
        EXPECT_EQ(finishes, std::vector<int>{3});
        const int counter = Counter();
        race->UpdateEventOnCompleteLevel();
        EXPECT_EQ(Counter(), counter) << "a decided race is not updated";
        // The online timer runs once more, changes nothing and ends.
        engine_.RunFrames(16 * 180, 1.0f / 3.0f);
        EXPECT_FALSE(race->IsOnlineTimerRunning());
        EXPECT_EQ(Counter(), counter);
        race->ClearDataEvent();
        EXPECT_FALSE(race->IsJoinEvent());
        Remove(race);
    }
}

TEST_F(EventRaceTest, RoundsNeedFiveSevenAndNineLevelsAndTheStoredRoundIsClamped) {
    auto* race = Make<EventRaceManager2>();
    // Only the first and third rounds get prizes, so an empty result for stored round 1 shows that
    // each round reads its own list.
    race->giftRank1 = {{{DataResource(zentrik::sdk::RES_type::GOLD, 1)}}};
    race->giftRank3 = {{{DataResource(zentrik::sdk::RES_type::GOLD, 3)}}};
    struct Case {
        int stored;
        int levels;
        // Amount of gold in the first prize of the round, or 0 when the round has no prizes.
        int prize;
    };
    // Rounds count from zero. A stored 7 is treated as the last round, 2, and so gives 9 levels
    // and the third prize.
    for (const Case& c : {Case{0, 5, 1}, Case{1, 7, 0}, Case{2, 9, 3}, Case{7, 9, 3}}) {
        engine::PlayerPrefs::SetInt(EventRaceManager2::kKeyCurrentRound, c.stored);
        EXPECT_EQ(EventRaceManager2::CURRENT_ROUND(), c.stored) << "a value written elsewhere reads back unchanged";
        EXPECT_EQ(race->GetNumOfLevelRace(), c.levels) << c.stored;
        const std::vector<DB_GroupDataResource> prizes = race->GetGiftRanking();
        EXPECT_EQ(prizes.empty() ? 0 : prizes[0].data[0].amount, c.prize) << c.stored;
    }
    // Writing through the setter clamps to 0..2, whereas reading returns the stored number as it
    // is; the lookups above therefore clamp for themselves.
    EventRaceManager2::CURRENT_ROUND(5);
    EXPECT_EQ(EventRaceManager2::CURRENT_ROUND(), 2);
    EventRaceManager2::CURRENT_ROUND(-3);
    EXPECT_EQ(EventRaceManager2::CURRENT_ROUND(), 0);
}

TEST_F(EventRaceTest, TheRoundRaceStandsStillOutsideAnOpenSeason) {
    // The race is joined while the season is open and the season closed afterwards, so the updates
    // meet a running race.
    Season(true);
    auto* race = Make<EventRaceManager2>();
    race->StartJoinEvent();
    const std::vector<int> before = Levels(*race);
    Season(false);
    // 20000 s is past the 14400 s limit and long enough for catch-up, so a missing season check
    // would show as moved racers or a time-out.
    clock.Set(kNow + 20000LL * 1000);
    for (Kind kind : {Kind::complete_level, Kind::open_game, Kind::online_overtime}) race->updateEvent(kind);
    EXPECT_EQ(Levels(*race), before);
    EXPECT_EQ(race->DataEvent->stateFinish, 0) << "no time-out outside the season";
    EXPECT_FALSE(race->IsOnlineTimerRunning());
}

TEST_F(EventRaceTest, ARoundEndsWhenThePlayerFinishesOrThreeOthersHave) {
    struct Case {
        const char* name;
        int othersDone;
        // Milliseconds before now the others finished (0: the same millisecond as the player).
        std::int64_t before;
        bool playerFinishes;
        int state;
        int place;
    };
    Season(true);
    // A finish in the same millisecond goes to the player, who takes place 0 ahead of two others.
    // Three earlier finishers push the player to place 3 and state 1, and three are enough to end
    // the round even with the player still running.
    for (const Case& c :
         {Case{"player alone", 0, 1000, true, 2, 0}, Case{"three others first", 3, 1000, false, 1, -1},
          Case{"two others, same millisecond", 2, 0, true, 2, 0}, Case{"three others earlier", 3, 1000, true, 1, 3}}) {
        finishes.clear();
        // Round 0 needs five levels, which the finishers' level of 5 and the player's 4 + 1 rely
        // on.
        EventRaceManager2::CURRENT_ROUND(0);
        SetCounter(0);
        auto* race = Make<EventRaceManager2>();
        race->StartJoinEvent();
        Rates(*race, 0.0f);
        const int others[] = {0, 1, 3};
        for (int i = 0; i < c.othersDone; ++i) {
            DataUserEventRace& entry = Entries(*race)[static_cast<std::size_t>(others[i])];
            entry.Level(5);
            entry.timeComplete = kNow - c.before;
            entry.timeUpdateLevel = kNow - c.before;
        }
        SetCounter(c.playerFinishes ? 4 : 1);
        race->UpdateEventOnCompleteLevel();
        EXPECT_EQ(race->DataEvent->stateFinish, c.state) << c.name;
        const std::vector<std::int32_t>& list = *race->DataEvent->listIdxUserComplete;
        const auto found = std::find(list.begin(), list.end(), 2);
        // Looks for the player's index in the list of finishers; the position found there is the
        // finishing place.
        EXPECT_EQ(found == list.end() ? -1 : static_cast<int>(found - list.begin()), c.place) << c.name;
        EXPECT_EQ(finishes, std::vector<int>{c.state}) << c.name;
        Remove(race);
    }
}

TEST_F(EventRaceTest, RoundRankingsOrderByLevelsThenTime) {
    Season(true);
    EventRaceManager2::CURRENT_ROUND(0);
    SetCounter(0);
    auto* race = Make<EventRaceManager2>();
    race->StartJoinEvent();
    Rates(*race, 0.0f);
    EXPECT_EQ(race->GetRanking(), -1);
    // Racer 0 finished earlier with the same levels, racer 1 later with more.
    Entries(*race)[0].Level(5);
    Entries(*race)[0].timeComplete = Entries(*race)[0].timeUpdateLevel = kNow - 10;
    // Racer 1 is stamped 20 ms after racer 0 but has one level more, so it can come first only if
    // levels count before time.
    Entries(*race)[1].Level(6);
    Entries(*race)[1].timeComplete = Entries(*race)[1].timeUpdateLevel = kNow + 10;
    // The update takes the player to 5 at the present time: level with racer 0, but 10 ms later,
    // and so third.
    SetCounter(4);
    race->UpdateEventOnCompleteLevel();
    EXPECT_EQ(race->GetRanking(), 2) << "racer 1 has more levels, racer 0 moved earlier";
    // Finishing places are looked up by the racer's id and not by its index in the list.
    const auto id = [&race](int i) { return Entries(*race)[static_cast<std::size_t>(i)].dataUser->player_uuid; };
    EXPECT_EQ(race->GetRankingComplete(id(1)), 0);
    EXPECT_EQ(race->GetRankingComplete(id(0)), 1);
    EXPECT_EQ(race->GetRankingComplete(id(2)), 2);
    // Racer 3 has not finished, so it has no place.
    EXPECT_EQ(race->GetRankingComplete(id(3)), -1);
}

TEST_F(EventRaceTest, OneWinInASeasonRaisesTheSharedCounterOnceInEachJoinedRace) {
    Season(true);
    SetCounter(10);
    auto* first = Make<EventRaceManager>();
    auto* rounds = Make<EventRaceManager2>();
    first->StartJoinEvent();
    rounds->StartJoinEvent();
    first->UpdateEventOnCompleteLevel();
    rounds->UpdateEventOnCompleteLevel();
    // Each race raises the counter by one for the same win, so it goes from 10 to 11 to 12.
    EXPECT_EQ(Counter(), 12);
    // Both player entries are the summary record itself.
    EXPECT_EQ(Entries(*first)[2].Level(), 12);
    EXPECT_EQ(Entries(*rounds)[2].Level(), 12);
    // The finish lines stay tied to the level at joining, 10 + 15 and 10 + 5, and do not shift
    // when the other race raises the counter.
    EXPECT_EQ(first->DataEvent->startLevel + 15, 25);
    EXPECT_EQ(rounds->DataEvent->startLevel + 5, 15);
}

TEST_F(EventRaceTest, ARaceFileThatCannotBeRacedOnGivesAnEmptyRecord) {
    struct Case {
        const char* name;
        bool lists;
        // Must be an index into the five entries, 0 to 4; 5 and -1 are the nearest values outside.
        std::int32_t finisher;
    };
    for (const Case& c :
         {Case{"no lists", false, 0}, Case{"finisher outside", true, 5}, Case{"negative finisher", true, -1}}) {
        DataEventRace record;
        record.timeStartJoin = kNow;
        if (c.lists) {
            record.userEvents.emplace(5);
            // Gives each entry a player record, so that the finisher's index is the one thing
            // wrong with the file.
            for (DataUserEventRace& entry : *record.userEvents) entry.dataUser = std::make_shared<DataUser>();
            record.listIdxUserComplete = std::vector<std::int32_t>{c.finisher};
        }
        // Written before the race is created, since the race takes up its saved record as it comes
        // into being.
        master::SaveLoadUtil::SaveData(record, EventRaceManager::FILE_DATA, true, master::TypeSave::Encryption);
        auto* race = Make<EventRaceManager>();
        EXPECT_FALSE(race->IsJoinEvent()) << c.name;
        // Has no expectation of its own: updating the emptied race simply has to get through
        // without lists to work on.
        race->UpdateEventOnCompleteLevel();
        Remove(race);
    }
}

} // namespace
