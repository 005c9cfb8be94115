// The daily challenge's first-level hand tutorial reads its moves off the
// day's board: on the first daily level, reached from the menu's notice and
// the calendar, it starts after the intro popup with the hand on a knot of
// that board going to a free hole, only that knot and hole take touches,
// and the drag of it leads to the next move. On another day's board (level
// 4's) the same tutorial finds that board's own moves, step after step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/building/PinPoint.h"
#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "core/ConfigManager.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "board/controllers/AbsLevelController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/MainScreenUI.h"
#include "flow/StartPanel.h"
#include "flow/level_screens/UIDailyChallengeTutorial.h"
#include "flow/level_screens/UIDailyChallengeUnlock.h"
#include "board/building/CameraManager.h"
#include "mechanics/tutorials/UITutorial.h"
#include "modes/DailyChallengeManager.h"
#include "modes/UIDailyChallengePopup.h"
#include "modes/daily/LevelControllerDailyChallenge.h"
#include "tests/support/app_world.h"
#include "tests/support/golden_join.h"
#include "tests/support/pack_offers.h"
#include "tools/autoplay/AutoPlayer.h"
#include "ui/UIManager.h"

namespace {

using Vornic::LevelControllerDailyChallenge;

class DailyTutorialBoardTest : public AppWorld {
protected:
    void TearDown() override { StopApp(); }

    static UITutorial* Tutorial() { return UIManager::Instance()->UITutorial.get(); }
    static bool HandShown() { return Tutorial()->handRectTransform->gameObject()->activeInHierarchy(); }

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

    autoplay::AutoPlayer Hands(LevelControllerDailyChallenge& controller) {
        autoplay::AutoPlayer::Hooks hooks;
        hooks.step = [this](float dt) { engine_.Step(dt); };
        hooks.camera = [] { return engine::FindObjectOfType<Vornic::CameraManager>()->mainCamera.get(); };
        engine::Ref<LevelControllerDailyChallenge> level(&controller);
        hooks.finished = [level]() -> std::optional<bool> {
            if (!level) return true;
            return autoplay::AutoPlayer::LevelOutcome(*level);
        };
        return autoplay::AutoPlayer(controller, hooks);
    }

    // Where the board's knots lie, to tell two boards apart.
    static std::vector<glm::vec3> KnotPlaces(LevelControllerDailyChallenge& board) {
        std::vector<glm::vec3> places;
        for (const auto& rope : board.listRope)
            for (Vornic::KnotBase* knot : rope->Knots()) places.push_back(knot->transform()->position());
        return places;
    }

    // The running step shows a knot of this board going to a free hole,
    // and only they take touches; the player's drag of it (or, with
    // byDrag false, a knot move reported by the board) ends the step.
    void ExpectGuidedMove(LevelControllerDailyChallenge& board, bool byDrag = true) {
        ASSERT_TRUE(Tutorial()->IsDailyTutorialRunning());
        EXPECT_TRUE(HandShown());
        const UITutorial::StepMove move = Tutorial()->DailyMove();
        ASSERT_GE(move.rope, 0);
        ASSERT_LT(move.rope, static_cast<int>(board.listRope.size()));
        const std::vector<Vornic::KnotBase*> knots = board.listRope[static_cast<std::size_t>(move.rope)]->Knots();
        ASSERT_LT(move.knot, static_cast<int>(knots.size()));
        ASSERT_LT(move.hole, static_cast<int>(board.listPoint.size()));
        Vornic::KnotBase* shown = knots[static_cast<std::size_t>(move.knot)];
        Vornic::PinPoint* hole = board.listPoint[static_cast<std::size_t>(move.hole)].get();
        EXPECT_TRUE(hole->IsEmpty());
        EXPECT_FALSE(shown->isLocked);
        int pickableHoles = 0;
        for (const auto& h : board.listPoint)
            if (auto* collider = h->GetComponent<engine::Collider>(); collider && collider->enabled()) ++pickableHoles;
        EXPECT_EQ(pickableHoles, 1);
        const int step = Tutorial()->DailyStep();
        if (byDrag) {
            autoplay::AutoPlayer hands = Hands(board);
            hands.Drag(shown->transform()->position(), hole->transform()->position());
            engine_.RunFrames(30, kDt);
        } else {
            Vornic::AbsLevelController::OnKnotMoved.Raise();
        }
        EXPECT_EQ(Tutorial()->DailyStep(), step + 1) << "the drag ended the step";
    }
};

TEST_F(DailyTutorialBoardTest, TheHandTutorialFollowsTheDaysBoard) {
    // The first daily level: the menu's notice, the calendar, the intro.
    ReturningPlayer(6);
    ConfigManager::CF_LevelUnlockDailyChallenge(5);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    engine::Ref<UIDailyChallengeUnlock> unlock(WaitForPopup<UIDailyChallengeUnlock>(1200, 30));
    ASSERT_TRUE(unlock);
    ASSERT_TRUE(engine::ui::Click(unlock->closeBtn->gameObject(), kDt));
    engine::Ref<UIDailyChallengePopup> calendar(WaitForPopup<UIDailyChallengePopup>(300, 90));
    ASSERT_TRUE(calendar);
    const int firstDay = calendar->currentSelect.day;
    ASSERT_TRUE(engine::ui::Click(calendar->playButton->gameObject(), kDt));
    engine::Ref<UIDailyChallengeTutorial> intro(WaitForPopup<UIDailyChallengeTutorial>(600));
    ASSERT_TRUE(intro);
    ASSERT_TRUE(engine_.RunUntil([intro] { return intro && intro->closeButton->gameObject()->activeInHierarchy(); },
                                 600, kDt));
    ASSERT_TRUE(engine::ui::Click(intro->closeButton->gameObject(), kDt));
    engine::Ref<LevelControllerDailyChallenge> first(DailyBoard());
    ASSERT_TRUE(first);
    engine_.RunFrames(30, kDt);
    ASSERT_TRUE(Tutorial()->IsDailyTutorialRunning()) << "the tutorial starts on the first daily board";
    Shot("daily_tutorial_hand");
    const std::vector<glm::vec3> firstBoard = KnotPlaces(*first);
    ExpectGuidedMove(*first);
    if (first && Tutorial()->IsDailyTutorialRunning()) ExpectGuidedMove(*first);

    // Another day: a player who has seen the tutorial, four daily levels
    // on, plays a later day of the month, whose board is level 4's; the
    // tutorial finds that board's moves.
    ReturningPlayer(30);
    const std::int64_t later_ms = kNow + 9LL * 24 * 3600 * 1000;
    clock.Set(later_ms);
    ConfigManager::CF_LevelUnlockDailyChallenge(20);
    DailyChallengeManager::Status(DailyChallengeManager::kStatusTutorialShown);
    engine::PlayerPrefs::SetString(DailyChallengeManager::kKeyData,
                                   "{\"time\":" + std::to_string(later_ms) +
                                       ",\"mountCount\":1,\"levelPlayCount\":4,\"mileStoneState\":[0,0,0,0,0],"
                                       "\"listDayState\":[]}");
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    MainScreenUI* menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    engine_.RunFrames(60, kDt);
    golden_join::Close(engine_, kDt);
    pack_offers::CloseAll(engine_, kDt);
    ASSERT_TRUE(engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnDailyChallenge->gameObject(), kDt));
    calendar = engine::Ref<UIDailyChallengePopup>(WaitForPopup<UIDailyChallengePopup>(300, 90));
    ASSERT_TRUE(calendar);
    EXPECT_NE(calendar->currentSelect.day, firstDay);
    ASSERT_TRUE(engine::ui::Click(calendar->playButton->gameObject(), kDt));
    engine::Ref<LevelControllerDailyChallenge> later(DailyBoard());
    ASSERT_TRUE(later);
    EXPECT_NE(KnotPlaces(*later), firstBoard) << "the two days have boards of their own";
    engine_.RunFrames(30, kDt);
    Tutorial()->TutorialDailyChallenge(later.get());
    ExpectGuidedMove(*later, false);
    ExpectGuidedMove(*later, false);
}

} // namespace
