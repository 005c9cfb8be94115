// The automatic player on the real game board: shipped levels are won, a
// level nobody plays runs out of time, and a revive lets it be won after all.

#include "core/ConfigManager.h"
#include "tests/support/autoplay_world.h"

using AutoplayLevelTest = AutoplayWorld;

TEST_F(AutoplayLevelTest, TheFirstShippedLevelsAreWonThroughTheInputLayer) {
    for (int level = 1; level <= 4; ++level) {
        ASSERT_TRUE(run_->Start(level)) << "level " << level;
        const autoplay::PlayResult result = run_->Play(300.0f);
        EXPECT_EQ(result.outcome, autoplay::Outcome::Won) << "level " << level;
        EXPECT_GT(result.moves, 0) << "level " << level;
        EXPECT_EQ(run_->reviveOffers, 0) << "level " << level;
        // Every rope was pulled out, each once.
        EXPECT_EQ(board_.controller->listRopeSequence.size(), board_.controller->listRope.size()) << "level " << level;
        run_->Clear();
        EXPECT_TRUE(board_.controller->listRope.empty());
    }
}

TEST_F(AutoplayLevelTest, ALevelNobodyPlaysIsLostByTimeAndARevivedOneCanStillBeWon) {
    ASSERT_TRUE(run_->Start(5));
    ASSERT_GT(board_.controller->LevelTimer, 0.0f);
    // The clock runs from the first pick; after that nobody touches the
    // board. (The last seconds of the level's time are enough to show it.)
    board_.controller->StartTime();
    board_.controller->LevelTimer = 4.0f;
    run_->Idle(3.0f);
    EXPECT_FALSE(run_->Finished().has_value());
    EXPECT_EQ(run_->reviveOffers, 0);

    // The revive offer comes when the time is up; the player takes it.
    const float reviveSeconds = static_cast<float>(ConfigManager::Instance()->GetReviveTimeByGold(0));
    ASSERT_GT(reviveSeconds, 0.0f);
    ELoseBy cause = ELoseBy::BOMB;
    run_->reviveAnswer = [&cause, reviveSeconds](ELoseBy why) -> std::optional<float> {
        cause = why;
        return reviveSeconds;
    };
    run_->Idle(3.0f);
    EXPECT_EQ(run_->reviveOffers, 1);
    EXPECT_EQ(cause, ELoseBy::TIME);
    EXPECT_FALSE(run_->Finished().has_value());
    EXPECT_GT(board_.controller->LevelTimer, 0.0f);
    EXPECT_LE(board_.controller->LevelTimer, reviveSeconds);

    // With the revive's seconds the level is played to a win.
    run_->reviveAnswer = nullptr;
    const autoplay::PlayResult result = run_->Play(300.0f);
    EXPECT_EQ(result.outcome, autoplay::Outcome::Won);
    EXPECT_EQ(run_->reviveOffers, 1);
}

TEST_F(AutoplayLevelTest, ADeclinedReviveLosesTheLevel) {
    ASSERT_TRUE(run_->Start(6));
    board_.controller->StartTime();
    board_.controller->LevelTimer = 2.0f;
    run_->Idle(5.0f);
    EXPECT_EQ(run_->reviveOffers, 1);
    ASSERT_TRUE(run_->Finished().has_value());
    EXPECT_FALSE(*run_->Finished());
    EXPECT_FLOAT_EQ(board_.controller->LevelTimer, 0.0f);
}
