// The whole game scene holding the stage controller: a new player plays
// level 1 (no stage row: one board) and, after the win screen, level 2 on
// three boards in a row under one countdown, every move a drag through the
// input layer; the last board brings the win screen.

#include <gtest/gtest.h>

#include <optional>
#include "board/controllers/LevelController.h"
#include "board/controllers/LevelStageController.h"
#include "core/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameManager.h"
#include "flow/GameScene.h"
#include "tests/support/ads_world.h"
#include "flow/level_screens/UIWinScreen.h"
#include "tests/support/Sandbox.h"
#include "tools/autoplay/AutoPlayer.h"

namespace {

class StageLevelPlayTest : public SandboxTest {
protected:
    StageLevelPlayTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}
    static constexpr float kDt = autoplay::AutoPlayer::kFrame;

    void SetUp() override {
        ads_.emplace(engine_, clock);
        game_ = GameScene::BuildGame(GameScene::Options{.stageController = true});
        stage_ = game_.board.stage;
    }

    bool WaitForBoard(int board) {
        const bool built = engine_.RunUntil(
            [this, board] {
                return GameManager::CurrentStageLevel == board && !stage_->listRope.empty() &&
                       stage_->CanHandleSelect();
            },
            1200, kDt);
        engine_.RunFrames(90, kDt);
        return built;
    }

    // Plays the current board through the input layer until its last rope is pulled.
    autoplay::PlayResult PlayBoard() {
        const int board = GameManager::CurrentStageLevel;
        autoplay::AutoPlayer::Hooks hooks;
        hooks.step = [this](float dt) { engine_.Step(dt); };
        hooks.camera = [this] { return game_.board.camera; };
        hooks.finished = [this, board]() -> std::optional<bool> {
            if (GameManager::CurrentStageLevel != board) return true;
            return std::nullopt;
        };
        return autoplay::AutoPlayer(*stage_, std::move(hooks)).Play(300.0f);
    }

    UIWinScreen* WaitForWinScreen() {
        UIWinScreen* win = nullptr;
        auto shown = [&win] {
            win = engine::FindObjectOfType<UIWinScreen>();
            return win && win->gameObject()->activeInHierarchy();
        };
        if (!engine_.RunUntil(shown, 600, kDt)) return nullptr;
        engine_.RunFrames(120, kDt);
        return win;
    }

    GameScene::Game game_;

    // The first scene's ad facade over the phone's simulated ad network.

    std::optional<ads_world::AdsWorld> ads_;
    Vornic::LevelStageController* stage_ = nullptr;
};

} // namespace

TEST_F(StageLevelPlayTest, LevelTwoIsPlayedOnThreeBoardsUnderOneCountdown) {
    ASSERT_NE(stage_, nullptr);
    EXPECT_EQ(game_.game->classicLevelController.get(), stage_);
    EXPECT_FALSE(game_.board.controller->gameObject()->activeSelf());

    // Level 1 has no stage row: one board, then the win screen.
    ASSERT_EQ(DataManager::Level(), 1);
    ASSERT_TRUE(WaitForBoard(0));
    EXPECT_EQ(stage_->StageMax, 1);
    ASSERT_EQ(PlayBoard().outcome, autoplay::Outcome::Won);
    UIWinScreen* win = WaitForWinScreen();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(DataManager::Level(), 2);
    ASSERT_TRUE(engine::ui::Click(win->continueButton->gameObject(), kDt));
    ASSERT_TRUE(engine_.RunUntil([] { return GameManager::CurrentLevel == 2; }, 600, kDt));

    // Level 2: three boards; the countdown starts at the stage row's total
    // and runs on from one board to the next.
    ASSERT_TRUE(WaitForBoard(0));
    EXPECT_EQ(stage_->StageMax, 3);
    EXPECT_FLOAT_EQ(stage_->LevelTimer, 240.0f);
    float previousLeft = 240.0f;
    for (int board = 0; board < 3; ++board) {
        SCOPED_TRACE("board " + std::to_string(board));
        if (board > 0) {
            ASSERT_TRUE(WaitForBoard(board));
            EXPECT_LE(stage_->LevelTimer, previousLeft) << "no board sets the clock back";
        }
        EXPECT_EQ(stage_->currentStateHolder->name(), "StateHolder_" + std::to_string(board));
        const autoplay::PlayResult result = PlayBoard();
        ASSERT_EQ(result.outcome, autoplay::Outcome::Won);
        EXPECT_GT(result.moves, 0);
        EXPECT_LT(stage_->LevelTimer, previousLeft) << "the clock ran on this board";
        previousLeft = stage_->LevelTimer;
    }
    EXPECT_GT(previousLeft, 0.0f);
    EXPECT_NE(WaitForWinScreen(), nullptr);
    EXPECT_EQ(DataManager::Level(), 3);
}
