// Balances and level counters in the preference store: defaults stored on
// first read, balances clamped at 0, delayed adds on the main-thread queue.

#include "sdk/GameRes.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/MainThreadDispatcher.h"
#include "tests/support/Sandbox.h"

using engine::Engine;
using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;
using zentrik::sdk::GameRes;
using zentrik::sdk::Level_type;
using zentrik::sdk::MainThreadDispatcher;
using zentrik::sdk::RES_type;

namespace {

// Checks balances and level counters through GameRes and again through the raw preference keys, so
// both the arithmetic and the stored form are fixed. An immediate add is finished when the call
// returns. A delayed one needs the queue from AddQueue() and frames stepped by RunFor(), and it
// runs at once if there is no queue. The common level is cached after its first read, so tests
// have to write its key before reading it.
constexpr float kDt = 0.1f;

class GameResTest : public SandboxTest {
protected:
    void AddQueue() { engine::GameObject::Create("MainThreadDispatcher")->AddComponent<MainThreadDispatcher>(); }

    // Steps frames until `seconds` of game time have passed since now.
    void RunFor(double seconds) {
        // Summed steps of 0.1 may end a hair short of the target, and the 1e-6 keeps that from
        // costing an extra frame. Game time must be running: at a time scale of 0 the target is
        // never reached.
        const double until = engine_.time().time + seconds;
        engine_.RunUntil([&] { return engine_.time().time >= until - 1e-6; }, 10000, kDt);
    }
};

TEST_F(GameResTest, BalanceKeysAreTheLowerCaseKindNameWithZero) {
    const std::pair<RES_type, const char*> cases[] = {
        {RES_type::GOLD, "game_res_gold_0"},
        {RES_type::Ticket, "game_res_ticket_0"},
        {RES_type::Heart, "game_res_heart_0"},
        {RES_type::CUP_PVP, "game_res_cup_pvp_0"},
        {RES_type::BUILDING, "game_res_building_0"},
        {RES_type::BOOSTER_Scissor, "game_res_booster_scissor_0"},
        {RES_type::BOOSTER_FreezeTime, "game_res_booster_freezetime_0"},
        {RES_type::ROPE_12, "game_res_rope_12_0"},
    };
    int value = 0;
    for (const auto& [type, key] : cases) {
        SCOPED_TRACE(key);
        // The amounts run from 1 to 8. If two kinds shared a key, the later one would read a sum,
        // such as 3 instead of 2.
        GameRes::AddRes(type, ++value);
        EXPECT_EQ(PlayerPrefs::GetInt(key, -1), value);
        EXPECT_EQ(GameRes::GetRes(type, 0), value);
    }
    // A name given directly is used as it is.
    GameRes::AddRes("custom_name", 9);
    // A direct name gets the game_res_ prefix but not the _0 ending that the kinds have.
    EXPECT_EQ(PlayerPrefs::GetInt("game_res_custom_name", -1), 9);
    EXPECT_EQ(GameRes::getRes("custom_name", 0), 9);
}

TEST_F(GameResTest, FirstReadStoresANonZeroDefaultOnly) {
    EXPECT_EQ(GameRes::GetRes(RES_type::Ticket, 2), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("game_res_ticket_0", -1), 2);
    EXPECT_EQ(GameRes::getRes(RES_type::Ticket, 0), 2) << "a later read with another default finds the stored one";

    EXPECT_EQ(GameRes::GetRes(RES_type::GOLD, 0), 0);
    // Reading with a default of 0 leaves no key behind, so a later read with another default can
    // still set the balance.
    EXPECT_FALSE(PlayerPrefs::HasKey("game_res_gold_0"));

    // An add reads with its own default first: the default joins the sum.
    EXPECT_TRUE(GameRes::AddRes(RES_type::Heart, -1, "", 5));
    EXPECT_EQ(GameRes::GetRes(RES_type::Heart, 0), 4);

    // The unset marker itself reads as nothing stored.
    PlayerPrefs::SetInt("game_res_crystal_0", GameRes::kUnsetMarker);
    // The read gives its own default of 7 and replaces the marker in the store.
    EXPECT_EQ(GameRes::GetRes(RES_type::CRYSTAL, 7), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("game_res_crystal_0", -1), 7);
}

TEST_F(GameResTest, AddsClampAtZeroAndTellWhetherTheBalanceCoveredThem) {
    struct Case {
        int balance;
        int value;
        bool covered;
        int stored;
        int callbackNew;
    };
    // Balance, value, answer, stored result, new value given to the callback. For 20 and -30 the
    // callback sees the unclamped -10, the store gets 0 and the answer is false; an exact 20 and
    // -20 still counts as covered.
    const Case cases[] = {
        {20, -30, false, 0, -10},
        {20, -20, true, 0, 0},
        {20, -5, true, 15, 15},
        {0, 10, true, 10, 10},
        {INT_MAX, 1, true, INT_MAX, INT_MAX},  // saturates instead of wrapping
        {5, INT_MIN, false, 0, INT_MIN + 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.balance) + " + " + std::to_string(c.value));
        PlayerPrefs::SetInt("game_res_gold_0", c.balance);
        std::vector<std::pair<int, int>> calls;
        // No balance in the table is -1, so a callback that never ran cannot pass for one that
        // did.
        int storedDuringCallback = -1;
        const bool covered = GameRes::AddRes(RES_type::GOLD, c.value, "test", 0, true, 0.0f, [&](int oldValue, int newValue) {
            calls.emplace_back(oldValue, newValue);
            storedDuringCallback = PlayerPrefs::GetInt("game_res_gold_0", -1);
        });
        EXPECT_EQ(covered, c.covered);
        EXPECT_EQ(PlayerPrefs::GetInt("game_res_gold_0", -1), c.stored);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0], std::make_pair(c.balance, c.callbackNew));
        EXPECT_EQ(storedDuringCallback, c.balance) << "the callback comes before the write";
    }
}

TEST_F(GameResTest, IsAddResTellsWhetherACostCanBePaid) {
    PlayerPrefs::SetInt("game_res_building_0", 50);
    EXPECT_TRUE(GameRes::isAddRes(RES_type::BUILDING, -50));
    EXPECT_FALSE(GameRes::isAddRes(RES_type::BUILDING, -51));
    EXPECT_TRUE(GameRes::isAddRes(RES_type::BUILDING, 10));
    EXPECT_TRUE(GameRes::isAddRes(RES_type::GOLD, 0)) << "an empty balance pays a cost of nothing";
    // The negative of INT_MIN does not fit in an int, so a check that simply negates the cost
    // would overflow here.
    EXPECT_FALSE(GameRes::isAddRes(RES_type::GOLD, INT_MIN));
    EXPECT_EQ(PlayerPrefs::GetInt("game_res_building_0", -1), 50) << "asking changes nothing";
}

TEST_F(GameResTest, DelayedAddLandsAfterItsGameTimeWaitOnTheMainThread) {
    AddQueue();
    engine_.Step(kDt);
    PlayerPrefs::SetInt("game_res_gold_0", 100);
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::pair<int, int>> calls;
    std::thread::id ranOn;

    // The same add without a delay would answer false, since 100 does not cover 150. Here true
    // means only that the add was queued.
    EXPECT_TRUE(GameRes::AddRes(RES_type::GOLD, -150, "", 0, true, 1.5f, [&](int oldValue, int newValue) {
        calls.emplace_back(oldValue, newValue);
        ranOn = std::this_thread::get_id();
    })) << "a delayed add answers true at once, whatever the balance";
    EXPECT_EQ(PlayerPrefs::GetInt("game_res_gold_0", -1), 100);

    // 1.3 seconds is short of the 1.5 second wait, and the further 0.5 goes past it, with room for
    // the frame in which the wait starts.
    RunFor(1.3);
    EXPECT_EQ(PlayerPrefs::GetInt("game_res_gold_0", -1), 100);
    EXPECT_TRUE(calls.empty());

    RunFor(0.5);
    EXPECT_EQ(PlayerPrefs::GetInt("game_res_gold_0", -1), 0);
    // The callback gets the unclamped -50 although the store ends at 0, as with an immediate add.
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{100, -50}}));
    EXPECT_EQ(ranOn, mainThread);
}

TEST_F(GameResTest, DelayedAddWaitsGameTimeNotRealTime) {
    AddQueue();
    engine_.Step(kDt);
    GameRes::AddRes(RES_type::Ticket, 3, "", 0, true, 0.5f);
    engine_.Step(kDt);  // the queue starts the wait
    engine::Time::set_timeScale(0.0f);
    // 20 frames of 0.1 make 2 seconds, four times the wait, so an add timed by real frames would
    // have landed by now.
    engine_.RunFrames(20, kDt);
    EXPECT_EQ(GameRes::GetRes(RES_type::Ticket, 0), 0) << "paused game time holds the add back";
    // Needed before RunFor(), which waits for game time to move.
    engine::Time::set_timeScale(1.0f);
    RunFor(0.7);
    EXPECT_EQ(GameRes::GetRes(RES_type::Ticket, 0), 3);
}

TEST_F(GameResTest, TwoDelayedAddsRunInTheOrderTheirWaitsEnd) {
    AddQueue();
    engine_.Step(kDt);
    std::vector<std::string> order;
    std::vector<std::pair<int, int>> values;
    auto note = [&](const char* name) {
        // The name is copied because note() has returned by the time the callback runs; order and
        // values are locals of the test and still exist then.
        return [&, name](int oldValue, int newValue) {
            order.emplace_back(name);
            values.emplace_back(oldValue, newValue);
        };
    };
    GameRes::AddRes(RES_type::GOLD, 10, "", 0, true, 1.0f, note("long"));
    GameRes::AddRes(RES_type::GOLD, 5, "", 0, true, 0.4f, note("short"));
    RunFor(1.5);
    EXPECT_EQ(order, (std::vector<std::string>{"short", "long"}));
    // The balance is read when a wait ends, not when the add is asked for: the long add, asked
    // first, sees the 5 left by the short one and goes from 5 to 15.
    EXPECT_EQ(values, (std::vector<std::pair<int, int>>{{0, 5}, {5, 15}}));
    EXPECT_EQ(GameRes::GetRes(RES_type::GOLD, 0), 15);
}

TEST_F(GameResTest, DelayedAddWithoutAQueueIsAddedAtOnceWithOneLogLine) {
    LogCapture log;
    PlayerPrefs::SetInt("game_res_gold_0", 10);
    // There is no AddQueue() in this test, so the add is made on the spot: 10 less 20 is not
    // covered, the answer is false and 0 is stored.
    EXPECT_FALSE(GameRes::AddRes(RES_type::GOLD, -20, "", 0, true, 1.0f)) << "the add's own answer";
    EXPECT_EQ(PlayerPrefs::GetInt("game_res_gold_0", -1), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("game_res_gold_0"));
}

TEST_F(GameResTest, LevelCountersDefaultToOneAndIncreaseByTrack) {
    EXPECT_EQ(GameRes::LevelCommon(), 1);
    EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), 1);
    EXPECT_EQ(GameRes::GetLevel(""), 1);

    struct Case {
        Level_type type;
        int common;
        int normal;
    };
    // Both counters start at 7 and 5. Raising the normal track lifts the common counter too, to 8
    // and 6; raising the common one leaves the track at 5.
    const Case cases[] = {{Level_type::Normal, 8, 6}, {Level_type::Common, 8, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumToString(c.type));
        GameRes::SetLevel(Level_type::Common, 7);
        GameRes::SetLevel(Level_type::Normal, 5);
        GameRes::IncreaseLevel(c.type);
        EXPECT_EQ(GameRes::GetLevel(Level_type::Common), c.common);
        EXPECT_EQ(PlayerPrefs::GetInt("game_res_lv_cm", -1), c.common);
        EXPECT_EQ(PlayerPrefs::GetInt("game_res_lv_normal", -1), c.normal);
    }

    // By name: an empty name is the common counter, others are tracks.
    GameRes::SetLevel("", 3);
    GameRes::SetLevel("normal", 9);
    GameRes::IncreaseLevel("normal");
    // The common counter was set to 3, and raising "normal" took it to 4 along with the track's
    // step from 9 to 10.
    EXPECT_EQ(GameRes::LevelCommon(), 4);
    EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), 10);
    GameRes::IncreaseLevel("");
    EXPECT_EQ(GameRes::LevelCommon(), 5) << "the common counter goes up once";
}

TEST_F(GameResTest, CommonLevelIsReadOnceAndCached) {
    PlayerPrefs::SetInt("game_res_lv_cm", 12);
    EXPECT_EQ(GameRes::LevelCommon(), 12);
    // Written past GameRes after the first read, so the cached 12 stays in force; code that
    // changes this level has to go through SetLevel().
    PlayerPrefs::SetInt("game_res_lv_cm", 40);
    EXPECT_EQ(GameRes::LevelCommon(), 12);
    EXPECT_EQ(GameRes::GetLevel(Level_type::Common), 12);
    GameRes::SetLevel(Level_type::Common, 13);
    EXPECT_EQ(GameRes::LevelCommon(), 13);
    // SetLevel() updates the cache and the preference together.
    EXPECT_EQ(PlayerPrefs::GetInt("game_res_lv_cm", -1), 13);
}

TEST_F(GameResTest, OldLevelMovesToTheNormalTrackOnlyWhenHigher) {
    struct Case {
        int oldLevel;  // 0: not stored
        int normal;    // 0: not stored
        int expected;
    };
    // Old level 10 over track 4 gives 10, old 3 leaves track 5 alone, and old 6 with no track
    // stored gives 6.
    const Case cases[] = {{0, 0, 1}, {0, 4, 4}, {10, 4, 10}, {3, 5, 5}, {6, 0, 6}, {6, 6, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE("old " + std::to_string(c.oldLevel) + ", normal " + std::to_string(c.normal));
        // Both keys may remain from the row before, and a 0 in the table means the key must be
        // absent.
        PlayerPrefs::DeleteAll();
        if (c.oldLevel) PlayerPrefs::SetInt("game_res_level", c.oldLevel);
        if (c.normal) PlayerPrefs::SetInt("game_res_lv_normal", c.normal);
        GameRes::transLevelOld2New();
        EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), c.expected);
        // The key is missing just for the row with neither level stored: moving writes nothing
        // there, and the GetLevel() above answers 1 without storing it.
        EXPECT_EQ(PlayerPrefs::HasKey("game_res_lv_normal"), c.normal != 0 || c.expected != 1);
    }
}

} // namespace
