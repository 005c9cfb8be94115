// The presses a player makes on the board in quick play, through the input
// layer: each one picks the knot under the finger. A knot pressed again
// while it still glides into its holes after a release, another knot
// pressed the frame after a release, a press on a knot's rim and a press
// while a freed rope is being pulled out.

#include <gtest/gtest.h>

#include <cmath>

#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "engine/core/Random.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "tests/support/app_world.h"

namespace {

class BoardPressPlayTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        engine::Screen::SetResolution(540, 960, false);
    }

    glm::vec2 ScreenOf(const glm::vec3& world) const {
        const glm::vec3 s = engine::FindObjectOfType<Vornic::CameraManager>()->mainCamera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    // Presses at the world point and runs the press's frame; the knot the
    // board took into the hand.
    Vornic::KnotBase* PressAt(Vornic::LevelController& board, const glm::vec3& world) {
        engine::Input::InjectPointerDown(ScreenOf(world));
        engine_.RunFrames(1, kDt);
        return board.currentKnot.get();
    }

    void Release(const glm::vec3& world, int frames) {
        engine::Input::InjectPointerUp(ScreenOf(world));
        engine_.RunFrames(frames, kDt);
    }
};

TEST_F(BoardPressPlayTest, EveryPressOnAKnotPicksItUp) {
    ReturningPlayer(8);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    Vornic::LevelController* board = PlayFromHome();
    ASSERT_NE(board, nullptr);
    Vornic::KnotBase* first = board->listRope.front()->Knots().front();
    // Another rope's knot, the one nearest the middle of the board.
    Vornic::KnotBase* other = nullptr;
    for (const auto& rope : board->listRope)
        for (Vornic::KnotBase* knot : rope->Knots())
            if (rope.get() != board->listRope.front().get() &&
                (!other || glm::length(knot->position() - board->bounds.center) <
                               glm::length(other->position() - board->bounds.center)))
                other = knot;
    ASSERT_NE(other, nullptr);
    const glm::vec3 home = first->position();

    struct Case {
        const char* what;
        Vornic::KnotBase* knot;
        int framesAfterRelease;
    };
    const Case cases[] = {
        {"the knot just let go, while it glides back", first, 3},
        {"the knot just let go, halfway down", first, 9},
        {"another knot, the frame after a release", other, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Settled in its hole, its pick collider shown again.
        ASSERT_TRUE(engine_.RunUntil([first] { return first->knotCollider->gameObject()->activeSelf(); }, 120, kDt));
        engine_.RunFrames(10, kDt);
        // Picked and dragged a little off its hole, then let go: it glides back.
        ASSERT_EQ(PressAt(*board, home), first);
        for (int i = 1; i <= 6; ++i) {
            engine::Input::InjectPointerMove(ScreenOf(home + glm::vec3(0.1f * static_cast<float>(i), 0.0f, 0.0f)));
            engine_.RunFrames(1, kDt);
        }
        const glm::vec3 letGo = first->position();
        Release(letGo, c.framesAfterRelease);
        EXPECT_EQ(PressAt(*board, c.knot->position()), c.knot);
        Release(c.knot->position(), 60);
        EXPECT_EQ(board->currentKnot.get(), nullptr);
        ASSERT_FALSE(first->ListPinPoint.empty());
        EXPECT_LT(glm::distance(first->position(), home), 0.05f) << "the knot is back in its hole";
    }

    // On the knot's rim, all around.
    for (int k = 0; k < 8; ++k) {
        const float angle = static_cast<float>(k) * 0.785f;
        const glm::vec3 rim = home + 0.3f * glm::vec3(std::cos(angle), 0.0f, std::sin(angle));
        EXPECT_EQ(PressAt(*board, rim), first) << "rim point " << k;
        Release(rim, 40);
    }
}

TEST_F(BoardPressPlayTest, AKnotIsPickedWhileAFreedRopeIsPulledOut) {
    // The planner's moves follow the game's random draws: seeded, they are
    // the same whichever tests ran before in this program.
    engine::Random::InitState(8);
    ReturningPlayer(8);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    Vornic::LevelController* board = PlayFromHome();
    ASSERT_NE(board, nullptr);
    // The automatic player's moves until one starts a pull-out.
    autoplay::AutoPlayer hands = HandsOn(board);
    autoplay::BoardPlanner planner(*board);
    bool pulling = false;
    engine::EventToken token = Vornic::AbsRope::OnRopePull.Subscribe([&pulling](Vornic::AbsRope*) { pulling = true; });
    for (int move = 0; move < 6 && !pulling; ++move) {
        std::optional<autoplay::Move> next = planner.Choose();
        ASSERT_TRUE(next.has_value());
        hands.Drag(next->knot->position(), next->target);
        for (int f = 0; f < 120 && !pulling; ++f) engine_.RunFrames(1, kDt);
    }
    Vornic::AbsRope::OnRopePull.Unsubscribe(token);
    ASSERT_TRUE(pulling);
    Vornic::KnotBase* free = nullptr;
    for (const auto& rope : board->listRope)
        if (rope->IsActive())
            for (Vornic::KnotBase* knot : rope->Knots())
                if (!knot->isLocked && !knot->isFreeze && knot->isActive) free = knot;
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(PressAt(*board, free->position()), free);
    Release(free->position(), 30);
}

} // namespace
