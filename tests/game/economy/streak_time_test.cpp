// The win-streak bonus time: the stage across levels (consumed at the level's
// load, raised by a classic win up to 2, cleared by a loss, kept through a
// revive), the stage's seconds, and the configuration read once per run
// with the built-in one in place of a text that does not hold; the clock
// sprite of each stage.

#include "economy/StreakTimeManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/controllers/AbsLevelController.h"
#include "board/controllers/LevelController.h"
#include "economy/SpriteClockStreakDataSO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/DataManagerFixture.h"

namespace {

// The unlock level 2 is below the level 5 that SetUp sets, so the bonus is on. Stages 0, 1 and 2
// give 5, 10 and 15 seconds; the fourth entry is never reached, as the stage stops at 2.
constexpr const char* kStreakOn = R"({"levelUnlock": 2, "timeStreak": [5, 10, 15, 20]})";

class StreakTimeTest : public DataManagerTest {
protected:
    void SetUp() override {
        DataManagerTest::SetUp();
        Data();
        // The unlock levels in the tests are chosen around this 5: 1 and 2 switch the bonus on, 9
        // leaves it off.
        DataManager::Level(5);
    }
    void TearDown() override {
        // Tests that destroy the manager themselves set the pointer to null, so it is not
        // destroyed twice here.
        if (manager_) engine::Object::DestroyImmediate(manager_->gameObject());
        DataManagerTest::TearDown();
    }

    // Imitates a new run of the game: the statics outlive a test, so the parsed configuration and
    // the cached stage are dropped and have to be read again from the text and from PlayerPrefs.
    // An earlier manager is not destroyed, so a test that launches twice must do that itself.
    StreakTimeManager& Launch(const std::string& config) {
        StreakTimeManager::CF_StreakTime(config);
        StreakTimeManager::configStreakTime.reset();
        StreakTimeManager::streakCurrentCache = -1;
        manager_ = engine::GameObject::Create("StreakTimeManager")->AddComponent<StreakTimeManager>();
        return *manager_;
    }

    // A classic level as the level controller plays it: the start reads the
    // stage's seconds, then the load consumes the stage.
    int StartLevel() {
        // The seconds must be read before the event is raised: the load sets the stage to -1, and
        // a later read would give 0.
        const int seconds = StreakTimeManager::SecondsOfStage(StreakTimeManager::StreakCurrent());
        Vornic::AbsLevelController::OnLoadLevelComplete.Raise(nullptr);
        return seconds;
    }
    // These raise the static events directly; no level controller is created, and the manager has
    // to react to the events alone.
    static void Win() { Vornic::LevelController::OnWinLevelDifficult.Raise(0); }
    static void Lose() { Vornic::LevelController::OnLoseLevel.Raise(); }
    static void Revive() { Vornic::AbsLevelController::ReviveTime.Raise(30.0f); }

    StreakTimeManager* manager_ = nullptr;
};

TEST_F(StreakTimeTest, ConsecutiveWinsRaiseTheStageUpToTheLastAndALossClearsIt) {
    Launch(kStreakOn);
    std::vector<int> seconds;
    std::vector<int> stages;
    // The first level starts without a stage and gives 0 seconds, and its win sets stage 0. The
    // next levels give 5, 10 and 15 seconds, and from then on a win leaves the stage at 2.
    for (int i = 0; i < 5; ++i) {
        seconds.push_back(StartLevel());
        EXPECT_EQ(StreakTimeManager::StreakCurrent(), -1) << "the load consumes the stage";
        Win();
        stages.push_back(StreakTimeManager::StreakCurrent());
    }
    EXPECT_EQ(stages, (std::vector<int>{0, 1, 2, 2, 2}));
    EXPECT_EQ(seconds, (std::vector<int>{0, 5, 10, 15, 15}));
    // The fallback -9 is no stage, so a key that was never written cannot pass for a stored one.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StreakTimeManager::KEY_STAGECURREN, -9), 2) << "kept for the next launch";

    EXPECT_EQ(StartLevel(), 15);
    // The stored stage is already -1 here, so the manager must keep the running level's stage
    // apart from it.
    EXPECT_EQ(manager_->GetTimeStreak(), 15) << "the running level's stage";
    EXPECT_TRUE(manager_->IsActiveLoseStreakVisual());
    Lose();
    EXPECT_EQ(StreakTimeManager::StreakCurrent(), -1);
    EXPECT_EQ(StartLevel(), 0);
    EXPECT_FALSE(manager_->IsActiveLoseStreakVisual());
}

TEST_F(StreakTimeTest, ARevivedLossCountsAsIfItHadNotHappenedAndADeclinedOneClears) {
    Launch(kStreakOn);
    StartLevel();
    Win();
    StartLevel();
    Win(); // stage 1

    // Lost, revived, won: the stage the level consumed goes on to 2.
    StartLevel();
    // The revive takes back the loss but stores no stage yet, so -1 is still read. The win then
    // counts from the consumed stage 1 and gives 2; had the loss stood, it would give 0.
    Lose();
    Revive();
    EXPECT_EQ(StreakTimeManager::StreakCurrent(), -1);
    Win();
    EXPECT_EQ(StreakTimeManager::StreakCurrent(), 2);

    // Lost and the revive declined (the controller raises the loss again).
    StartLevel();
    // With no revive between them, the second loss must not bring the consumed stage back.
    Lose();
    Lose();
    EXPECT_EQ(StreakTimeManager::StreakCurrent(), -1);
    StartLevel();
    Win();
    EXPECT_EQ(StreakTimeManager::StreakCurrent(), 0) << "counted from no stage";
}

TEST_F(StreakTimeTest, LeavingALevelSettlesNothingUntilTheNextResult) {
    Launch(kStreakOn);
    StartLevel();
    Win();
    StartLevel();
    Win(); // stage 1
    // The stored stage is now -1 and no result follows. The next load finds nothing to consume and
    // must not replace the remembered stage 1, which is why the later win gives 2.
    StartLevel(); // consumed, then the player leaves through the menu
    EXPECT_EQ(StartLevel(), 0) << "the next level starts without bonus seconds";
    Win();
    EXPECT_EQ(StreakTimeManager::StreakCurrent(), 2) << "settled from the stage consumed earlier";
}

TEST_F(StreakTimeTest, WhileOffNothingIsConsumedOrRaised) {
    // Three ways to be off: no text, an unlock level of 0, and an unlock level above the player's
    // 5.
    for (const char* config : {"", R"({"levelUnlock": 0, "timeStreak": [5, 10, 15]})",
                               R"({"levelUnlock": 9, "timeStreak": [5, 10, 15]})"}) {
        SCOPED_TRACE(config);
        // Written before Launch, which drops the cache, so that the run reads stage 1. It must
        // still be 1 after a load and a win: -1 would mean it was consumed, 2 that it was raised.
        engine::PlayerPrefs::SetInt(StreakTimeManager::KEY_STAGECURREN, 1);
        StreakTimeManager& manager = Launch(config);
        EXPECT_FALSE(StreakTimeManager::IsActiveStreakTime());
        StartLevel();
        Win();
        EXPECT_EQ(StreakTimeManager::StreakCurrent(), 1);
        // Starts as true so that the check below proves the call writes false into it.
        bool isActive = true;
        EXPECT_FALSE(StreakTimeManager::GetRewardStage(1, isActive).has_value());
        EXPECT_FALSE(isActive);
        EXPECT_EQ(manager.GetTimeStreak(), 0);
        // The next round launches a manager of its own, so this one must go first, or both would
        // exist at once.
        engine::Object::DestroyImmediate(manager.gameObject());
        manager_ = nullptr;
    }
}

TEST_F(StreakTimeTest, ATextThatDoesNotHoldGivesALogLineAndTheBuiltInStages) {
    struct Case {
        const char* text;
        const char* why;
    };
    // A text with one bad entry is dropped as a whole: its valid levelUnlock of 2 is not kept
    // either, and the built-in 0 applies.
    for (const Case& c : {Case{"not json", "is not a JSON object"},
                          Case{R"({"levelUnlock": 2, "timeStreak": [5, 10]})", "fewer than 3 stages"},
                          Case{R"({"levelUnlock": 2, "timeStreak": [5, -10, 15]})", "not a number of seconds"},
                          Case{R"({"levelUnlock": 2, "timeStreak": [5, "10", 15]})", "not a number of seconds"},
                          Case{R"({"levelUnlock": "2", "timeStreak": [5, 10, 15]})", "not a whole number"},
                          Case{R"({"levelUnlock": 2})", "no timeStreak list"}}) {
        SCOPED_TRACE(c.text);
        // Opened before Launch, so the one expected error is caught whether the text is parsed at
        // the launch or at the first call of Config.
        engine::LogCapture log;
        Launch(c.text);
        const ConfigStreakTime& config = StreakTimeManager::Config();
        EXPECT_EQ(config.levelUnlock, 0) << "the built-in configuration: off";
        EXPECT_EQ(config.timeStreak, (std::vector<std::int32_t>{5, 10, 15, 20}));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(c.why));
        engine::Object::DestroyImmediate(manager_->gameObject());
        manager_ = nullptr;
    }
}

TEST_F(StreakTimeTest, TheConfigurationIsReadOncePerRunAndTheStageIsCappedAtTheThirdEntry) {
    Launch(R"({"levelUnlock": 1, "timeStreak": [7, 8, 9, 99]})");
    bool isActive = false;
    // Stage 5 is past the cap, so the entry at index 2 is used: 9 seconds, not the 99 of the
    // fourth entry.
    const auto reward = StreakTimeManager::GetRewardStage(5, isActive);
    ASSERT_TRUE(reward.has_value());
    EXPECT_TRUE(isActive);
    EXPECT_EQ(*reward, (std::vector<std::pair<int, int>>{{0, 9}}));
    // A remote change in the same run reaches the game at the next launch.
    StreakTimeManager::CF_StreakTime(R"({"levelUnlock": 1, "timeStreak": [1, 2, 3]})");
    // The new text is already set, but the parsed configuration of this run still answers 7; only
    // after the reset is the new text read, giving 1.
    EXPECT_EQ(StreakTimeManager::SecondsOfStage(0), 7);
    StreakTimeManager::configStreakTime.reset();
    EXPECT_EQ(StreakTimeManager::SecondsOfStage(0), 1);
}

} // namespace

namespace {

TEST(SpriteClockStreakDataTest, EachStageHasItsClockAndEveryOtherIndexTheDefault) {
    SpriteClockStreakDataSO clocks;
    clocks._spriteClockDefault = engine::Sprite("clock_default");
    clocks._spriteClockStreaks = {engine::Sprite("clock_0"), engine::Sprite("clock_1"), engine::Sprite("clock_2")};
    struct Case {
        int index;
        const char* sprite;
        bool logged;
    };
    // Index -1 stands for no stage, a normal state, and gives the default clock silently. An index
    // past the last clock, such as 3 or 100, gives the same clock but leaves a log line.
    for (const Case& c : {Case{-1, "clock_default", false}, Case{0, "clock_0", false}, Case{2, "clock_2", false},
                          Case{3, "clock_default", true}, Case{100, "clock_default", true}}) {
        engine::LogCapture log;
        EXPECT_EQ(clocks.GetSprite(c.index).name, c.sprite) << c.index;
        EXPECT_EQ(log.Contains("no clock for streak stage"), c.logged) << c.index;
    }
}

} // namespace
