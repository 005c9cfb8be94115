// The road through the whole game scene: a new player starts straight in
// level 1, the automatic player wins it through the input layer, the win
// screen grants the level's gold and the game goes on to level 2, which is
// won too; the player's level and gold are kept.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "board/controllers/LevelController.h"
#include "core/DataManager.h"
#include "engine/device/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameManager.h"
#include "flow/GameScene.h"
#include "tests/support/ads_world.h"
#include "flow/level_screens/UIWinScreen.h"
#include "tools/autoplay/AutoPlayer.h"
#include "tests/support/Sandbox.h"
#include "tests/support/tutorial_panels.h"
#include "ui/UIManager.h"

namespace {

class GameRoadTest : public SandboxTest {
protected:
    // The game scene runs on the simulated phone, whose plugin keeps the clock.
    GameRoadTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}
    static constexpr float kDt = autoplay::AutoPlayer::kFrame;

    void SetUp() override {
        ads_.emplace(engine_, clock);
        game_ = GameScene::BuildGame();
    }

    // Steps until the level's board is built and the knots can be picked.
    bool WaitForBoard(int maxFrames = 1200) {
        Vornic::LevelController* controller = game_.board.controller;
        const bool built = engine_.RunUntil(
            [controller] { return !controller->listRope.empty() && controller->CanHandleSelect(); }, maxFrames, kDt);
        engine_.RunFrames(90, kDt);
        // Level 2 opens with the time panel: the player taps it away.
        if (tutorial_panels::CloseTimePanel(kDt)) engine_.RunFrames(10, kDt);
        return built;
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

    autoplay::PlayResult PlayLevel() { return autoplay::AutoPlayer::OnBoard(engine_, game_.board).Play(300.0f); }

    GameScene::Game game_;

    // The first scene's ad facade over the phone's simulated ad network.

    std::optional<ads_world::AdsWorld> ads_;
};

} // namespace

TEST_F(GameRoadTest, ANewPlayerWinsLevelOneAndGoesOnToLevelTwo) {
    ASSERT_EQ(DataManager::Level(), 1);
    ASSERT_TRUE(WaitForBoard());
    EXPECT_EQ(GameManager::CurrentLevel, 1);
    EXPECT_EQ(GameManager::GameState, EGameState::RUNNING);
    const int goldBefore = DataManager::Gold();

    const autoplay::PlayResult first = PlayLevel();
    ASSERT_EQ(first.outcome, autoplay::Outcome::Won);

    // The win screen comes up with the level counted; a tap on "continue"
    // takes its gold and the next level.
    UIWinScreen* win = WaitForWinScreen();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(DataManager::Level(), 2);
    ASSERT_TRUE(engine::ui::Click(win->continueButton->gameObject(), kDt));
    ASSERT_TRUE(engine_.RunUntil([] { return GameManager::CurrentLevel == 2; }, 600, kDt));
    ASSERT_TRUE(WaitForBoard());
    EXPECT_GT(DataManager::Gold(), goldBefore);

    const autoplay::PlayResult second = PlayLevel();
    EXPECT_EQ(second.outcome, autoplay::Outcome::Won);
    EXPECT_NE(WaitForWinScreen(), nullptr);
    EXPECT_EQ(DataManager::Level(), 3);
}
