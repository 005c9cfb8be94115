// Grid boxes, quadrangles and quadratic paths.

#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/BezierCurve.h"
#include "core/Quadrangle.h"
#include "core/QuadrangleBounds.h"
#include "core/RectRegion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/Sandbox.h"

namespace {

// A box from (0, 0) to (3, 2) holds the cells with x 0 to 2 and y 0 to 1. Points on the max side,
// such as (3, 0) and (0, 2), are already outside, so neighbouring boxes share no cell.
TEST(GeometryRectRegion, CoversMinInclusiveMaxExclusive) {
    const RectRegion box{{0, 0}, {3, 2}};
    struct Case {
        glm::ivec2 p;
        bool inside;
    };
    const Case cases[] = {{{0, 0}, true},  {{2, 1}, true},  {{3, 0}, false},
                          {{0, 2}, false}, {{-1, 0}, false}, {{0, -1}, false}};
    for (const Case& c : cases) EXPECT_EQ(box.Contains(c.p), c.inside) << c.p.x << "," << c.p.y;

    // With min equal to max the exclusive side wins, and the box does not even contain its own min
    // corner.
    const RectRegion empty{{1, 1}, {1, 1}};
    EXPECT_FALSE(empty.Contains({1, 1}));
    EXPECT_FALSE(empty.Contains({0, 0}));
}

// Each corner lies one unit from the centre along an axis, with up meaning larger y: the centre
// (2, -1) puts up at (2, 0).
TEST(GeometryQuadrangle, CentreConstructorMakesTheUnitDiamond) {
    const Quadrangle q(glm::vec2(2.0f, -1.0f));
    EXPECT_EQ(q.up, glm::vec2(2.0f, 0.0f));
    EXPECT_EQ(q.down, glm::vec2(2.0f, -2.0f));
    EXPECT_EQ(q.left, glm::vec2(1.0f, -1.0f));
    EXPECT_EQ(q.right, glm::vec2(3.0f, -1.0f));
}

// A point is inside this diamond while |x| + |y| is below 1: (-0.3, -0.6) gives 0.9 and is in,
// (0.5, 0.5) gives exactly 1 and is out. The outline itself does not count as inside.
TEST(GeometryQuadrangle, PointInsideTheDiamond) {
    const Quadrangle diamond(glm::vec2(0.0f, 0.0f));
    struct Case {
        glm::vec2 p;
        bool inside;
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, true},   {{0.2f, 0.3f}, true},  {{0.99f, 0.0f}, true}, {{-0.3f, -0.6f}, true},
        {{2.0f, 0.0f}, false},  {{0.0f, -5.0f}, false}, // outside
        {{0.5f, 0.5f}, false},                           // on an edge
        {{1.0f, 0.0f}, false},  {{0.0f, 1.0f}, false},  // corners
    };
    for (const Case& c : cases) EXPECT_EQ(diamond.IsContains(c.p), c.inside) << c.p.x << "," << c.p.y;
}

// The corners are given as up, down, left, right. On the upper right side the edge is x/2 + y/4 =
// 1: (1.5, 0.2) gives 0.8 and is inside, (1.5, 2) gives 1.25 and is outside although it is within
// the box around the corners.
TEST(GeometryQuadrangle, PointInsideAnIrregularShape) {
    const Quadrangle kite({0.0f, 4.0f}, {0.0f, -1.0f}, {-1.0f, 0.0f}, {2.0f, 0.0f});
    EXPECT_TRUE(kite.IsContains({0.0f, 3.0f}));
    EXPECT_TRUE(kite.IsContains({1.5f, 0.2f}));
    EXPECT_FALSE(kite.IsContains({1.5f, 2.0f}));
    EXPECT_FALSE(kite.IsContains({-0.9f, -0.9f}));
}

// The second pair lies on one line with a gap between, so the directions are parallel and there is
// no single crossing point. The third pair's lines meet at (1.5, 1.5), beyond the first segment's
// end at (1, 1).
TEST(GeometryQuadrangle, SegmentCrossing) {
    EXPECT_TRUE(Quadrangle::LineSegmentsIntersect({0, 0}, {2, 2}, {0, 2}, {2, 0}));
    EXPECT_FALSE(Quadrangle::LineSegmentsIntersect({0, 0}, {1, 0}, {2, 0}, {3, 0}));
    EXPECT_FALSE(Quadrangle::LineSegmentsIntersect({0, 0}, {1, 1}, {0, 3}, {3, 0})); // would meet past the end
    EXPECT_TRUE(Quadrangle::LineSegmentsIntersect({-1, 0}, {1, 0}, {0, -1}, {0, 1}));
}

// The check is about crossing the outline, not about overlapping the area, so a segment wholly
// inside gives false. Code that wants any contact has to ask IsContains for an end point as well.
TEST(GeometryQuadrangle, LineAgainstTheShape) {
    const Quadrangle diamond(glm::vec2(0.0f, 0.0f));
    // This segment leaves through the corner (0, 1), where the two top edges meet, so touching an
    // edge at its end is enough here.
    EXPECT_TRUE(diamond.CheckLineIntersectWithShape({0, 0}, {0, 5}));   // leaves through the top edges
    EXPECT_TRUE(diamond.CheckLineIntersectWithShape({-3, -0.5f}, {3, -0.5f}));
    EXPECT_FALSE(diamond.CheckLineIntersectWithShape({-0.2f, 0}, {0.2f, 0})); // wholly inside
    EXPECT_FALSE(diamond.CheckLineIntersectWithShape({2, 2}, {3, 3}));        // wholly outside
}

TEST(GeometryQuadrangleBounds, ResetMakesTheDiamondAroundTheObject) {
    // These are plain tests without the sandbox fixture, so the sandbox is made by hand, before
    // the first object is created.
    Sandbox sandbox;
    auto* go = engine::GameObject::Create("area");
    go->transform()->set_position({3.0f, 4.0f, 9.0f});
    auto* bounds = go->AddComponent<QuadrangleBounds>();
    // Reset reads the position at the time of the call, so the object is moved first. The z of 9
    // has no place in the flat shape and is dropped.
    bounds->Reset();
    EXPECT_EQ(bounds->quadrangle.up, glm::vec2(3.0f, 5.0f));
    EXPECT_EQ(bounds->quadrangle.right, glm::vec2(4.0f, 4.0f));
    EXPECT_TRUE(bounds->quadrangle.IsContains({3.1f, 4.2f}));
}

// The path leaves out the start: four segments give four points at t = 0.25, 0.5, 0.75 and 1.
// GetPath takes the control point last, while CalculateQuadraticBezierPoint takes it in the
// middle; mixing them up compiles, since all are vec3.
TEST(GeometryBezierCurve, PathPointsAtEvenSteps) {
    const glm::vec3 start(0, 0, 0), end(4, 0, 2), control(2, 4, 0);
    const auto path = BezierCurve::GetPath(start, end, control, 4);
    ASSERT_EQ(path.size(), 4u);
    const float ts[] = {0.25f, 0.5f, 0.75f, 1.0f};
    for (std::size_t i = 0; i < 4; ++i) {
        const float t = ts[i], u = 1.0f - t;
        const glm::vec3 expected = u * u * start + 2.0f * u * t * control + t * t * end;
        EXPECT_FLOAT_EQ(path[i].x, expected.x);
        EXPECT_FLOAT_EQ(path[i].y, expected.y);
        EXPECT_FLOAT_EQ(path[i].z, expected.z);
    }
    EXPECT_EQ(path.back(), end); // exactly
    // At t = 0.5 the weights are 0.25, 0.5 and 0.25: half the control (2, 4, 0) plus a quarter of
    // the end (4, 0, 2) makes (2, 2, 0.5).
    EXPECT_EQ(path[1], glm::vec3(2.0f, 2.0f, 0.5f));
}

// Zero and negative counts give an empty path, so a caller must not read its last point unchecked.
// One segment gives just the end.
TEST(GeometryBezierCurve, NoSegmentsGiveNoPath) {
    EXPECT_TRUE(BezierCurve::GetPath({0, 0, 0}, {1, 1, 1}, {0, 1, 0}, 0).empty());
    EXPECT_TRUE(BezierCurve::GetPath({0, 0, 0}, {1, 1, 1}, {0, 1, 0}, -3).empty());
    const auto one = BezierCurve::GetPath({0, 0, 0}, {1, 1, 1}, {0, 1, 0}, 1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], glm::vec3(1, 1, 1));
}

// At t = 0 and t = 1 the other weights are zero, so the end points come back exactly and p1 has no
// part in them.
TEST(GeometryBezierCurve, EndsOfTheCurve) {
    const glm::vec3 p0(1, 2, 3), p1(-5, 7, 0), p2(9, -1, 4);
    EXPECT_EQ(BezierCurve::CalculateQuadraticBezierPoint(0.0f, p0, p1, p2), p0);
    EXPECT_EQ(BezierCurve::CalculateQuadraticBezierPoint(1.0f, p0, p1, p2), p2);
}

} // namespace
