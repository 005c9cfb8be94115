/*
 * Exercises the counters, streaks, flags and times that DataManager keeps in PlayerPrefs, through
 * its paired setters and getters. Data() creates the manager, whose subscription to the new-day
 * event resets the daily counters; the static accessors also work without it. Several checks read
 * PlayerPrefs directly, because a getter may supply a default or compute its answer from other
 * counters.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/DataManagerFixture.h"

using X = DataManager;

class DataManagerCountersTest : public DataManagerTest {};

TEST_F(DataManagerCountersTest, ANewDayZeroesTheDailyCountersOnly) {
    Data();
    // A fresh install grants three bot challenges until the first new day.
    EXPECT_EQ(X::CountTurnBotPVPChallengeInDay(), 3);
    EXPECT_EQ(X::FirstTryWins(), -1);
    EXPECT_EQ(X::LevelPVPChallenge(), 1);

    using Setter = void (*)(int);
    using Getter = int (*)();
    // Each pair names one overloaded function twice; the Setter and Getter types pick the overload
    // that writes and the one that reads. A new daily counter needs a row here to be covered by
    // the reset checks.
    const std::vector<std::pair<Setter, Getter>> daily{
        {X::CountAdsRewardWin, X::CountAdsRewardWin},
        {X::CountAdsRewardLose, X::CountAdsRewardLose},
        {X::CountAdsRewardUnLockSlot, X::CountAdsRewardUnLockSlot},
        {X::CountAdsBonusTime, X::CountAdsBonusTime},
        {X::CountAdsFreeTicket, X::CountAdsFreeTicket},
        {X::CountTurnPlayPVPChallengeInDay, X::CountTurnPlayPVPChallengeInDay},
        {X::CountTurnBotPVPChallengeInDay, X::CountTurnBotPVPChallengeInDay},
        {X::CountShowPopupNotifyPVPChallengeInDay, X::CountShowPopupNotifyPVPChallengeInDay},
    };
    const std::vector<std::pair<Setter, Getter>> kept{
        {X::ConsecutiveWin, X::ConsecutiveWin},
        {X::CountLevelNoBooster, X::CountLevelNoBooster},
        {X::CountUserPlayModePVPChallengeFirst, X::CountUserPlayModePVPChallengeFirst},
        {X::LevelPVPChallenge, X::LevelPVPChallenge},
    };
    // The value 5 differs from 0 and from the defaults checked above (3, -1 and 1), so a counter
    // that was never written cannot pass for one that was kept.
    for (const auto& [set, get] : daily) set(5);
    for (const auto& [set, get] : kept) set(5);

    GameEvent::OnNewDay.Raise();

    for (std::size_t i = 0; i < daily.size(); ++i) EXPECT_EQ(daily[i].second(), 0) << "daily counter " << i;
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i].second(), 5) << "kept counter " << i;

    // A counter that reads 0 already is not written again; the bot
    // challenges' fresh grant (3) still goes.
    engine::PlayerPrefs::DeleteAll();
    GameEvent::OnNewDay.Raise();
    for (std::size_t i = 0; i < daily.size(); ++i) EXPECT_EQ(daily[i].second(), 0) << "daily counter " << i;
    // With all keys deleted, the other daily counters read 0 and get no key. The bot challenges
    // read 3 by default, so a 0 has to be stored for them, and theirs is the only key.
    EXPECT_EQ(engine::PlayerPrefs::Keys(), std::vector<std::string>{"turn_bot_play_pvp_challenge_in_day"});

    // Once the manager is gone, a new day no longer reaches the counters.
    Relaunch();
    // The 4 is written with no manager alive, and it stays because the event then finds no one to
    // reset it.
    X::CountAdsRewardWin(4);
    GameEvent::OnNewDay.Raise();
    EXPECT_EQ(X::CountAdsRewardWin(), 4);
}

TEST_F(DataManagerCountersTest, WinAndLossStreaksEndEachOther) {
    Data();
    // A win adds one to the win streak and zeroes the loss streak; a loss does the reverse. Two
    // wins and a loss leave 0 and 1.
    X::UpdateStreakLevel(true);
    X::UpdateStreakLevel(true);
    EXPECT_EQ(X::ConsecutiveWin(), 2);
    EXPECT_EQ(X::ConsecutiveLose(), 0);
    X::UpdateStreakLevel(false);
    EXPECT_EQ(X::ConsecutiveWin(), 0);
    EXPECT_EQ(X::ConsecutiveLose(), 1);

    // PvP-challenge streaks: writing one zeroes the other.
    X::ConsecutiveLoseStreakModePVPChallenge(4);
    X::ConsecutiveWinStreakModePVPChallenge(2);
    EXPECT_EQ(X::ConsecutiveLoseStreakModePVPChallenge(), 0);
    EXPECT_EQ(X::ConsecutiveWinStreakModePVPChallenge(), 2);
    X::ConsecutiveLoseStreakModePVPChallenge(1);
    EXPECT_EQ(X::ConsecutiveWinStreakModePVPChallenge(), 0);
    EXPECT_EQ(X::ConsecutiveLoseStreakModePVPChallenge(), 1);
    // The fallback of -1 shows that the zero was really stored, not merely read as the default of
    // a missing key.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("consecutive_winning_streak_mode_pvp_challenge", -1), 0);
}

TEST_F(DataManagerCountersTest, ReplaysOfTheSameLevelAreCounted) {
    Data();
    DataManager::Level(4);
    // The call compares the current level with the cached one. A different level is cached and the
    // count starts at 0; the same level adds one. Three calls on level 4 therefore give 2 replays,
    // not 3.
    X::UpdateConsetiveLevel();
    EXPECT_EQ(X::ConsectiveLevelCache(), 4);
    EXPECT_EQ(X::ConsecutiveLevel(), 0);
    X::UpdateConsetiveLevel();
    X::UpdateConsetiveLevel();
    EXPECT_EQ(X::ConsecutiveLevel(), 2);
    DataManager::Level(5);
    X::UpdateConsetiveLevel();
    EXPECT_EQ(X::ConsectiveLevelCache(), 5);
    EXPECT_EQ(X::ConsecutiveLevel(), 0);

    X::IncreaseLevelPVP();
    EXPECT_EQ(X::LevelPVPChallenge(), 2);
}

TEST_F(DataManagerCountersTest, AWonLevelCountsAFirstTryOnlyOncePerLevel) {
    Data();
    DataManager::Level(7);
    X::LevelFirstTry(0);
    X::FirstTryWins(0);
    // Winning level 7 records it as the last level counted and adds one first-try win. When 7 is
    // won again the record already says 7, so only the level moves on.
    DataManager::IncreaseLevel();
    EXPECT_EQ(DataManager::Level(), 8);
    EXPECT_EQ(X::LevelFirstTry(), 7);
    EXPECT_EQ(X::FirstTryWins(), 1);

    // Back on a level already counted (a replay): no second first-try win.
    DataManager::Level(7);
    DataManager::IncreaseLevel();
    EXPECT_EQ(X::FirstTryWins(), 1);
    EXPECT_EQ(DataManager::Level(), 8);
}

TEST_F(DataManagerCountersTest, PvPWinChanceFollowsFirstPlaysStreaksAndItsRange) {
    Data();
    // The first plays (up to the first-wins setting, 3) are always won.
    engine::PlayerPrefs::SetInt("ratio_win_level_in_mode_pvp_challenge_mode", 50);
    EXPECT_EQ(X::RatioWinLevelInModePVPChallenge(), 100);
    // The fourth play is the first one past the setting of 3, so from here on the streaks and the
    // stored ratio decide.
    X::CountUserPlayModePVPChallengeFirst(4);
    EXPECT_EQ(X::RatioWinLevelInModePVPChallenge(), 50);
    // Three wins in a row force the chance to 0, whatever ratio is stored.
    X::ConsecutiveWinStreakModePVPChallenge(3);
    EXPECT_EQ(X::RatioWinLevelInModePVPChallenge(), 0);
    // Writing the loss streak also zeroes the win streak, so the forced 0 gives way to the forced
    // 100. Setting it back to 0 leaves no streak, and the stored 50 counts again.
    X::ConsecutiveLoseStreakModePVPChallenge(3);
    EXPECT_EQ(X::RatioWinLevelInModePVPChallenge(), 100);
    X::ConsecutiveLoseStreakModePVPChallenge(0);
    EXPECT_EQ(X::RatioWinLevelInModePVPChallenge(), 50);

    struct Move {
        int stored;
        std::vector<bool> ups;
        int expected;
    };
    // Each move shifts the ratio by 10, and a result outside 21 to 99 is stored as 100. From 40,
    // two downs go 30, then 20, which becomes 100; from 31, one down gives 21, which is still in
    // range.
    const std::vector<Move> moves{
        {50, {true}, 60},
        {90, {true}, 100},         // 100 is out of range: stored as 100
        {40, {false, false}, 100}, // 20 is below 21: stored as 100
        {30, {false}, 100},
        {31, {false}, 21},
    };
    for (const Move& move : moves) {
        X::RatioWinLevelInModePVPChallenge(move.stored);
        for (bool up : move.ups) X::SetRatioWinInPVP(up);
        // The stored value is read directly because the getter would answer with the first-plays
        // or streak rule instead.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("ratio_win_level_in_mode_pvp_challenge_mode", -1), move.expected)
            << "from " << move.stored;
    }
}

TEST_F(DataManagerCountersTest, FlagsAndTimesKeepTheirStoredForms) {
    DataManager& data = Data();
    EXPECT_FALSE(X::IsClaimFreeTicket());
    X::IsClaimFreeTicket(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("is_claim_free_ticket", -1), 1);
    // Flags are written as 1 for true, but other nonzero numbers such as 7 also read as true.
    engine::PlayerPrefs::SetInt("has_synch_data", 7);
    EXPECT_TRUE(X::HasSynchData());

    EXPECT_EQ(data.LastTimePlayGame(), 0);
    data.LastTimePlayGame(kNow);
    // Times are stored as decimal text, not as an int, which could not hold a number this large.
    EXPECT_EQ(engine::PlayerPrefs::GetString("last_time_play_game"), "1780272000000");
    EXPECT_EQ(data.LastTimePlayGame(), kNow);
    // Text that is not a number reads as 0, the same answer as for a time that was never stored.
    engine::PlayerPrefs::SetString("last_time_watch_ads_heart", "not a time");
    EXPECT_EQ(X::LastTimeWatchAdsHeart(), 0);

    X::KnotTrail("knot_3");
    EXPECT_EQ(engine::PlayerPrefs::GetString("knot_trail"), "knot_3");
    data.ScoreLeagues(12);
    EXPECT_EQ(data.ScoreLeagues(), 12);
}
