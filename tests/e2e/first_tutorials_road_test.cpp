// A new player's first two levels through the input layer: level 1 opens on
// its tutorial board with the hand going from the one knot that may move to
// its hole, every other knot locked; the hand's cycle takes 3 s; the drag of
// the taught knot ends the tutorial and wins the level. Level 2 opens with
// the time panel, which counts as seen at once and goes on a tap. A replay
// of level 1 before the move starts the tutorial over on the new board; in a
// daily-challenge level nothing starts. The ice and bomb knot levels open
// with their introduction popup above the knot's lifted ropes, and the bomb
// knot's drag follows its popup. The daily challenge's first-level tutorial
// guides four moves read off the board.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <glm/geometric.hpp>
#include <vector>

#include "board/building/PinPoint.h"
#include "board/controllers/LevelController.h"
#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "core/DataManager.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/EGameMode.h"
#include "flow/GameManager.h"
#include "flow/GameScene.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "flow/level_screens/PopupUnlockNewItem.h"
#include "flow/level_screens/UIIngameScreen.h"
#include "flow/level_screens/UIWinScreen.h"
#include "mechanics/boosters/UIBoosterPanel.h"
#include "engine/physics/Collider.h"
#include "board/building/CameraManager.h"
#include "core/ConfigManager.h"
#include "core/EFeature.h"
#include "economy/VisualNewItem.h"
#include "events/EventGoldenTutPopup.h"
#include "mechanics/tutorials/UITutorial.h"
#include "tests/support/app_world.h"
#include "tests/support/pack_offers.h"
#include "tools/autoplay/AutoPlayer.h"
#include "ui/UIManager.h"

namespace {

class FirstTutorialsRoadTest : public AppWorld {
protected:
    void TearDown() override { StopApp(); }

    // A new player on level 1's board.
    Vornic::LevelController* NewPlayerOnLevelOne() {
        FreshDevice();
        StartApp();
        if (!RunThroughSplash()) return nullptr;
        engine_.RunFrames(120, kDt);
        pack_offers::CloseAll(engine_, kDt);
        return ReadyBoard();
    }

    static UITutorial* Tutorial() { return UIManager::Instance()->UITutorial.get(); }
    static bool HandShown() { return Tutorial()->handRectTransform->gameObject()->activeInHierarchy(); }
    static glm::vec2 Hand() { return Tutorial()->handRectTransform->anchoredPosition(); }

    autoplay::AutoPlayer Hands(Vornic::LevelController* controller) {
        GameScene::Board board;
        board.controller = controller;
        board.camera = engine::FindObjectOfType<engine::Camera>();
        return autoplay::AutoPlayer::OnBoard(engine_, board);
    }

    // The taught knot and hole of the level's set.
    static Vornic::KnotBase* TaughtKnot(Vornic::LevelController* c) {
        const int rope = GameManager::IsUseNewTut ? UITutorial::kStartRopeNew : UITutorial::kStartRopeOld;
        return c->listRope[static_cast<std::size_t>(rope)]->Knots()[UITutorial::kStartKnot];
    }
    static Vornic::PinPoint* TaughtHole(Vornic::LevelController* c) {
        const int hole = GameManager::IsUseNewTut ? UITutorial::kStartHoleNew : UITutorial::kStartHoleOld;
        return c->listPoint[static_cast<std::size_t>(hole)].get();
    }
    static std::vector<Vornic::KnotBase*> OtherKnots(Vornic::LevelController* c) {
        std::vector<Vornic::KnotBase*> knots;
        for (const auto& rope : c->listRope)
            for (Vornic::KnotBase* knot : rope->Knots())
                if (knot != TaughtKnot(c)) knots.push_back(knot);
        return knots;
    }
    static Vornic::PinPoint* AFreeHole(Vornic::LevelController* c) {
        for (const auto& hole : c->listPoint)
            if (hole->IsEmpty() && hole.get() != TaughtHole(c)) return hole.get();
        return nullptr;
    }

    // A returning player at the level taps the home tab's play button.
    bool PlayFromMenu(int level) {
        ReturningPlayer(level, false);
        StartApp();
        if (!RunThroughSplash()) return false;
        engine_.RunFrames(120, kDt);
        pack_offers::CloseAll(engine_, kDt);
        MainScreenUI* menu = WaitForMenu();
        if (!menu) return false;
        // The menu's arrival popups go first: the golden event's join popup
        // and the offers after it.
        engine_.RunFrames(120, kDt);
        if (auto* golden = engine::FindObjectOfType<EventGoldenTutPopup>(); golden && golden->isShowing())
            engine::ui::Click(golden->ButtonClose->gameObject(), kDt);
        engine_.RunFrames(30, kDt);
        pack_offers::CloseAll(engine_, kDt);
        engine::GameObject* play = menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject();
        if (!engine::ui::IsTopmostAt(play))
            for (PopupUI* open : engine::FindObjectsOfType<PopupUI>())
                if (open->isShowing()) ADD_FAILURE() << "still open: " << open->gameObject()->name();
        return engine::ui::Click(play, kDt);
    }

    UIWinScreen* WaitForWinScreen() {
        UIWinScreen* win = nullptr;
        engine_.RunUntil(
            [&win] {
                win = engine::FindObjectOfType<UIWinScreen>();
                return win && win->gameObject()->activeInHierarchy();
            },
            900, kDt);
        engine_.RunFrames(120, kDt);
        return win && win->gameObject()->activeInHierarchy() ? win : nullptr;
    }
};

TEST_F(FirstTutorialsRoadTest, LevelOneShowsTheHandUntilTheTaughtDragWhichWinsIt) {
    Vornic::LevelController* controller = NewPlayerOnLevelOne();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(GameManager::CurrentTutorial, 1);
    EXPECT_TRUE(GameManager::IsLoadLevelTutorial);
    ASSERT_TRUE(Tutorial()->IsDragTutorialRunning());
    EXPECT_TRUE(HandShown());
    EXPECT_TRUE(Tutorial()->criFX) << "the marker lies under the taught knot";
    Vornic::KnotBase* taught = TaughtKnot(controller);
    Vornic::PinPoint* target = TaughtHole(controller);
    EXPECT_FALSE(taught->isLocked);
    for (Vornic::KnotBase* knot : OtherKnots(controller)) EXPECT_TRUE(knot->isLocked);

    EXPECT_GT(std::filesystem::file_size(Shot("tutorial_hand_level1")), 2000u);

    // One cycle: a second pressing at the knot, a second of travel, a second
    // at the hole, then back at the knot.
    Tutorial()->EndDragTutorial();
    Tutorial()->TutorialStartGame(controller);
    const glm::vec2 source = Tutorial()->WorldToScreenPoint(taught->transform()->position());
    const glm::vec2 hole = Tutorial()->WorldToScreenPoint(target->transform()->position());
    auto near = [](glm::vec2 a, glm::vec2 b) { return glm::length(a - b) < 2.0f; };
    EXPECT_TRUE(near(Hand(), source));
    engine_.RunFrames(54, kDt);  // 0.9 s
    EXPECT_TRUE(near(Hand(), source));
    engine_.RunFrames(36, kDt);  // 1.5 s
    EXPECT_FALSE(near(Hand(), source));
    EXPECT_FALSE(near(Hand(), hole));
    engine_.RunFrames(36, kDt);  // 2.1 s
    EXPECT_TRUE(near(Hand(), hole));
    engine_.RunFrames(48, kDt);  // 2.9 s
    EXPECT_TRUE(near(Hand(), hole));
    engine_.RunFrames(12, kDt);  // 3.1 s
    EXPECT_TRUE(near(Hand(), source));

    // A locked knot does not move.
    autoplay::AutoPlayer hands = Hands(controller);
    Vornic::KnotBase* other = OtherKnots(controller).front();
    const glm::vec3 otherAt = other->transform()->position();
    Vornic::PinPoint* free = AFreeHole(controller);
    ASSERT_NE(free, nullptr);
    hands.Drag(otherAt, free->transform()->position());
    engine_.RunFrames(60, kDt);
    EXPECT_LT(glm::length(other->transform()->position() - otherAt), 0.05f);
    EXPECT_TRUE(Tutorial()->IsDragTutorialRunning());

    // The taught drag ends the tutorial and frees the ropes.
    hands.Drag(taught->transform()->position(), target->transform()->position());
    engine_.RunFrames(30, kDt);
    EXPECT_FALSE(Tutorial()->IsDragTutorialRunning());
    EXPECT_FALSE(HandShown());
    EXPECT_FALSE(Tutorial()->criFX);
    for (Vornic::KnotBase* knot : OtherKnots(controller)) EXPECT_FALSE(knot->isLocked);
    ASSERT_NE(WaitForWinScreen(), nullptr) << "the taught move wins level 1";
    EXPECT_EQ(DataManager::Level(), 2);
}

TEST_F(FirstTutorialsRoadTest, LevelTwoShowsTheTimePanelCompletedAtOnce) {
    Vornic::LevelController* controller = NewPlayerOnLevelOne();
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(PlayLevelByDrags(), autoplay::Outcome::Won);
    UIWinScreen* win = WaitForWinScreen();
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(engine::ui::Click(win->continueButton->gameObject(), kDt));
    ASSERT_TRUE(engine_.RunUntil([] { return GameManager::CurrentLevel == 2; }, 600, kDt));
    ASSERT_NE(ReadyBoard(), nullptr);
    EXPECT_EQ(GameManager::CurrentTutorial, 14);
    EXPECT_FALSE(GameManager::IsLoadLevelTutorial) << "level 2 plays its own board";
    engine::GameObject* panel = Tutorial()->objPanelTutorialTime.get();
    ASSERT_TRUE(panel->activeInHierarchy());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("completed_tutorial_14", 0), 1) << "completed before any tap";
    Shot("tutorial_time_level2");
    ASSERT_TRUE(engine::ui::Click(Tutorial()->btnTapTutorialTime->gameObject(), kDt));
    EXPECT_FALSE(panel->activeInHierarchy());
    // The next choice at level 2 is none.
    UITutorial::CheckTutorial();
    EXPECT_EQ(GameManager::CurrentTutorial, -1);
}

TEST_F(FirstTutorialsRoadTest, AReplayBeforeTheMoveStartsTheTutorialOverAndADailyLevelStartsNothing) {
    Vornic::LevelController* controller = NewPlayerOnLevelOne();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(Tutorial()->IsDragTutorialRunning());
    GameManager::Instance()->Play("replay");
    // Leaving the board ends the tutorial with it.
    EXPECT_FALSE(Tutorial()->IsDragTutorialRunning());
    controller = ReadyBoard();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(Tutorial()->IsDragTutorialRunning()) << "the new board's tutorial";
    for (Vornic::KnotBase* knot : OtherKnots(controller)) EXPECT_TRUE(knot->isLocked);
    // A tutorial whose knot the board lacks does not start: level 1 has no rope 3.
    Tutorial()->EndDragTutorial();
    Tutorial()->TutorialKnotBomb(controller);
    EXPECT_FALSE(Tutorial()->IsDragTutorialRunning());
    EXPECT_FALSE(HandShown());
    for (Vornic::KnotBase* knot : OtherKnots(controller)) EXPECT_FALSE(knot->isLocked);
    Tutorial()->TutorialStartGame(controller);
    ASSERT_TRUE(Tutorial()->IsDragTutorialRunning());
    // One move on the new board unlocks every knot of it.
    autoplay::AutoPlayer hands = Hands(controller);
    hands.Drag(TaughtKnot(controller)->transform()->position(), TaughtHole(controller)->transform()->position());
    engine_.RunFrames(30, kDt);
    EXPECT_FALSE(Tutorial()->IsDragTutorialRunning());

    // In the challenge modes a loaded level starts no tutorial, and no
    // start-of-level step.
    GameManager::CurrentMode = EGameMode::DailyChallenge;
    GameManager::CurrentTutorial = 1;
    Tutorial()->LoadComplete(controller);
    EXPECT_FALSE(Tutorial()->IsDragTutorialRunning());
    EXPECT_FALSE(HandShown());
    GameManager::CurrentMode = EGameMode::Classic;
}

TEST_F(FirstTutorialsRoadTest, TheIceKnotLevelOpensWithItsIntroductionAboveTheLiftedRopes) {
    // The built-in unlock level of the ice knot.
    constexpr int kIceLevel = 12;
    ASSERT_TRUE(PlayFromMenu(kIceLevel));
    ASSERT_EQ(ConfigManager::CF_LevelUnlockPinFreeze(), kIceLevel);
    PopupUnlockNewItem* popup = nullptr;
    ASSERT_TRUE(engine_.RunUntil(
        [&popup] {
            popup = engine::FindObjectOfType<PopupUnlockNewItem>();
            return popup && popup->isShowing();
        },
        1200, kDt));
    engine_.RunFrames(60, kDt);
    EXPECT_EQ(GameManager::CurrentTutorial, 9);
    for (const auto& visual : popup->visualNewItems)
        EXPECT_EQ(visual->gameObject()->activeSelf(), visual->eFeature == EFeature::PinFreeze);
    auto* controller = engine::FindObjectOfType<Vornic::LevelController>();
    Vornic::KnotBase* ice = controller->GetIceKnotExist();
    ASSERT_NE(ice, nullptr);
    engine::GameObject* rope = ice->Ropes().front()->gameObject();
    EXPECT_EQ(rope->layer(), UITutorial::kLayerIntroduced);
    EXPECT_TRUE(Vornic::CameraManager::Instance()->actionCamera->gameObject()->activeSelf());
    EXPECT_GT(std::filesystem::file_size(Shot("popup_unlock_new_item_ice")), 2000u);

    ASSERT_TRUE(engine::ui::Click(popup->btnContinue->gameObject(), kDt));
    engine_.RunFrames(60, kDt);
    EXPECT_FALSE(popup->isShowing());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("completed_tutorial_9", 0), 1);
    EXPECT_EQ(rope->layer(), 0);
    EXPECT_FALSE(Vornic::CameraManager::Instance()->actionCamera->gameObject()->activeSelf());
    // A replay of the level after the introduction chooses nothing.
    UITutorial::CheckTutorial();
    EXPECT_EQ(GameManager::CurrentTutorial, -1);
}

TEST_F(FirstTutorialsRoadTest, TheBombKnotIntroductionGoesOnToTheBombKnotsDrag) {
    // The built-in unlock level of the bomb knot.
    constexpr int kBombLevel = 20;
    ASSERT_TRUE(PlayFromMenu(kBombLevel));
    PopupUnlockNewItem* popup = nullptr;
    ASSERT_TRUE(engine_.RunUntil(
        [&popup] {
            popup = engine::FindObjectOfType<PopupUnlockNewItem>();
            return popup && popup->isShowing();
        },
        1200, kDt));
    engine_.RunFrames(60, kDt);
    EXPECT_EQ(GameManager::CurrentTutorial, 10);
    for (const auto& visual : popup->visualNewItems)
        EXPECT_EQ(visual->gameObject()->activeSelf(), visual->eFeature == EFeature::PinBomb);
    EXPECT_FALSE(Tutorial()->IsDragTutorialRunning()) << "the drag waits for the popup";
    ASSERT_TRUE(engine::ui::Click(popup->btnContinue->gameObject(), kDt));
    engine_.RunFrames(10, kDt);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("completed_tutorial_10", 0), 1);
    ASSERT_TRUE(Tutorial()->IsDragTutorialRunning());
    EXPECT_TRUE(HandShown());
    auto* controller = engine::FindObjectOfType<Vornic::LevelController>();
    Vornic::KnotBase* bomb = controller->listRope[UITutorial::kBombRope]->Knots()[UITutorial::kBombKnot];
    for (const auto& rope : controller->listRope)
        for (Vornic::KnotBase* knot : rope->Knots()) EXPECT_EQ(knot->isLocked, knot != bomb);
    autoplay::AutoPlayer hands = Hands(controller);
    hands.Drag(bomb->transform()->position(), controller->listPoint[UITutorial::kBombHole]->transform()->position());
    engine_.RunFrames(30, kDt);
    EXPECT_FALSE(Tutorial()->IsDragTutorialRunning());
    for (const auto& rope : controller->listRope)
        for (Vornic::KnotBase* knot : rope->Knots()) EXPECT_FALSE(knot->isLocked);
}

TEST_F(FirstTutorialsRoadTest, TheDailyChallengeTutorialGuidesFourMovesAndGivesTheScreenBack) {
    // Any board will do: the tutorial reads its moves off the board.
    ASSERT_TRUE(PlayFromMenu(28));
    Vornic::LevelController* controller = ReadyBoard();
    ASSERT_NE(controller, nullptr);
    auto* screen = UIManager::Instance()->GetScreenActive<UIIngameScreen>();
    ASSERT_NE(screen, nullptr);
    engine::RectTransform* bar = screen->boosterPanel->bottomRect.get();
    ASSERT_NE(bar, nullptr);

    Tutorial()->TutorialDailyChallenge(controller);
    EXPECT_FALSE(screen->pauseButton->gameObject()->activeSelf());
    engine_.RunFrames(40, kDt);
    const float rest = screen->boosterPanel->bottomRestY;
    EXPECT_FLOAT_EQ(bar->anchoredPosition().y, rest - UIBoosterPanel::kHiddenDrop);
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const UITutorial::StepMove move = Tutorial()->DailyMove();
        ASSERT_GE(move.rope, 0);
        EXPECT_EQ(move, UITutorial::ChooseDailyMove(*controller)) << "the board's best move";
        EXPECT_EQ(Tutorial()->DailyStep(), step);
        EXPECT_TRUE(HandShown());
        Vornic::KnotBase* shown = controller->listRope[static_cast<std::size_t>(move.rope)]->Knots()[static_cast<std::size_t>(move.knot)];
        for (const auto& rope : controller->listRope)
            for (Vornic::KnotBase* knot : rope->Knots())
                if (engine::Collider* collider = knot->knotCollider.get()) {
                    EXPECT_EQ(collider->enabled(), knot == shown);
                }
        int pickable = 0;
        for (const auto& hole : controller->listPoint)
            if (hole->GetComponent<engine::Collider>()->enabled()) ++pickable;
        EXPECT_EQ(pickable, 1);
        EXPECT_TRUE(controller->listPoint[static_cast<std::size_t>(move.hole)]->GetComponent<engine::Collider>()->enabled());
        if (step == 1) {
            GameManager::OnPause.Raise();
            EXPECT_FALSE(HandShown());
            GameManager::OnResume.Raise();
            EXPECT_TRUE(HandShown());
        }
        Vornic::AbsLevelController::OnKnotMoved.Raise();
    }
    EXPECT_FALSE(Tutorial()->IsDailyTutorialRunning());
    EXPECT_FALSE(HandShown());
    EXPECT_TRUE(screen->pauseButton->gameObject()->activeSelf());
    engine_.RunFrames(40, kDt);
    EXPECT_FLOAT_EQ(bar->anchoredPosition().y, rest) << "the bar is back where it rests";
    for (const auto& hole : controller->listPoint) EXPECT_TRUE(hole->GetComponent<engine::Collider>()->enabled());
}

} // namespace
