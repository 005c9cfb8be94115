// Shipped levels on the real game board, ropes lying on its ground: left
// alone they keep their length and the board still takes a legal move; a
// dragged knot pays rope out and, brought back, reels it in again.

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "board/building/PinPoint.h"
#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "engine/render/Camera.h"
#include "engine/core/Find.h"
#include "engine/input/Input.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeSolver.h"
#include "mechanics/boosters/Shuffle.h"
#include "tests/support/autoplay_world.h"
#include "tools/autoplay/AutoPlayer.h"
#include "tools/autoplay/BoardPlanner.h"

namespace {

// Physical lengths of the level's ropes, in rope-list order.
std::vector<float> Lengths(const Vornic::LevelController& controller) {
    std::vector<float> lengths;
    for (const auto& rope : controller.listRope) {
        engine::RopeActor* actor = rope ? rope->PhysicsRope() : nullptr;
        lengths.push_back(actor ? actor->CalculateLength() : 0.0f);
    }
    return lengths;
}

// How far a rope may get longer while it settles onto the board after the
// build: it drops onto the ground and the ropes under it, and arches over
// the knots at its ends as their colliders grow in.
constexpr float kSettleGrowth = 0.5f;
// How far a settled rope may get longer in the following half minute:
// nothing but the jitter of ropes resting on each other.
constexpr float kRestingGrowth = 0.05f;

} // namespace

using AutoplayIdleBoardTest = AutoplayWorld;

TEST_F(AutoplayIdleBoardTest, TheBoardIsSurfacedAndTheFlipBoardSwitchesThatGround) {
    ASSERT_NE(board_.ground, nullptr);
    EXPECT_FLOAT_EQ(board_.ground->transform()->position().y, GameScene::kGroundHeight);
    auto* shuffle = engine::FindObjectOfType<Shuffle>();
    ASSERT_NE(shuffle, nullptr);
    EXPECT_EQ(shuffle->groundCollider.get(), board_.ground);

    ASSERT_TRUE(run_->Start(12));
    engine::RopeSolver* solver = board_.controller->ropeSolver.get();
    ASSERT_NE(solver, nullptr);
    // Every rope lies on the ground or on other ropes, none sinks under it.
    auto expectOnTheBoard = [solver] {
        for (int particle : solver->simplices()) {
            const std::size_t p = static_cast<std::size_t>(particle);
            const glm::vec3 world = solver->transform()->TransformPoint(solver->positions()[p]);
            EXPECT_GT(world.y, GameScene::kGroundHeight + 0.5f * solver->radii()[p]);
        }
    };
    run_->Idle(2.0f);
    expectOnTheBoard();

    // The flip board lifts the ropes off the ground and lays them back on it.
    const std::size_t ropes = board_.controller->listRope.size();
    board_.controller->IsBlockAction = true;
    board_.controller->ShuffleMap();
    run_->Idle(0.25f);
    EXPECT_FALSE(board_.ground->participates());
    run_->Idle(3.0f);
    EXPECT_TRUE(board_.ground->participates());
    EXPECT_FALSE(board_.controller->IsBlockAction);
    EXPECT_EQ(board_.controller->listRope.size(), ropes);
    expectOnTheBoard();
}

TEST_F(AutoplayIdleBoardTest, AnIdleBoardKeepsItsRopeLengthsAndStillTakesALegalMove) {
    for (int level : {5, 18, 33, 50, 58}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(run_->Start(level));
        const std::vector<float> built = Lengths(*board_.controller);
        run_->Idle(30.0f);
        const std::vector<float> settled = Lengths(*board_.controller);
        run_->Idle(30.0f);
        const std::vector<float> rested = Lengths(*board_.controller);
        ASSERT_EQ(rested.size(), built.size());
        for (std::size_t i = 0; i < built.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_LT(settled[i] - built[i], kSettleGrowth);
            EXPECT_LT(rested[i] - settled[i], kRestingGrowth);
            if (built[i] < Vornic::AbsRope::MAX_LENGTH) {
                EXPECT_LT(rested[i], Vornic::AbsRope::MAX_LENGTH);
            }
        }

        // A move the player would make is still accepted.
        autoplay::BoardPlanner planner(*board_.controller);
        const std::optional<autoplay::Move> move = planner.Choose();
        ASSERT_TRUE(move.has_value());
        autoplay::AutoPlayer player(*board_.controller, run_->Hooks());
        player.Drag(move->knot->position(), move->hole->position());
        const auto& holes = move->knot->ListPinPoint;
        EXPECT_TRUE(std::any_of(holes.begin(), holes.end(),
                                [&](const engine::Ref<Vornic::PinPoint>& hole) { return hole.get() == move->hole; }))
            << "the drop was refused";
        run_->Clear();
    }
}

TEST_F(AutoplayIdleBoardTest, ADraggedKnotPaysRopeOutAndBroughtBackReelsItIn) {
    ASSERT_TRUE(run_->Start(12));
    run_->Idle(2.0f);
    // A short rope whose knot is free to move and holds no other rope.
    Vornic::AbsRope* rope = nullptr;
    Vornic::KnotBase* moved = nullptr;
    Vornic::KnotBase* anchor = nullptr;
    for (const auto& ref : board_.controller->listRope) {
        const std::vector<Vornic::KnotBase*> knots = ref->Knots();
        if (knots.size() != 2 || !knots[0] || !knots[1]) continue;
        if (knots[0]->isLocked || knots[0]->isFreeze || knots[0]->Ropes().size() != 1) continue;
        if (glm::distance(knots[0]->position(), knots[1]->position()) > 1.5f) continue;
        rope = ref.get();
        moved = knots[0];
        anchor = knots[1];
        break;
    }
    ASSERT_NE(rope, nullptr);
    engine::RopeActor* actor = rope->PhysicsRope();
    const float restBefore = actor->restLength();
    const glm::vec3 home = moved->position();
    // Out well beyond where it was, towards the middle of the board.
    glm::vec3 inwards = -anchor->position();
    inwards.y = 0.0f;
    inwards = glm::length(inwards) > 0.1f ? glm::normalize(inwards) : glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 far = anchor->position() + inwards * 2.5f;

    engine::Camera* camera = board_.camera;
    auto screen = [camera](const glm::vec3& world) {
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        return glm::vec2(p.x, p.y);
    };
    auto hold = [this](float seconds) { run_->Idle(seconds); };
    engine::Input::InjectPointerDown(screen(home));
    hold(autoplay::AutoPlayer::kFrame);
    ASSERT_EQ(board_.controller->currentKnot.get(), moved);
    for (int i = 1; i <= 30; ++i) {
        engine::Input::InjectPointerMove(screen(home + (far - home) * (static_cast<float>(i) / 30.0f)));
        hold(autoplay::AutoPlayer::kFrame);
    }
    hold(1.5f);
    const float restOut = actor->restLength();
    EXPECT_GT(restOut, restBefore + 0.4f) << "paid out while dragged away";

    for (int i = 1; i <= 30; ++i) {
        engine::Input::InjectPointerMove(screen(far + (home - far) * (static_cast<float>(i) / 30.0f)));
        hold(autoplay::AutoPlayer::kFrame);
    }
    hold(1.0f);
    engine::Input::InjectPointerUp(screen(home));
    hold(2.0f);
    const float restBack = actor->restLength();
    EXPECT_LT(restBack, restOut - 0.4f) << "reeled in once brought back";
    EXPECT_LT(restBack, restBefore + 0.2f);
    EXPECT_LT(actor->CalculateLength(), Vornic::AbsRope::MAX_LENGTH);
}
