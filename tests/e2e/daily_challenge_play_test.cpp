// The daily challenge played through the input layer: the home page's daily
// button opens the calendar, whose play button starts today's level on a
// board whose holes carry their ropes' colours; the player wins it by
// dragging knots into holes of their rope's colour, and the finish screen's
// continue returns to the menu with the calendar open and today won.

#include <gtest/gtest.h>

#include <filesystem>

#include "board/building/CameraManager.h"
#include "board/building/PinPoint.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "engine/core/Find.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameManager.h"
#include "flow/MainScreenUI.h"
#include "flow/StartPanel.h"
#include "modes/DailyChallengeManager.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/ui/RectTransform.h"
#include "modes/UIDailyChallengeFinishScreen.h"
#include "modes/UIDailyChallengePopup.h"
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

TEST_F(DailyChallengePlayTest, TodaysColouredBoardIsWonByDragsFromTheCalendarAndBackToIt) {
    ReturningPlayer(30);
    ConfigManager::CF_LevelUnlockDailyChallenge(20);
    // The mode's notice and the first daily level's tutorial were seen.
    DailyChallengeManager::Status(DailyChallengeManager::kStatusTutorialShown);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    MainScreenUI* menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    // The golden event's join tutorial, then the start offers.
    golden_join::Close(engine_, kDt);
    engine_.RunFrames(60, kDt);
    pack_offers::CloseAll(engine_, kDt);

    StartPanel* home = menu->GetMenuTabPanel<StartPanel>();
    ASSERT_TRUE(home && home->btnDailyChallenge);
    ASSERT_TRUE(engine::ui::Click(home->btnDailyChallenge->gameObject(), kDt));
    engine::Ref<UIDailyChallengePopup> calendar(WaitForPopup<UIDailyChallengePopup>(300, 90));
    ASSERT_TRUE(calendar) << "the daily button opens the calendar";
    EXPECT_EQ(calendar->currentSelect.day, 1) << "today is the 1st of June";
    ASSERT_TRUE(engine::ui::Click(calendar->playButton->gameObject(), kDt));

    engine::Ref<LevelControllerDailyChallenge> controller = ReadyDailyBoard();
    ASSERT_TRUE(controller) << "the daily board comes up";
    EXPECT_EQ(GameManager::CurrentMode, EGameMode::DailyChallenge);
    EXPECT_EQ(controller->day, 1);
    int coloured = 0;
    for (const auto& hole : controller->listPoint)
        if (hole && hole->idColor >= 0) ++coloured;
    EXPECT_GT(coloured, 0) << "the holes carry their ropes' colours";
    EXPECT_TRUE(std::filesystem::exists(Shot("daily_board")));

    autoplay::AutoPlayer::Hooks hooks;
    hooks.step = [this](float dt) { engine_.Step(dt); };
    hooks.camera = [] { return engine::FindObjectOfType<Vornic::CameraManager>()->mainCamera.get(); };
    hooks.finished = [controller]() -> std::optional<bool> {
        if (!controller) return true;  // the won board has gone
        return autoplay::AutoPlayer::LevelOutcome(*controller);
    };
    autoplay::AutoPlayer player(*controller, hooks);
    const int gold = DataManager::Gold();
    EXPECT_EQ(player.Play(300.0f).outcome, autoplay::Outcome::Won);

    // The finish screen plays the day's gold and leads back to the calendar.
    UIDailyChallengeFinishScreen* finish = WaitForDailyFinishScreen();
    ASSERT_NE(finish, nullptr);
    // Its trophy and emojis idle in a loop.
    for (engine::SkeletonGraphic* art : {finish->skeletonGraphic.get(), finish->emojis.get()}) {
        ASSERT_NE(art, nullptr);
        auto entry = art->AnimationState().GetCurrent(0);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->AnimationName(), "Idle");
        EXPECT_TRUE(entry->loop);
    }
    // The buttons slid up from below and stand in their places.
    EXPECT_FLOAT_EQ(finish->continueButton->GetComponent<engine::RectTransform>()->anchoredPosition().y, 240.0f);
    EXPECT_EQ(DataManager::Gold(), gold + UIDailyChallengeFinishScreen::kReward) << "the win grants the day's gold";
    ASSERT_TRUE(engine::ui::Click(finish->continueButton->gameObject(), kDt));
    calendar = engine::Ref<UIDailyChallengePopup>(WaitForPopup<UIDailyChallengePopup>(1200, 90));
    ASSERT_TRUE(calendar) << "back on the menu with the calendar open";
    EXPECT_EQ(DataManager::Gold(), gold + UIDailyChallengeFinishScreen::kReward);
    EXPECT_EQ(DataManager::Level(), 30) << "a daily win moves no classic level on";
    EXPECT_EQ(GameManager::CurrentMode, EGameMode::Classic);
    EXPECT_FALSE(controller) << "the daily controller is gone with its level";
    const DailyChallengeManager* manager = DailyChallengeManager::Find();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->HasNotification()) << "the first chest waits to be claimed";
}

} // namespace
