// The touch input on a limit-move board: a fenced knot is kept inside its
// region while dragged, and drops against the regions are refused.

#include <vector>

#include "board/controllers/AbsLevelGenerate.h"
#include "mechanics/board_mechanics/LimitMovePinManager.h"
#include "tests/game/board/level_handle_select_world.h"

using Vornic::KnotBase;
using Vornic::PinPoint;

namespace {

// Two ropes from anchors at x = -2 to knots at x = 0, on rows z = 0 and
// z = 1; free holes at x = 1 on both rows. With one cell per world unit the
// grid columns run from 0 at x = -2, so the knots sit in column 2 and the
// free holes in column 3. The region (when the level has one) is row 0's
// knot hole and its free neighbour.
class LimitMoveSelectTest : public SelectWorld {
protected:
    void Build(bool withRegion) {
        a = String("A", {-2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
        b = String("B", {-2.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f});
        fenced = AddHole({1.0f, 0.0f, 0.0f});
        open = AddHole({1.0f, 0.0f, 1.0f});
        limits = engine::GameObject::Create("LimitMovePinManager")->AddComponent<LimitMovePinManager>();
        limits->levelController = controller;
        limits->showDebugLog = false;
        Vornic::AbsLevelGenerate::OnGenerateMapDone.Raise();
        if (withRegion) {
            DB_LimitMove data;
            GroupIndexLimitMove* group = data.add_listgroups();
            group->add_listindexs(IndexOf(a.second->ListPinPoint.at(0).get()));
            group->add_listindexs(IndexOf(fenced));
            limits->SetListPinPointsMove(data, controller->listPoint);
        }
        Vornic::AbsLevelGenerate::OnGenerateRopeDone.Raise();
        Seconds(1.2f);  // the ropes settle and the knot colliders grow in
    }

    int IndexOf(const PinPoint* hole) const {
        for (std::size_t i = 0; i < controller->listPoint.size(); ++i)
            if (controller->listPoint[i].get() == hole) return static_cast<int>(i);
        return -1;
    }

    static PinPoint* HoleOf(const KnotBase* knot) { return knot->ListPinPoint.at(0).get(); }

    Strung a;
    Strung b;
    PinPoint* fenced = nullptr;
    PinPoint* open = nullptr;
    LimitMovePinManager* limits = nullptr;
};

TEST_F(LimitMoveSelectTest, FencedKnotIsClampedIntoItsRegionAndSentBackWhenTheFingerLeavesIt) {
    Build(true);
    KnotBase* knot = a.second;
    ASSERT_TRUE(limits->isActive);
    ASSERT_TRUE(knot->isLimit);
    EXPECT_FALSE(b.second->isLimit);
    PinPoint* start = HoleOf(knot);

    // Over the fenced free hole's cell but past the region's inset edge
    // (x = 1.2): the knot stops at the edge.
    PressAt(knot->position());
    MoveTo({1.45f, 0.0f, 0.3f});
    EXPECT_NEAR(knot->position().x, 1.2f, 0.05f);
    EXPECT_NEAR(knot->position().z, 0.3f, 0.05f);

    // Over a cell of no region: the knot goes back to where the drag began.
    MoveTo({1.0f, 0.0f, 1.0f});
    EXPECT_NEAR(glm::distance(XZ(knot->position()), glm::vec2(0.0f)), 0.0f, 0.1f);
    Release();
    Seconds(0.5f);
    EXPECT_EQ(HoleOf(knot), start);
    EXPECT_EQ(open->GetKnot(), nullptr) << "the hole outside the region stays free";

    // Inside its region the knot moves as usual.
    DragAndDrop(knot, {1.0f, 0.0f, 0.0f});
    EXPECT_EQ(HoleOf(knot), fenced);
}

TEST_F(LimitMoveSelectTest, FreeKnotCannotLandOnFencedCellsButCanElsewhere) {
    Build(true);
    KnotBase* knot = b.second;
    PinPoint* start = HoleOf(knot);

    DragAndDrop(knot, {1.0f, 0.0f, 0.0f});
    EXPECT_EQ(HoleOf(knot), start) << "a drop over fenced cells glides back";
    EXPECT_EQ(fenced->GetKnot(), nullptr);
    EXPECT_EQ(controller->moves, 0);
    EXPECT_NEAR(glm::distance(knot->position(), start->position()), 0.0f, 1e-2f);

    DragAndDrop(knot, {1.0f, 0.0f, 1.0f});
    EXPECT_EQ(HoleOf(knot), open);
    EXPECT_EQ(controller->moves, 1);
}

TEST_F(LimitMoveSelectTest, FencedKnotOutsideEveryRegionCannotLandAnywhere) {
    // A knot flagged as fenced but holding no hole of a region has no region
    // to land in: every drop is refused.
    Build(true);
    KnotBase* knot = b.second;
    knot->isLimit = true;
    PinPoint* start = HoleOf(knot);
    DragAndDrop(knot, {1.0f, 0.0f, 1.0f});
    EXPECT_EQ(HoleOf(knot), start);
    EXPECT_EQ(controller->moves, 0);
}

TEST_F(LimitMoveSelectTest, LevelWithoutRegionsPlaysAsBefore) {
    Build(false);
    EXPECT_FALSE(limits->isActive);
    EXPECT_FALSE(a.second->isLimit);
    EXPECT_FALSE(b.second->isLimit);
    EXPECT_EQ(fenced->GridPos, glm::ivec2(3, 0)) << "grid positions are still assigned";
    EXPECT_EQ(open->GridPos, glm::ivec2(3, 1));

    DragAndDrop(a.second, {1.0f, 0.0f, 1.0f});
    EXPECT_EQ(HoleOf(a.second), open);
    DragAndDrop(b.second, {1.0f, 0.0f, 0.0f});
    EXPECT_EQ(HoleOf(b.second), fenced);
    EXPECT_EQ(controller->moves, 2);
}

} // namespace
