// The PvP challenge's rules on the device: the win ratio and streaks as
// results are drawn, the opponents' scores and times, when a pending result
// is due (a clock set back included), the opponent record kept across a
// restart, the player's measured time, and the planner of notices and bot
// offers with the device's notification calls.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/ZkTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "modes/ModePVPChallengeManager.h"
#include "modes/NotifyPVPChallengeManager.h"
#include "modes/pvp_challenge/LevelPVPChallengeController.h"
#include "online/DataUser.h"
#include "online/UserManager.h"
#include "platform/android/AndroidSimulation.h"
#include "tests/support/Sandbox.h"

namespace {

using Mode = ModePVPChallengeManager;
using Notify = NotifyPVPChallengeManager;
constexpr std::int64_t kHour = 3'600'000;
// 2026-06-01 00:00 UTC.
constexpr std::int64_t kJune1 = 1'780'272'000'000;

class PvPChallengeTest : public SandboxTest {
protected:
    PvPChallengeTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    void SetUp() override {
        clock.Set(kJune1 + 10 * kHour);
        engine::GameObject::Create("ZkTime")->AddComponent<gametime::ZkTime>();
        Mode::ResetStatics();
        Notify::isShowNotifyBotChallenge = false;
    }

    // The mode's managers as the game scene places them, with the rival names.
    Mode* Managers() {
        engine::GameObject::Create("UserManager")->AddComponent<UserManager>();
        auto* mode = engine::GameObject::Create("ModePVPChallengeManager")->AddComponent<Mode>();
        mode->notifyManager = engine::GameObject::Create("NotifyPVPChallengeManager")->AddComponent<Notify>();
        mode->notifyManager->modePVPChallengeManager = mode;
        return mode;
    }

    platform::android::SimulatedJavaClass& GameUtil() { return sandbox.device().gameUtil().java(); }

    static std::shared_ptr<DataUser> Bot(const std::string& name) {
        auto bot = std::make_shared<DataUser>();
        bot->name = name;
        bot->country = "fr";
        bot->Set(Mode::kKeyPointPvp, 40);
        bot->Set("avatar_id", 3);
        return bot;
    }

    // One drawn result with the given player time.
    static void Draw(float p, float& bot, bool& win) {
        Mode::TimePlayerWaiting(p);
        float player = 0.0f;
        Mode::RandomWinLosePopup(player, bot, win);
        EXPECT_FLOAT_EQ(player, p);
    }
};

TEST_F(PvPChallengeTest, TheRatioIsSteppedBeforeTheStreaksAndCapsDecideTheResults) {
    engine::Random::InitState(3);
    // The first three challenge levels are won, whatever the stored ratio,
    // and do not count in the win streak.
    DataManager::RatioWinLevelInModePVPChallenge(30);
    for (int first = 1; first <= 3; ++first) {
        DataManager::CountUserPlayModePVPChallengeFirst(first);
        float bot = 0.0f;
        bool win = false;
        for (int i = 0; i < 20; ++i) {
            Draw(40.0f, bot, win);
            ASSERT_TRUE(win) << "level " << first;
        }
        EXPECT_EQ(DataManager::ConsecutiveWinStreakModePVPChallenge(), first == 3 ? 20 : 0)
            << "the win streak counts only from the sure-win count on";
        DataManager::ConsecutiveWinStreakModePVPChallenge(0);
    }
    // A stored ratio of 30 stepped down by a win is stored as 100.
    DataManager::CountUserPlayModePVPChallengeFirst(4);
    DataManager::RatioWinLevelInModePVPChallenge(30);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ratio_win_level_in_mode_pvp_challenge_mode", 0), 30);
    DataManager::ConsecutiveWinStreakModePVPChallenge(0);
    DataManager::ConsecutiveLoseStreakModePVPChallenge(0);
    // At the win cap the ratio reads 0: the loss steps that 0 (stored as
    // 100), not the stored 50 the cleared streak would let it read.
    int losses = 0;
    for (int i = 0; i < 50 && losses == 0; ++i) {
        engine::PlayerPrefs::SetInt("ratio_win_level_in_mode_pvp_challenge_mode", 50);
        DataManager::ConsecutiveWinStreakModePVPChallenge(3);
        ASSERT_EQ(DataManager::RatioWinLevelInModePVPChallenge(), 0);
        float bot = 0.0f;
        bool win = true;
        Draw(40.0f, bot, win);
        if (win) continue;
        ++losses;
        EXPECT_EQ(engine::PlayerPrefs::GetInt("ratio_win_level_in_mode_pvp_challenge_mode", 0), 100);
        EXPECT_EQ(DataManager::ConsecutiveLoseStreakModePVPChallenge(), 1);
        EXPECT_EQ(DataManager::ConsecutiveWinStreakModePVPChallenge(), 0) << "a loss clears the win streak";
    }
    EXPECT_EQ(losses, 1) << "a ratio of 0 loses 99 times in 100";
    // After three losses in a row the ratio reads 100 again.
    DataManager::ConsecutiveLoseStreakModePVPChallenge(3);
    EXPECT_EQ(DataManager::RatioWinLevelInModePVPChallenge(), 100);
}

TEST_F(PvPChallengeTest, OpponentsScoresAndTimesStayInTheirRanges) {
    engine::Random::InitState(11);
    struct ScoreCase {
        int cups;
        std::set<int> expected;
    };
    std::set<int> high;
    for (int s = 450; s <= 540; s += 10) high.insert(s);
    for (const ScoreCase& c : {ScoreCase{0, {10, 20, 30, 40}}, ScoreCase{500, high}}) {
        DataManager::Instance()->AddCupPVP(c.cups - DataManager::CUP_PVP(), "test");
        std::set<int> seen;
        for (int i = 0; i < 3000; ++i) seen.insert(Mode::RandomScoreBot());
        EXPECT_EQ(seen, c.expected) << c.cups << " cups";
    }

    DataManager::CountUserPlayModePVPChallengeFirst(10);
    struct TimeCase {
        float p;
        bool win;
        float lo;
        float hi;
        const char* what;
    };
    const TimeCase cases[] = {
        {12.0f, false, 1.0f, 11.0f, "a loss at 12 s: 1 to 11 s"},
        {3.0f, false, 0.0f, 3.0f, "a loss faster than 5 s: above 0, below the player"},
        {40.0f, false, 10.0f, 39.0f, "a loss at 40 s"},
        {40.0f, true, 42.0f, 64.0f, "a win at 40 s: 2 to 24 s slower"},
        {0.0f, true, 5.0f, 24.0f, "a win at 0 s"},
    };
    for (const TimeCase& c : cases) {
        int drawn = 0;
        for (int i = 0; i < 4000 && drawn < 300; ++i) {
            DataManager::ConsecutiveWinStreakModePVPChallenge(0);
            DataManager::ConsecutiveLoseStreakModePVPChallenge(0);
            engine::PlayerPrefs::SetInt("ratio_win_level_in_mode_pvp_challenge_mode", 50);
            float bot = 0.0f;
            bool win = false;
            Draw(c.p, bot, win);
            if (win != c.win) continue;
            ++drawn;
            if (c.win || c.p >= 5.0f) {
                EXPECT_GE(bot, c.lo) << c.what;
                EXPECT_LE(bot, c.hi) << c.what;
            } else {
                EXPECT_GT(bot, c.lo) << c.what;
                EXPECT_LT(bot, c.hi) << c.what;
            }
        }
        EXPECT_EQ(drawn, 300) << c.what;
    }
}

TEST_F(PvPChallengeTest, APendingResultIsDueAfterItsTimeOrAtOnceWhenTheClockWasSetBack) {
    float player = 0.0f;
    float bot = 0.0f;
    bool win = false;
    DataManager::CountUserPlayModePVPChallengeFirst(1);
    Mode::TimePlayerWaiting(45.3f);
    EXPECT_FALSE(Mode::IsShowPopupWin(player, bot, win)) << "no opponent, no result";

    Mode::DataBot(Bot("Rival"));
    const std::int64_t due = Mode::SetResultTime(45.3f);
    const std::int64_t now = Mode::TimeCurrent();
    EXPECT_GE(due - now, 20'000);
    EXPECT_LE(due - now, 59'000) << "a player under a minute waits 20 to 59 s";
    EXPECT_FALSE(Mode::IsShowWin());
    EXPECT_FALSE(Mode::IsShowPopupWin(player, bot, win)) << "the opponent still plays";
    clock.Set(due + 1);
    EXPECT_TRUE(Mode::IsShowPopupWin(player, bot, win));
    EXPECT_FLOAT_EQ(player, 45.3f);
    EXPECT_TRUE(Mode::IsShowWin()) << "drawn once";
    EXPECT_FALSE(Mode::IsShowPopupWin(player, bot, win));

    // A result time far ahead (the clock was set back) does not block the mode.
    Mode::IsShowWin(false);
    Mode::TimePlayerWaitingChallenge(Mode::TimeCurrent() + 3'600'000);
    EXPECT_TRUE(Mode::IsShowPopupWin(player, bot, win));
    // Result-time text that does not parse reads as 0: due.
    Mode::IsShowWin(false);
    engine::PlayerPrefs::SetString(Mode::kKeyTimePlayerWaitingChallenge, "soon");
    EXPECT_EQ(Mode::TimePlayerWaitingChallenge(), 0);
    EXPECT_TRUE(Mode::IsShowPopupWin(player, bot, win));

    // The wait of a slower player: 20 to 119 s, from a generator of its own.
    std::mt19937 gen(5);
    std::set<int> slow;
    std::set<int> fast;
    for (int i = 0; i < 5000; ++i) {
        slow.insert(Mode::DrawResultDelay(75.0f, gen));
        fast.insert(Mode::DrawResultDelay(60.0f, gen));
    }
    EXPECT_EQ(*slow.begin(), 20);
    EXPECT_EQ(*slow.rbegin(), 119);
    EXPECT_EQ(*fast.begin(), 20);
    EXPECT_EQ(*fast.rbegin(), 59);
}

TEST_F(PvPChallengeTest, TheOpponentRecordKeepsItsPlainFieldsAcrossARestart) {
    Mode::DataBot(Bot("Rival"));
    const nlohmann::ordered_json stored =
        nlohmann::ordered_json::parse(engine::PlayerPrefs::GetString(Mode::kKeyDataBot, ""));
    EXPECT_FALSE(stored.contains("game_info")) << "the game values are no plain field";
    EXPECT_EQ(stored.begin().key(), "player_uuid");
    EXPECT_EQ(stored["name"], "Rival");
    EXPECT_EQ(Mode::DataBot()->Get<int>(Mode::kKeyPointPvp), 40) << "the cache keeps the score";

    Mode::ResetStatics();  // a restart
    std::shared_ptr<DataUser> back = Mode::DataBot();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "Rival");
    EXPECT_EQ(back->country, "fr");
    EXPECT_EQ(back->Get<int>(Mode::kKeyPointPvp), 0) << "read back without its score";

    // A record that does not read is none.
    for (const char* text : {"{not json", "[1,2]", "{\"name\": 5}"}) {
        Mode::ResetStatics();
        engine::PlayerPrefs::SetString(Mode::kKeyDataBot, text);
        EXPECT_FALSE(Mode::DataBot()) << text;
    }
    Mode::DataBot(nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetString(Mode::kKeyDataBot, "x"), "");
}

TEST_F(PvPChallengeTest, ThePlayersTimeIsTheTimeUsedToHundredthsHalvesToEven) {
    using C = Vornic::LevelPVPChallengeController;
    EXPECT_FLOAT_EQ(C::PlayerTime(100.0f, 100.0f - 37.456f), 37.46f);
    // A 30 s revive after a time-out at a 60 s limit, won with 10 s left.
    EXPECT_FLOAT_EQ(C::PlayerTime(60.0f + 30.0f, 10.0f), 80.0f);
    EXPECT_FLOAT_EQ(C::PlayerTime(0.125f, 0.0f), 0.12f);
    EXPECT_FLOAT_EQ(C::PlayerTime(0.375f, 0.0f), 0.38f);
}

// The UTC hour of a planned notice and its day from 1 June.
int HourOf(std::int64_t t) { return static_cast<int>((t - kJune1) % (24 * kHour) / kHour); }
int DayOf(std::int64_t t) { return static_cast<int>((t - kJune1) / (24 * kHour)); }

TEST_F(PvPChallengeTest, NoticesArePlannedInTheirUtcWindowsFromTheDayOfPlanning) {
    struct Case {
        std::int64_t now;
        int accepted;
        const char* what;
    };
    const Case cases[] = {{kJune1 + 8 * kHour + 30 * 60'000, 0, "08:30"},
                          {kJune1 + 16 * kHour, 0, "16:00"},
                          {kJune1 + 8 * kHour + 30 * 60'000, 3, "08:30 with 3 bot challenges today"}};
    for (const Case& c : cases) {
        clock.Set(c.now);
        DataManager::CountTurnBotPVPChallengeInDay(c.accepted);
        for (int round = 0; round < 30; ++round) {
            const std::vector<std::int64_t> times = Notify::PlanTimes(c.now);
            std::vector<int> dayZero;
            int later = 0;
            for (std::int64_t t : times) {
                EXPECT_GT(t, c.now - 1) << c.what;
                if (DayOf(t) == 0) dayZero.push_back(HourOf(t));
                if (DayOf(t) >= 3) ++later;
            }
            EXPECT_EQ(later, 7 + 10) << "days 3 to 9 and 9, 12, ..., 36";
            if (c.accepted >= 3) {
                EXPECT_TRUE(dayZero.empty()) << c.what;
                EXPECT_EQ(times.size(), 6u + 17u) << c.what;
                continue;
            }
            for (int hour : dayZero) {
                if (c.now == kJune1 + 16 * kHour) {
                    EXPECT_GE(hour, 19) << "at 16:00 only the evening window is left";
                    EXPECT_LE(hour, 21);
                } else {
                    const bool morning = hour == 8 || hour == 10;
                    const bool day = hour == 13 || hour == 14;
                    const bool evening = hour >= 19 && hour <= 21;
                    EXPECT_TRUE(morning || day || evening) << c.what << ": hour " << hour;
                }
            }
            EXPECT_EQ(dayZero.size(), c.now == kJune1 + 16 * kHour ? 1u : 3u) << c.what;
        }
    }
    for (std::int64_t t : Notify::PlanTimes(kJune1 + 8 * kHour)) {
        if (DayOf(t) >= 3 && DayOf(t) <= 9) {
            EXPECT_GE(HourOf(t), 5);
        }
        EXPECT_LE(HourOf(t), 22);
    }
}

TEST_F(PvPChallengeTest, ABrokenPlanConfigurationPlansWhatFits) {
    // One window is broken, three notices a day are asked of the one left,
    // and 20 a day on days 3 to 9 would pass the 100 generated names.
    ConfigManager::Instance()->SetPvPChallengeModeConfig(
        R"({"timeNotiInDay":[{"start":8,"end":9},{"start":15,"end":13}],"dayNoti1":3,"dayNoti2":20})");
    const std::int64_t now = kJune1 + 6 * kHour;
    clock.Set(now);
    DataManager::CountTurnBotPVPChallengeInDay(0);
    const std::vector<std::int64_t> times = Notify::PlanTimes(now);
    ASSERT_EQ(times.size(), 100u);
    int firstDays = 0;
    for (std::int64_t t : times)
        if (DayOf(t) <= 2) {
            ++firstDays;
            EXPECT_EQ(HourOf(t), 8) << "only the good window is used";
        }
    EXPECT_EQ(firstDays, 3) << "one notice a day in the one window";
    ConfigManager::Instance()->SetPvPChallengeModeConfig("{}");
}

TEST_F(PvPChallengeTest, APlanIsPushedStoredMovedBeforeAResultAndCancelledAtTheNextStart) {
    Mode* mode = Managers();
    engine_.Step(1.0f / 60.0f);
    Notify* notify = mode->notifyManager.get();
    DataManager::CountTurnBotPVPChallengeInDay(0);
    GameUtil().ClearCalls();
    notify->SetNotifyAllDay();
    const int pushes = GameUtil().CallCount("pushNoti");
    const auto stored = Notify::FromJson(engine::PlayerPrefs::GetString(Notify::kKeySaveLoadData, ""));
    ASSERT_TRUE(stored);
    EXPECT_EQ(static_cast<int>(stored->dataNotify.size()), pushes);
    EXPECT_EQ(pushes, 9 + 7 + 10 - 1) << "planned at 10:00: the morning window has passed";
    const nlohmann::ordered_json json =
        nlohmann::ordered_json::parse(engine::PlayerPrefs::GetString(Notify::kKeySaveLoadData, ""));
    std::vector<std::string> keys;
    for (auto it = json["dataNotify"][0].begin(); it != json["dataNotify"][0].end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "indexNoti", "dateTimeNotify", "name", "DateTimeNotifyString"}));
    EXPECT_FALSE(stored->dataNotify[0].name.empty()) << "a generated opponent's name";

    // A refused notice keeps no id.
    GameUtil().SetResult("pushNoti", platform::android::JValue(-1));
    notify->SetNotifyAllDay();
    EXPECT_TRUE(Notify::FromJson(engine::PlayerPrefs::GetString(Notify::kKeySaveLoadData, ""))->dataNotify.empty());
    GameUtil().ClearScript("pushNoti");
    notify->SetNotifyAllDay();
    auto plan = *Notify::FromJson(engine::PlayerPrefs::GetString(Notify::kKeySaveLoadData, ""));

    // A result due in 90 s moves the notices before it by 1 to 4 minutes.
    const std::int64_t result = Mode::TimeCurrent() + 24 * kHour;
    GameUtil().ClearCalls();
    notify->ShowWinIsTime(result);
    auto moved = *Notify::FromJson(engine::PlayerPrefs::GetString(Notify::kKeySaveLoadData, ""));
    ASSERT_EQ(moved.dataNotify.size(), plan.dataNotify.size());
    int movedCount = 0;
    for (std::size_t i = 0; i < plan.dataNotify.size(); ++i) {
        const std::int64_t shift = moved.dataNotify[i].dateTimeNotify - plan.dataNotify[i].dateTimeNotify;
        if (plan.dataNotify[i].dateTimeNotify < result) {
            ++movedCount;
            EXPECT_GE(shift, 60'000);
            EXPECT_LE(shift, 240'000);
            EXPECT_EQ(shift % 60'000, 0);
            EXPECT_NE(moved.dataNotify[i].id, plan.dataNotify[i].id) << "scheduled again";
        } else {
            EXPECT_EQ(shift, 0);
        }
    }
    EXPECT_GT(movedCount, 0);
    EXPECT_EQ(GameUtil().CallCount("cancelNoti"), movedCount);

    // The next start-up, after a notice has passed: all cancelled in one
    // call, and the first menu may offer a bot's challenge.
    clock.Set(moved.dataNotify.front().dateTimeNotify + 1);
    GameUtil().ClearCalls();
    notify->ClearAllNotify();
    ASSERT_EQ(GameUtil().CallCount("cancelNoti"), 1);
    std::string ids;
    for (const auto& n : moved.dataNotify) ids += (ids.empty() ? "" : ",") + std::to_string(n.id);
    EXPECT_EQ(GameUtil().CallsOf("cancelNoti")[0].args.back().AsString(), ids);
    EXPECT_TRUE(Notify::isShowNotifyBotChallenge);
    EXPECT_EQ(engine::PlayerPrefs::GetString(Notify::kKeySaveLoadData, "x"), "");
    DataManager::CountTurnBotPVPChallengeInDay(5);
    EXPECT_TRUE(notify->CheckShowNotify()) << "over the daily limit";

    // An unreadable record is none.
    engine::PlayerPrefs::SetString(Notify::kKeySaveLoadData, "{\"dataNotify\": 7}");
    EXPECT_FALSE(notify->loadData());
}

TEST_F(PvPChallengeTest, TheNextOfferWaitsTenToFifteenMinutesAndAMinutePerAcceptedChallenge) {
    Mode* mode = Managers();
    Notify* notify = mode->notifyManager.get();
    DataManager::CountTurnBotPVPChallengeInDay(2);
    EXPECT_TRUE(notify->CheckShowNotify()) << "no offer yet today";
    std::set<std::int64_t> waits;
    for (int i = 0; i < 3000; ++i) {
        Notify::OnOfferShown();
        waits.insert((Notify::TimeWaitingForNotify() - Mode::TimeCurrent()) / 1000);
    }
    EXPECT_EQ(*waits.begin(), 600 + 120);
    EXPECT_EQ(*waits.rbegin(), 899 + 120);
    EXPECT_FALSE(notify->CheckShowNotify()) << "the wait runs";
    clock.Set(Notify::TimeWaitingForNotify() + 1);
    EXPECT_TRUE(notify->CheckShowNotify());
    // A pending player's result holds offers back.
    Mode::TimePlayerWaitingChallenge(Mode::TimeCurrent() + 30'000);
    EXPECT_FALSE(notify->CheckShowNotify());
    Mode::TimePlayerWaitingChallenge(0);
    DataManager::CountTurnBotPVPChallengeInDay(3);
    EXPECT_FALSE(notify->CheckShowNotify()) << "the daily limit";
    EXPECT_EQ(DataManager::CountShowPopupNotifyPVPChallengeInDay(), 3000);
}

} // namespace
