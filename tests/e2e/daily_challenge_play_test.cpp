// The daily challenge played through the input layer: today's daily level
// starts from the menu as the calendar's play button starts it, on a board
// whose holes carry their ropes' colours, and the player wins it by dragging
// knots into holes of their rope's colour.

#include <gtest/gtest.h>

#include <filesystem>

#include "board/building/CameraManager.h"
#include "board/building/PinPoint.h"
#include "core/DataManager.h"
#include "engine/core/Find.h"
#include "engine/core/Ref.h"
#include "flow/GameManager.h"
#include "modes/DailyChallengeManager.h"
#include "modes/daily/LevelControllerDailyChallenge.h"
#include "tests/support/app_world.h"
#include "tests/support/golden_join.h"
#include "tests/support/pack_offers.h"
#include "tools/autoplay/AutoPlayer.h"

namespace {

using Vornic::LevelControllerDailyChallenge;

class DailyChallengePlayTest : public AppWorld {
protected:
    // The daily board once it takes touches and its start sequence has run
    // (the screen transition takes a few seconds); null when none came up.
    LevelControllerDailyChallenge* ReadyDailyBoard() {
        LevelControllerDailyChallenge* controller = nullptr;
        engine_.RunUntil(
            [&controller] {
                controller = engine::FindObjectOfType<LevelControllerDailyChallenge>();
                return controller && !controller->listRope.empty() && controller->CanHandleSelect();
            },
            1200, kDt);
        if (!controller) return nullptr;
        engine_.RunFrames(300, kDt);
        return controller;
    }
};

TEST_F(DailyChallengePlayTest, TodaysColouredBoardIsWonByDragsAndTheGameReturnsToTheMenu) {
    ReturningPlayer(30);
    // The first daily level's tutorial was seen.
    DailyChallengeManager::Status(DailyChallengeManager::kStatusTutorialShown);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    ASSERT_NE(WaitForMenu(), nullptr);
    // The golden event's join tutorial, then the start offers.
    golden_join::Close(engine_, kDt);
    engine_.RunFrames(60, kDt);
    pack_offers::CloseAll(engine_, kDt);

    GameManager::Instance()->PlayDailyChallenge(DailyChallengeManager::Today(), "play");
    EXPECT_EQ(GameManager::CurrentMode, EGameMode::DailyChallenge);
    engine::Ref<LevelControllerDailyChallenge> controller = ReadyDailyBoard();
    ASSERT_TRUE(controller) << "the daily board comes up";
    EXPECT_EQ(controller->day, 1) << "today is the 1st of June";
    EXPECT_EQ(DailyChallengeManager::currentDayPlay, 1);
    int coloured = 0;
    for (const auto& hole : controller->listPoint)
        if (hole && hole->idColor >= 0) ++coloured;
    EXPECT_GT(coloured, 0) << "the holes carry their ropes' colours";
    EXPECT_TRUE(std::filesystem::exists(Shot("daily_board")));

    autoplay::AutoPlayer::Hooks hooks;
    hooks.step = [this](float dt) { engine_.Step(dt); };
    hooks.camera = [] { return engine::FindObjectOfType<Vornic::CameraManager>()->mainCamera.get(); };
    hooks.finished = [controller]() -> std::optional<bool> {
        if (!controller) return true;  // the won board has gone with the return to the menu
        return autoplay::AutoPlayer::LevelOutcome(*controller);
    };
    autoplay::AutoPlayer player(*controller, hooks);
    EXPECT_EQ(player.Play(300.0f).outcome, autoplay::Outcome::Won);

    // A daily win moves no classic level on and ends back on the menu.
    ASSERT_NE(WaitForMenu(), nullptr);
    EXPECT_EQ(DataManager::Level(), 30);
    EXPECT_EQ(GameManager::CurrentMode, EGameMode::Classic);
    EXPECT_FALSE(controller) << "the daily controller is gone with its level";
}

} // namespace
