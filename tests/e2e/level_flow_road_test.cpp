// The ways into and out of a level, by taps as a player meets them: a
// classic level started after a won daily-challenge day has its pause
// button and its booster bar (the daily tutorial's hidden screen parts do not
// stay behind); a level started from a menu popup opens with no other menu
// popup over or under it; and the gold of a won level or a won daily day is
// the player's as soon as its screen shows, so a game closed there keeps it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/building/PinPoint.h"
#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "economy/HeartManager.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/device/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "events/EventGoldenTutPopup.h"
#include "flow/GameManager.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "flow/level_screens/PopUpSetting.h"
#include "flow/level_screens/UIDailyChallengeTutorial.h"
#include "flow/level_screens/UIDailyChallengeUnlock.h"
#include "flow/level_screens/UIIngameScreen.h"
#include "flow/level_screens/UIWinScreen.h"
#include "flow/menu_widgets/UIResourcesDisplay.h"
#include "mechanics/boosters/UIBoosterButton.h"
#include "mechanics/boosters/UIBoosterPanel.h"
#include "mechanics/tutorials/UITutorial.h"
#include "modes/DailyChallengeManager.h"
#include "modes/UIDailyChallengeFinishScreen.h"
#include "modes/UIDailyChallengePopup.h"
#include "modes/daily/LevelControllerDailyChallenge.h"
#include "shop/BasePack.h"
#include "tests/support/app_world.h"
#include "tests/support/golden_join.h"
#include "tests/support/pack_offers.h"
#include "tools/autoplay/AutoPlayer.h"
#include "ui/UIManager.h"

namespace {

using Vornic::LevelControllerDailyChallenge;

class LevelFlowRoadTest : public AppWorld {
protected:
    void TearDown() override { StopApp(); }

    // The popups open now, by name.
    static std::vector<std::string> OpenPopups() {
        std::vector<std::string> names;
        for (PopupUI* popup : engine::FindObjectsOfType<PopupUI>())
            if (popup && popup->isShowing()) names.push_back(popup->gameObject()->name());
        return names;
    }

    // The daily board once it takes touches; null when none came up.
    LevelControllerDailyChallenge* DailyBoard() {
        LevelControllerDailyChallenge* controller = nullptr;
        engine_.RunUntil(
            [&controller] {
                controller = engine::FindObjectOfType<LevelControllerDailyChallenge>();
                return controller && !controller->listRope.empty() && controller->CanHandleSelect();
            },
            1200, kDt);
        return controller;
    }

    autoplay::AutoPlayer DailyHands(LevelControllerDailyChallenge& controller) {
        autoplay::AutoPlayer::Hooks hooks;
        hooks.step = [this](float dt) { engine_.Step(dt); };
        hooks.camera = [] { return engine::FindObjectOfType<Vornic::CameraManager>()->mainCamera.get(); };
        engine::Ref<LevelControllerDailyChallenge> level(&controller);
        hooks.finished = [level]() -> std::optional<bool> {
            if (!level) return true;  // the won board has gone
            return autoplay::AutoPlayer::LevelOutcome(*level);
        };
        return autoplay::AutoPlayer(controller, hooks);
    }

    // The in-level screen's pause button and booster bar can be reached by
    // a finger: shown, on top where they are drawn, inside the window.
    static void ExpectPauseAndBoosterBar(UIIngameScreen* screen) {
        ASSERT_NE(screen, nullptr);
        engine::GameObject* pause = screen->pauseButton->gameObject();
        EXPECT_TRUE(pause->activeInHierarchy()) << "the pause button shows";
        EXPECT_TRUE(engine::ui::IsTopmostAt(pause)) << "nothing covers the pause button";
        UIBoosterPanel* bar = screen->boosterPanel.get();
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->gameObject()->activeInHierarchy()) << "the booster bar shows";
        for (const engine::Ref<UIBoosterButton>& button : bar->boosterButtons) {
            ASSERT_TRUE(button);
            // The hammer shows only on a board with a locked knot.
            if (button->boosterType == EBoosterType::Hammer) continue;
            engine::GameObject* go = button->gameObject();
            EXPECT_TRUE(go->activeInHierarchy()) << go->name();
            EXPECT_TRUE(engine::ui::IsTopmostAt(go)) << go->name() << " is out of reach";
            const glm::vec2 at = engine::ui::ScreenCenterOf(go);
            EXPECT_TRUE(at.x > 0.0f && at.x < static_cast<float>(engine::Screen::width()) && at.y > 0.0f &&
                        at.y < static_cast<float>(engine::Screen::height()))
                << go->name() << " lies outside the window, at " << at.x << ", " << at.y;
        }
    }

    // The app started on the menu, with the golden event's join popup and
    // the start offers closed; null when no menu came.
    MainScreenUI* MenuWithItsPopupsClosed() {
        StartApp();
        if (!RunThroughSplash()) return nullptr;
        MainScreenUI* menu = WaitForMenu();
        if (!menu) return nullptr;
        engine_.RunFrames(60, kDt);
        golden_join::Close(engine_, kDt);
        pack_offers::CloseAll(engine_, kDt);
        return menu;
    }
};

TEST_F(LevelFlowRoadTest, AClassicLevelAfterAWonDailyDayHasItsPauseButtonAndBoosterBar) {
    // Hearts on; the daily challenge opens at level 5 and the player is at 6.
    ReturningPlayer(6);
    engine::PlayerPrefs::SetInt(HeartManager::kKeyEnableHeart, 1);
    ConfigManager::CF_LevelUnlockDailyChallenge(5);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());

    // The menu announces the mode; its close opens the calendar on today.
    engine::Ref<UIDailyChallengeUnlock> unlock(WaitForPopup<UIDailyChallengeUnlock>(1200, 30));
    ASSERT_TRUE(unlock) << "the unlock notice shows on the menu";
    ASSERT_TRUE(engine::ui::Click(unlock->closeBtn->gameObject(), kDt));
    engine::Ref<UIDailyChallengePopup> calendar(WaitForPopup<UIDailyChallengePopup>(300, 90));
    ASSERT_TRUE(calendar);
    ASSERT_TRUE(engine::ui::Click(calendar->playButton->gameObject(), kDt));

    // The first daily level teaches its four moves, then is won by drags.
    engine::Ref<UIDailyChallengeTutorial> intro(WaitForPopup<UIDailyChallengeTutorial>(600));
    ASSERT_TRUE(intro) << "the first daily level opens with its tutorial";
    ASSERT_TRUE(engine_.RunUntil([intro] { return intro && intro->closeButton->gameObject()->activeInHierarchy(); },
                                 600, kDt));
    ASSERT_TRUE(engine::ui::Click(intro->closeButton->gameObject(), kDt));
    engine::Ref<LevelControllerDailyChallenge> daily(DailyBoard());
    ASSERT_TRUE(daily) << "the daily board comes up";
    engine_.RunFrames(60, kDt);
    // Whether or not the tutorial can guide its moves on this board, the
    // daily level keeps its way out once the tutorial is over.
    UITutorial* tutorial = UIManager::Instance()->UITutorial.get();
    if (!tutorial->IsDailyTutorialRunning())
        ExpectPauseAndBoosterBar(UIManager::Instance()->GetScreenActive<UIIngameScreen>());
    autoplay::AutoPlayer hands = DailyHands(*daily);
    for (int step = 0; step < UITutorial::kDailyStepCount; ++step) {
        if (!daily || !tutorial->IsDailyTutorialRunning()) break;
        const UITutorial::StepMove move = tutorial->DailyMove();
        Vornic::KnotBase* knot =
            daily->listRope[static_cast<std::size_t>(move.rope)]->Knots()[static_cast<std::size_t>(move.knot)];
        hands.Drag(knot->transform()->position(),
                   daily->listPoint[static_cast<std::size_t>(move.hole)]->transform()->position());
        engine_.RunFrames(30, kDt);
    }
    if (daily) {
        EXPECT_EQ(hands.Play(300.0f).outcome, autoplay::Outcome::Won);
    }

    // The finish screen leads back to the calendar, which the player closes.
    UIDailyChallengeFinishScreen* finish = WaitForDailyFinishScreen();
    ASSERT_NE(finish, nullptr);
    ASSERT_TRUE(engine::ui::Click(finish->continueButton->gameObject(), kDt));
    calendar = engine::Ref<UIDailyChallengePopup>(WaitForPopup<UIDailyChallengePopup>(1200, 90));
    ASSERT_TRUE(calendar) << "back on the menu with the calendar open";
    ASSERT_TRUE(engine::ui::Click(calendar->closeButton->gameObject(), kDt));
    engine_.RunFrames(30, kDt);
    pack_offers::CloseAll(engine_, kDt);

    // LEVEL N on the home tab: the classic level has its way out.
    MainScreenUI* menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    engine::GameObject* play = menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject();
    ASSERT_TRUE(engine::ui::IsTopmostAt(play)) << ::testing::PrintToString(OpenPopups());
    const int hearts = DataManager::Heart();
    ASSERT_TRUE(engine::ui::Click(play, kDt));
    Vornic::LevelController* controller = ReadyBoard();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(GameManager::CurrentMode, EGameMode::Classic);
    EXPECT_EQ(DataManager::Heart(), hearts - 1) << "the level took its heart";
    auto* screen = UIManager::Instance()->GetScreenActive<UIIngameScreen>();
    ExpectPauseAndBoosterBar(screen);
    Shot("classic_after_daily");

    // The pause button leads out: the settings' home goes back to the menu.
    ASSERT_TRUE(engine::ui::Click(screen->pauseButton->gameObject(), kDt));
    engine::Ref<PopUpSetting> settings(WaitForPopup<PopUpSetting>(300, 30));
    ASSERT_TRUE(settings) << "the pause button opens the settings";
}

TEST_F(LevelFlowRoadTest, ALevelStartedFromTheEventPopupOpensWithNoMenuPopup) {
    // A record at level 12, whose first menu opens the golden event's
    // popup with the start offers queued behind it.
    ReturningPlayer(12);
    golden_join::Configure();
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    ASSERT_NE(WaitForMenu(), nullptr);
    engine::Ref<EventGoldenTutPopup> golden(WaitForPopup<EventGoldenTutPopup>(600, 30));
    ASSERT_TRUE(golden) << "the golden event's popup opens on the menu";
    ASSERT_TRUE(golden->playButton);
    ASSERT_TRUE(engine::ui::Click(golden->playButton->gameObject(), kDt));

    // Through the level's start no menu popup opens, and none is left open.
    std::vector<std::string> opened;
    engine::ScopedSubscription<PopupUI*> shows(PopupUI::OnShow, [&opened](PopupUI* popup) {
        opened.push_back(popup->gameObject()->name());
    });
    Vornic::LevelController* controller = ReadyBoard();
    ASSERT_NE(controller, nullptr);
    for (BasePack* pack : pack_offers::Open()) ADD_FAILURE() << "an offer is open: " << pack->gameObject()->name();
    EXPECT_TRUE(OpenPopups().empty()) << ::testing::PrintToString(OpenPopups());
    EXPECT_TRUE(opened.empty()) << ::testing::PrintToString(opened);
    engine_.RunFrames(600, kDt);
    EXPECT_TRUE(OpenPopups().empty()) << ::testing::PrintToString(OpenPopups());
}

TEST_F(LevelFlowRoadTest, TheWonGoldIsKeptWhenTheGameClosesOnTheWinScreenAndPaidOnceOnContinue) {
    for (const bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "closed on the win screen" : "continue");
        ReturningPlayer(8);
        MainScreenUI* menu = MenuWithItsPopupsClosed();
        ASSERT_NE(menu, nullptr);
        const int gold = DataManager::Gold();
        ASSERT_TRUE(engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt));
        Vornic::LevelController* controller = ReadyBoard();
        ASSERT_NE(controller, nullptr);
        ASSERT_EQ(HandsOn(controller).Play(300.0f).outcome, autoplay::Outcome::Won);
        UIWinScreen* win = WaitForWinScreen();
        ASSERT_NE(win, nullptr);
        const int reward = win->reward;
        ASSERT_GT(reward, 0);
        EXPECT_EQ(DataManager::Gold(), gold + reward) << "the gold is the player's with the win";
        // The screen counts the granted gold up to its amount.
        EXPECT_TRUE(engine_.RunUntil([&] { return win->rewardGoldText->text() == std::to_string(reward); }, 120, kDt))
            << win->rewardGoldText->text();

        if (closed) {
            // The game is closed on the win screen and started again.
            StopApp();
            StartApp();
            ASSERT_TRUE(RunThroughSplash());
            ASSERT_NE(WaitForMenu(), nullptr);
            EXPECT_EQ(DataManager::Gold(), gold + reward) << "the won gold survives the restart";
            EXPECT_EQ(DataManager::Level(), 9);
        } else {
            // Continue plays the gold and leads on; it pays nothing more.
            ASSERT_TRUE(engine::ui::Click(win->continueButton->gameObject(), kDt));
            ASSERT_NE(ReadyBoard(), nullptr) << "the next level starts";
            EXPECT_EQ(DataManager::Gold(), gold + reward);
        }
        StopApp();
    }
}

TEST_F(LevelFlowRoadTest, TheDaysGoldIsKeptWhenTheGameClosesOnTheFinishScreenAndPaidOnceOnContinue) {
    for (const bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "closed on the finish screen" : "continue");
        // The mode's notice and its first level's tutorial were seen.
        ReturningPlayer(30);
        ConfigManager::CF_LevelUnlockDailyChallenge(20);
        DailyChallengeManager::Status(DailyChallengeManager::kStatusTutorialShown);
        MainScreenUI* menu = MenuWithItsPopupsClosed();
        ASSERT_NE(menu, nullptr);
        const int gold = DataManager::Gold();
        ASSERT_TRUE(engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnDailyChallenge->gameObject(), kDt));
        engine::Ref<UIDailyChallengePopup> calendar(WaitForPopup<UIDailyChallengePopup>(300, 90));
        ASSERT_TRUE(calendar);
        const int day = calendar->currentSelect.day;
        ASSERT_TRUE(engine::ui::Click(calendar->playButton->gameObject(), kDt));
        LevelControllerDailyChallenge* board = DailyBoard();
        ASSERT_NE(board, nullptr);
        ASSERT_EQ(DailyHands(*board).Play(300.0f).outcome, autoplay::Outcome::Won);

        UIDailyChallengeFinishScreen* finish = WaitForDailyFinishScreen();
        ASSERT_NE(finish, nullptr);
        EXPECT_EQ(DataManager::Gold(), gold + UIDailyChallengeFinishScreen::kReward)
            << "the day's gold is the player's with the win";
        // The counter holds it back until the screen flies it in.
        EXPECT_EQ(finish->resourcesDisplay->goldText->text(), std::to_string(gold));

        if (closed) {
            // The game is closed on the finish screen and started again.
            StopApp();
            StartApp();
            ASSERT_TRUE(RunThroughSplash());
            ASSERT_NE(WaitForMenu(), nullptr);
            EXPECT_EQ(DataManager::Gold(), gold + UIDailyChallengeFinishScreen::kReward)
                << "the day's gold survives the restart";
            const DailyChallengeManager* manager = DailyChallengeManager::Find();
            ASSERT_NE(manager, nullptr);
            EXPECT_EQ(manager->CountCompleteDay(), 1) << "day " << day << " stays won";
        } else {
            // Continue plays the gold and leads back to the calendar; it pays nothing more.
            engine::Ref<UIDailyChallengeFinishScreen> screen(finish);
            ASSERT_TRUE(engine::ui::Click(finish->continueButton->gameObject(), kDt));
            const std::string balance = std::to_string(gold + UIDailyChallengeFinishScreen::kReward);
            EXPECT_TRUE(engine_.RunUntil(
                [screen, &balance] { return screen && screen->resourcesDisplay->goldText->text() == balance; }, 600,
                kDt))
                << "the finish screen's counter counts up to the balance";
            calendar = engine::Ref<UIDailyChallengePopup>(WaitForPopup<UIDailyChallengePopup>(1200, 90));
            ASSERT_TRUE(calendar) << "back on the menu with the calendar open";
            engine_.RunFrames(120, kDt);
            EXPECT_EQ(DataManager::Gold(), gold + UIDailyChallengeFinishScreen::kReward);
            EXPECT_EQ(UIWinScreen::cacheCoinGet, 0) << "no gold is left held back for the menu";
        }
        StopApp();
    }
}

} // namespace
