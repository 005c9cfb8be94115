// A knot dragged past another rope's knot takes its rope through that
// rope's neck: the moved rope is not left hooked on it and is pulled off
// once its ends no longer lie across it (the two boards where players found
// ropes snagging), and the automatic player frees a rope with every move
// there. Knots picked up and put back again and again leave every crossing
// in place.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "board/building/PinPoint.h"
#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "engine/device/Screen.h"
#include "tests/support/app_world.h"

namespace {

class RopeSnagPlayTest : public AppWorld {
protected:
    static constexpr float kNear = 0.05f;

    void SetUp() override {
        AppWorld::SetUp();
        engine::Screen::SetResolution(540, 960, false);
    }

    // The board of the level, played from the home tab.
    Vornic::LevelController* Board(int level) {
        ReturningPlayer(level);
        StartApp();
        EXPECT_TRUE(RunThroughSplash());
        return PlayFromHome();
    }

    static Vornic::KnotBase* KnotAt(Vornic::LevelController& board, glm::vec2 at) {
        for (const auto& rope : board.listRope)
            for (Vornic::KnotBase* knot : rope->Knots()) {
                const glm::vec3 p = knot->position();
                if (glm::length(glm::vec2(p.x, p.z) - at) < kNear) return knot;
            }
        return nullptr;
    }

    static Vornic::PinPoint* HoleAt(Vornic::LevelController& board, glm::vec2 at) {
        for (const auto& hole : board.listPoint) {
            const glm::vec3 p = hole->position();
            if (glm::length(glm::vec2(p.x, p.z) - at) < kNear) return hole.get();
        }
        return nullptr;
    }

    static int ActiveRopes(const Vornic::LevelController& board) {
        int active = 0;
        for (const auto& rope : board.listRope)
            if (rope && rope->IsActive()) ++active;
        return active;
    }
};

struct SnagCase {
    const char* what;
    int level;
    glm::vec2 knot;  // the knot dragged, on the board plane (x, z)
    glm::vec2 hole;  // the free hole it goes to
};

TEST_F(RopeSnagPlayTest, AKnotDraggedPastAnotherRopeFreesItsRope) {
    const SnagCase cases[] = {
        {"level 8: the left blue knot to the hole below the green rope's left end", 8, {-2.95f, 0.52f},
         {-1.93f, -2.30f}},
        {"level 4: the lower green knot over the purple and yellow ends", 4, {-1.85f, -0.77f}, {-1.41f, 1.41f}},
    };
    for (const SnagCase& c : cases) {
        SCOPED_TRACE(c.what);
        Vornic::LevelController* board = Board(c.level);
        ASSERT_NE(board, nullptr);
        Vornic::KnotBase* knot = KnotAt(*board, c.knot);
        Vornic::PinPoint* hole = HoleAt(*board, c.hole);
        ASSERT_NE(knot, nullptr);
        ASSERT_NE(hole, nullptr);
        ASSERT_TRUE(hole->IsEmpty());
        ASSERT_EQ(knot->Ropes().size(), 1u);
        engine::Ref<Vornic::AbsRope> moved(knot->Ropes().front().get());

        autoplay::AutoPlayer hands = HandsOn(board);
        hands.Drag(knot->position(), hole->position());
        hands.Wait(0.2f);
        ASSERT_FALSE(knot->ListPinPoint.empty());
        EXPECT_EQ(knot->ListPinPoint.front().get(), hole) << "the move was taken";
        hands.Wait(2.5f);
        EXPECT_FALSE(moved->IsActive()) << "the moved rope was pulled off";
        Shot(std::string("rope_snag_level_") + std::to_string(c.level));
    }
}

TEST_F(RopeSnagPlayTest, OnTheseBoardsTheAutomaticPlayerWinsWithNoMoveMoreThanTheRopes) {
    for (int level : {4, 8}) {
        SCOPED_TRACE(level);
        Vornic::LevelController* board = Board(level);
        ASSERT_NE(board, nullptr);
        const int ropes = ActiveRopes(*board);
        const autoplay::PlayResult result = HandsOn(board).Play(300.0f);
        EXPECT_EQ(result.outcome, autoplay::Outcome::Won);
        EXPECT_LE(result.moves, ropes) << "every move frees at least one rope";
    }
}

// Picking knots up and putting them back in their own holes changes no
// crossing: every rope still crossing another stays on the board, however
// often its knots are lifted and laid down again.
TEST_F(RopeSnagPlayTest, KnotsPutBackInTheirHolesLeaveEveryCrossingInPlace) {
    for (int level : {4, 8, 7}) {
        SCOPED_TRACE(level);
        Vornic::LevelController* board = Board(level);
        ASSERT_NE(board, nullptr);
        autoplay::AutoPlayer hands = HandsOn(board);
        // The first put-down opens the board's first search for free ropes.
        ASSERT_TRUE(hands.LiftAndPutBack());
        hands.Wait(2.0f);
        const int ropes = ActiveRopes(*board);
        ASSERT_GT(ropes, 1);
        for (int round = 0; round < 3; ++round)
            for (const auto& rope : board->listRope) {
                if (!rope || !rope->IsActive()) continue;
                for (Vornic::KnotBase* knot : rope->Knots()) {
                    if (knot->isLocked || knot->isFreeze) continue;
                    const glm::vec3 at = knot->position();
                    hands.Drag(at, at);
                    hands.Wait(1.6f);
                }
            }
        EXPECT_EQ(ActiveRopes(*board), ropes) << "no crossing came loose";
    }
}

} // namespace
