/*
 * Tests a point against four edges by casting axis rays, each reduced to segment crossings and
 * those to orientation signs. In a convex shape, hits on opposite sides put the point between
 * them.
 */
#include "core/Quadrangle.h"

#include <limits>

namespace {

// Length of the test rays: the largest finite float, so a ray leaves any shape.
constexpr float kRayLength = std::numeric_limits<float>::max();

// Whether P, Q, R turn counter-clockwise; collinear points do not.
bool Ccw(const glm::vec2& p, const glm::vec2& q, const glm::vec2& r) {
    // Both slopes are cross-multiplied, so vertical lines need no division. For (0, 0), (1, 0),
    // (0, 1) this compares 1 with 0: counter-clockwise.
    const float lhs = (r.y - p.y) * (q.x - p.x);
    const float rhs = (q.y - p.y) * (r.x - p.x);
    return lhs > rhs;
}

} // namespace

Quadrangle::Quadrangle(const glm::vec2& center)
    : up(center + glm::vec2(0.0f, 1.0f)),
      down(center + glm::vec2(0.0f, -1.0f)),
      left(center + glm::vec2(-1.0f, 0.0f)),
      right(center + glm::vec2(1.0f, 0.0f)) {}

Quadrangle::Quadrangle(const glm::vec2& upCorner, const glm::vec2& downCorner, const glm::vec2& leftCorner,
                       const glm::vec2& rightCorner)
    : up(upCorner), down(downCorner), left(leftCorner), right(rightCorner) {}

bool Quadrangle::IsContains(const glm::vec2& position) const {
    static const glm::vec2 kDirections[] = {{0.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, -1.0f}, {-1.0f, 0.0f}};
    // The ray length has to be finite: a direction's zero component times infinity would be NaN.
    for (const glm::vec2& direction : kDirections)
        if (!CheckLineIntersectWithShape(position, position + direction * kRayLength)) return false;
    return true;
}

bool Quadrangle::CheckLineIntersectWithShape(const glm::vec2& pointOne, const glm::vec2& pointTwo) const {
    return LineSegmentsIntersect(pointOne, pointTwo, right, up) || LineSegmentsIntersect(pointOne, pointTwo, up, left) ||
           LineSegmentsIntersect(pointOne, pointTwo, left, down) ||
           LineSegmentsIntersect(pointOne, pointTwo, down, right);
}

bool Quadrangle::LineSegmentsIntersect(const glm::vec2& lineOneA, const glm::vec2& lineOneB, const glm::vec2& lineTwoA,
                                       const glm::vec2& lineTwoB) {
    // Each segment's ends must lie on different sides of the other. Collinear counts as not
    // counter-clockwise, so the ray up from (0, 0) through corner (0, 1) of the unit diamond
    // misses right->up but crosses up->left.
    return Ccw(lineOneA, lineTwoA, lineTwoB) != Ccw(lineOneB, lineTwoA, lineTwoB) &&
           Ccw(lineOneA, lineOneB, lineTwoA) != Ccw(lineOneA, lineOneB, lineTwoB);
}
