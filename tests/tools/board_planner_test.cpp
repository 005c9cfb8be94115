#include <gtest/gtest.h>

#include "tests/support/rope_world.h"
#include "tools/autoplay/BoardPlanner.h"

using autoplay::BoardPlanner;
using autoplay::Polyline;

TEST(BoardPlannerGeometry, SegmentCrossingCases) {
    struct Case {
        const char* what;
        glm::vec2 a, b, c, d;
        bool cross;
    };
    const Case cases[] = {
        {"an X", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true},
        {"parallel", {0, 0}, {2, 0}, {0, 1}, {2, 1}, false},
        {"apart on one line", {0, 0}, {1, 0}, {2, 0}, {3, 0}, false},
        {"meeting at a shared end", {0, 0}, {1, 1}, {1, 1}, {2, 0}, false},
        {"an end touching the middle", {0, 0}, {2, 0}, {1, 0}, {1, 2}, true},
        {"overlapping on one line", {0, 0}, {2, 0}, {1, 0}, {3, 0}, true},
        {"short of each other", {0, 0}, {1, 1}, {3, 0}, {2, 1}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(autoplay::SegmentsCross(c.a, c.b, c.c, c.d), c.cross) << c.what;
        EXPECT_EQ(autoplay::SegmentsCross(c.c, c.d, c.a, c.b), c.cross) << c.what << " (swapped)";
    }
    const Polyline bent{{0, 0}, {1, 1}, {2, 0}};
    EXPECT_TRUE(autoplay::PolylinesCross(bent, Polyline{{1.5f, -1}, {1.5f, 2}}));
    EXPECT_FALSE(autoplay::PolylinesCross(bent, Polyline{{0, 2}, {2, 2}}));
}

namespace {

class BoardPlannerTest : public RopeWorld {
protected:
    // A rope whose knots sit on their holes, as the board builder leaves them.
    Strung Rope(const std::string& name, glm::vec3 a, glm::vec3 b, int index) {
        Strung s = String(name, a, b, index);
        controller->listRope.emplace_back(s.rope);
        Seat(s.first, a);
        Seat(s.second, b);
        return s;
    }
    void Seat(Vornic::KnotBase* knot, glm::vec3 at) {
        std::vector<Vornic::PinPoint*> holes{controller->GetPoint(at)};
        knot->SetPoints(&holes, true);
    }
};

} // namespace

TEST_F(BoardPlannerTest, UncrossesTwoCrossingRopes) {
    // Two ropes lying in an X, and spare holes around them.
    Strung a = Rope("ropeA", {-1, 0, -1}, {1, 0, 1}, 1);
    Strung b = Rope("ropeB", {-1, 0, 1}, {1, 0, -1}, 2);
    AddHole({-1, 0, 0});
    AddHole({1, 0, 0});
    AddHole({0, 0, 2});
    Run(0.2f);

    BoardPlanner planner(*controller);
    ASSERT_EQ(planner.ReadRopes().size(), 2u);
    EXPECT_EQ(BoardPlanner::Score(planner.ReadRopes()).first, 1);
    EXPECT_EQ(planner.FreeHoles().size(), 3u);

    auto move = planner.Choose();
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(move->freeAfter, 2);
    EXPECT_EQ(move->crossingsAfter, 0);
    // Moving a knot of either rope to the hole on its own side does it.
    EXPECT_TRUE(move->hole->position().z == 0.0f);
    (void)a;
    (void)b;
}

TEST_F(BoardPlannerTest, NeverChoosesAHoleThatIsTakenLockedOrOutOfReach) {
    Strung a = Rope("ropeA", {0, 0, 0}, {1, 0, 0}, 1);
    Vornic::PinPoint* far = AddHole({5, 0, 0});  // beyond the rope's reach from either end
    Vornic::PinPoint* locked = AddHole({0, 0, 1});
    locked->isLocked = true;
    Run(0.2f);

    BoardPlanner planner(*controller);
    const auto holes = planner.FreeHoles();
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_EQ(holes.front(), far);
    EXPECT_FALSE(planner.Choose().has_value());

    // A hole in reach becomes the move, unless the player wants to avoid it.
    Vornic::PinPoint* near = AddHole({1, 0, 1});
    auto move = planner.Choose();
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(move->hole, near);
    EXPECT_FALSE(planner.Choose({{a.first, near}, {a.second, near}}).has_value());

    // A locked knot stays where it is.
    a.first->isLocked = true;
    move = planner.Choose();
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(move->knot, a.second);
}
