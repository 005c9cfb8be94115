// Hearts: the refill clock kept by every change of the balance, the refill
// for the time the game was closed, the refill while running, unlimited
// hearts, the stored times read back at a new launch, and the countdown.

#include "economy/HeartManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core/DataManager.h"
#include "core/MutilLanguage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/DataManagerFixture.h"

namespace {

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kInterval = 1500 * kSecond; // the built-in recovery time

class HeartManagerTest : public DataManagerTest {
protected:
    void SetUp() override {
        DataManagerTest::SetUp();
        MutilLanguage::Instance().dicStringCurr = {{"full", "Full"}};
        HeartManager::CF_EnableHeart(1);
    }

    // A launch: the data manager (a first launch of the device sets up the
    // new player's preferences), then the heart manager after it; its
    // start-up runs on the first frame.
    HeartManager& Launch() {
        Data();
        hearts_ = engine::GameObject::Create("HeartManager")->AddComponent<HeartManager>();
        Frame();
        return *hearts_;
    }

    // The game closed: both managers go, and what lived in memory only.
    void Close() {
        if (hearts_) engine::Object::DestroyImmediate(hearts_->gameObject());
        hearts_ = nullptr;
        Relaunch();
        HeartManager::lastTimeAddHeart = 0;
        HeartManager::infinityEndTime = 0;
    }

    void Frame() { engine_.RunFrames(1); }
    static void Spend() { DataManager::Instance()->AddHeart(-1, "start_level"); }
    static void Balance(int n) { engine::PlayerPrefs::SetInt("game_res_heart_0", n); }

    HeartManager* hearts_ = nullptr;
};

} // namespace

TEST_F(HeartManagerTest, ANewPlayerHasAFullSetAndNoRefillRuns) {
    HeartManager& hearts = Launch();
    EXPECT_EQ(DataManager::Heart(), 5);
    EXPECT_EQ(HeartManager::LastTimeAddHeart(), 0);
    EXPECT_EQ(hearts.GetTimeRemaningText(), "Full");
}

TEST_F(HeartManagerTest, TheFirstSpentHeartStartsTheIntervalAndTheRefillReachesTheCap) {
    HeartManager& hearts = Launch();
    Spend();
    EXPECT_EQ(HeartManager::LastTimeAddHeart(), kNow);
    EXPECT_EQ(engine::PlayerPrefs::GetString("last_heart_time_long"), std::to_string(kNow));
    EXPECT_EQ(hearts.GetTimeRemaningText(), "25:00");

    // A second heart spent while the interval runs leaves it alone.
    clock.Advance(60 * kSecond);
    Spend();
    EXPECT_EQ(HeartManager::LastTimeAddHeart(), kNow);
    EXPECT_EQ(DataManager::Heart(), 3);

    // One heart at the end of the interval, which restarts it.
    clock.Set(kNow + kInterval - 1);
    Frame();
    EXPECT_EQ(DataManager::Heart(), 3);
    EXPECT_EQ(hearts.GetTimeRemaningText(), "00:00");
    clock.Set(kNow + kInterval);
    Frame();
    EXPECT_EQ(DataManager::Heart(), 4);
    EXPECT_EQ(HeartManager::LastTimeAddHeart(), kNow + kInterval);
    // Long in the background: the running refill gives one heart per frame,
    // and the cap stops the clock.
    clock.Advance(10 * kInterval);
    Frame();
    EXPECT_EQ(DataManager::Heart(), 5);
    EXPECT_EQ(HeartManager::LastTimeAddHeart(), 0);
    Frame();
    EXPECT_EQ(DataManager::Heart(), 5);
}

TEST_F(HeartManagerTest, TheTimeTheGameWasClosedRefillsWholeIntervalsUpToTheCap) {
    struct Row {
        int balance;
        int want;
        std::int64_t clockAfter; // relative to the launch time; -1: stopped (0)
    };
    // Three intervals and a half have passed since the refill clock started.
    const Row rows[] = {{3, 5, -1}, {1, 4, 0}, {5, 5, -2}, {7, 7, -2}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.balance);
        Data();
        Balance(r.balance);
        HeartManager::LastTimeAddHeart(kNow);
        const std::int64_t launch = kNow + 3 * kInterval + kInterval / 2;
        clock.Set(launch);
        Launch();
        EXPECT_EQ(DataManager::Heart(), r.want);
        // At or above the cap nothing is added and the refill clock is left as it was.
        const std::int64_t want = r.clockAfter == -1 ? 0 : r.clockAfter == 0 ? launch : kNow;
        EXPECT_EQ(HeartManager::LastTimeAddHeart(), want);
        Close();
    }
}

TEST_F(HeartManagerTest, StoredTimesAreReadBackAtTheNextLaunch) {
    Launch();
    Spend();
    DataManager::Instance()->AddHeart(60'000, "ads", false, 1);
    Close();
    EXPECT_EQ(HeartManager::lastTimeAddHeart, 0);

    Launch();
    EXPECT_EQ(HeartManager::LastTimeAddHeart(), kNow);
    EXPECT_EQ(HeartManager::InfinityEndTime(), kNow + 60'000);
    EXPECT_EQ(DataManager::Heart(), 4);
}

TEST_F(HeartManagerTest, AStoredTimeThatIsNotDecimalCountsAsZeroWithALogLine) {
    for (const char* bad : {"12x", "abc", " 5", "1.5"}) {
        SCOPED_TRACE(bad);
        Data();
        engine::PlayerPrefs::SetString("last_heart_time_long", bad);
        engine::PlayerPrefs::SetString("infinity_end_time", bad);
        Balance(2);
        engine::LogCapture log;
        Launch();
        EXPECT_TRUE(log.Contains("last_heart_time_long"));
        EXPECT_TRUE(log.Contains("infinity_end_time"));
        EXPECT_EQ(HeartManager::InfinityEndTime(), 0);
        // A refill clock of 0 below the cap: every interval is over.
        EXPECT_EQ(DataManager::Heart(), 5);
        Close();
    }
}

TEST_F(HeartManagerTest, ARecoveryTimeOfZeroRefillsNothingAtStartUpAndOneHeartPerFrameWhileRunning) {
    Data();
    HeartManager::CF_RecoverTimeHeart(0);
    Balance(2);
    HeartManager::LastTimeAddHeart(kNow);
    Launch();
    // The start-up refill added nothing; the same frame's running refill one.
    EXPECT_EQ(DataManager::Heart(), 3);
    Frame();
    EXPECT_EQ(DataManager::Heart(), 4);
    Frame();
    Frame();
    EXPECT_EQ(DataManager::Heart(), 5);
}

TEST_F(HeartManagerTest, HeartsOffStopTheRunningRefill) {
    Launch();
    Spend();
    HeartManager::CF_EnableHeart(0);
    clock.Advance(2 * kInterval);
    Frame();
    EXPECT_EQ(DataManager::Heart(), 4);
}

TEST_F(HeartManagerTest, UnlimitedHeartsExtendFromTheClockOrFromTheRunningEnd) {
    HeartManager& hearts = Launch();
    Spend();
    DataManager::Instance()->AddHeart(25 * 3600 * kSecond, "pack", false, 1);
    EXPECT_EQ(HeartManager::InfinityEndTime(), kNow + 25 * 3600 * kSecond);
    EXPECT_EQ(hearts.GetTimeRemaningText(), "1h:0m"); // whole days are not shown
    DataManager::Instance()->AddHeart(15 * 60 * kSecond, "ads", false, 1);
    EXPECT_EQ(HeartManager::InfinityEndTime(), kNow + 25 * 3600 * kSecond + 15 * 60 * kSecond);
    // No balance changed.
    EXPECT_EQ(DataManager::Heart(), 4);

    // After the end, a new grant starts from the clock.
    clock.Set(kNow + 30 * 3600 * kSecond);
    DataManager::Instance()->AddHeart(247 * kSecond, "ads", false, 1);
    EXPECT_EQ(HeartManager::InfinityEndTime(), kNow + 30 * 3600 * kSecond + 247 * kSecond);
    EXPECT_EQ(hearts.GetTimeRemaningText(), "4m:7s");
}

TEST_F(HeartManagerTest, AHeartFromAnotherPlayerIsAddedOnlyWhenReceived) {
    Launch();
    Spend();
    HeartManager::OnReceiveHeartDone.Raise(false);
    EXPECT_EQ(DataManager::Heart(), 4);
    HeartManager::OnReceiveHeartDone.Raise(true);
    EXPECT_EQ(DataManager::Heart(), 5);
    EXPECT_EQ(HeartManager::LastTimeAddHeart(), 0);
}

TEST_F(HeartManagerTest, TheCountdownNeverGoesBelowZero) {
    HeartManager& hearts = Launch();
    Balance(3);
    // The refill clock not started, or the heart due this very frame.
    HeartManager::LastTimeAddHeart(0);
    EXPECT_EQ(hearts.GetTimeRemaningText(), "00:00");
    HeartManager::LastTimeAddHeart(kNow - kInterval - 5 * kSecond);
    EXPECT_EQ(hearts.GetTimeRemaningText(), "00:00");
    HeartManager::LastTimeAddHeart(kNow - kInterval + 3723 * kSecond);
    HeartManager::CF_RecoverTimeHeart(1500);
    EXPECT_EQ(hearts.GetTimeRemaningText(), "01:02:03");
    EXPECT_EQ(HeartManager::AddTime(kNow, 3, 2, 1, 1), kNow + (3 + 120 + 3600 + 86400) * kSecond);
}

TEST_F(HeartManagerTest, StoredTimesAtTheEndsOfTheirRangeStopThereInsteadOfOverflowing) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // The countdown to a refill clock at the very end of time: its next heart
    // is as far as the time range reaches.
    constexpr std::int64_t kLeft = kMax - kNow;
    const auto two = [](std::int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    const std::string farCountdown = std::to_string(kLeft / 3'600'000) + ":" + two(kLeft % 3'600'000 / 60'000) +
                                     ":" + two(kLeft % 60'000 / 1000);
    struct Row {
        const char* what;
        std::int64_t lastTime;
        std::int64_t infinityEnd;
        int heartsAtLaunch;
        std::string textAtLaunch;
        std::int64_t lastTimeAfterSpending;
        std::int64_t infinityEndAfterAMinuteMore;
    };
    const Row rows[] = {
        {"a refill clock at -2^63: every interval is over", kMin, 0, 5, "Full", kNow, kNow + 60'000},
        {"a refill clock at 2^63-1: the next heart never comes", kMax, 0, 2, farCountdown, kMax, kNow + 60'000},
        // Whole days are not shown; the span stops at the longest one held.
        {"unlimited hearts until 2^63-1", 0, kMax, 5, "2h:48m", kNow, kMax},
        {"unlimited hearts that ended at -2^63", 0, kMin, 5, "Full", kNow, kNow + 60'000},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Data();
        Balance(2);
        engine::PlayerPrefs::SetString("last_heart_time_long", std::to_string(r.lastTime));
        engine::PlayerPrefs::SetString("infinity_end_time", std::to_string(r.infinityEnd));
        HeartManager& hearts = Launch();
        EXPECT_EQ(DataManager::Heart(), r.heartsAtLaunch);
        EXPECT_EQ(hearts.GetTimeRemaningText(), r.textAtLaunch);
        Spend();
        Frame();
        EXPECT_EQ(DataManager::Heart(), r.heartsAtLaunch - 1);
        EXPECT_EQ(HeartManager::LastTimeAddHeart(), r.lastTimeAfterSpending);
        DataManager::Instance()->AddHeart(60'000, "ads", false, 1);
        EXPECT_EQ(HeartManager::InfinityEndTime(), r.infinityEndAfterAMinuteMore);
        Close();
    }
}
