/*
 * Samples a quadratic Bezier curve into a list of points.
 */
#include "core/BezierCurve.h"

// The three weights add up to 1: at t = 0.5 they are 0.25, 0.5 and 0.25.
glm::vec3 BezierCurve::CalculateQuadraticBezierPoint(float t, const glm::vec3& p0, const glm::vec3& p1,
                                                     const glm::vec3& p2) {
    const float u = 1.0f - t;
    const float tt = t * t;
    const float uu = u * u;
    glm::vec3 p = uu * p0;
    p += 2.0f * u * t * p1;
    p += tt * p2;
    return p;
}

std::vector<glm::vec3> BezierCurve::GetPath(const glm::vec3& start, const glm::vec3& end, const glm::vec3& control,
                                            int segments) {
    std::vector<glm::vec3> path;
    if (segments < 1) return path;
    path.reserve(static_cast<std::size_t>(segments));
    // Counting from 1 leaves the start point out: 4 segments give t = 0.25, 0.5, 0.75 and 1, the
    // last being the end itself.
    for (int i = 1; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        path.push_back(CalculateQuadraticBezierPoint(t, start, control, end));
    }
    return path;
}
