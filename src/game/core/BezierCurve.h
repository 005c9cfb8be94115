#pragma once
// A quadratic Bezier path: flying reward items and the bomb knot's flight
// follow it from `start` to `end`, bent towards `control`.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class BezierCurve : public engine::Component {
    COMPONENT(, BezierCurve)
public:
    glm::vec3 start{0.0f};
    glm::vec3 end{0.0f};
    glm::vec3 control{0.0f};
    int segments = 20;

    // (1 - t)^2 p0 + 2 (1 - t) t p1 + t^2 p2.
    static glm::vec3 CalculateQuadraticBezierPoint(float t, const glm::vec3& p0, const glm::vec3& p1,
                                                   const glm::vec3& p2);
    // The points at t = i / segments for i = 1 .. segments: the start point is
    // left out and the last point is `end`. Empty when segments < 1.
    static std::vector<glm::vec3> GetPath(const glm::vec3& start, const glm::vec3& end, const glm::vec3& control,
                                          int segments);
};
