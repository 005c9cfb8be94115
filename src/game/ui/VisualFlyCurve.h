#pragma once
// Curved flight paths for the star and point fly effects: Bezier curves
// sampled into points, and one reward flown along such a path to a target,
// its speed shaped by a curve.

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/DataResource.h"
#include "core/Singleton.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "ui/CurveType.h"

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

namespace Vornic {

class VisualFlyCurve : public master::Singleton<VisualFlyCurve> {
    COMPONENT(Vornic, VisualFlyCurve)
public:
    CurveType pathType = CurveType::Quadratic;
    // The reward entry template (its root carries a ResUI).
    engine::Prefab resPrefab;
    engine::Ref<engine::Transform> holder;
    engine::Ref<engine::RectTransform> targetPosition;
    // Speed factor along the path (0 at the start, 1 at the end).
    engine::AnimationCurve curve{{0.0f, 1.0f}, {1.0f, 1.0f}};
    // UI units per second.
    float velocity = 1000.0f;
    int segmentCount = 50;
    glm::vec2 offsetStart{0.0f, 0.0f};
    glm::vec2 offsetEnd{0.0f, 0.0f};
    engine::Ref<engine::RectTransform> controlPoint;
    engine::Ref<engine::RectTransform> controlPoint1;

    // segmentCount + 1 points of the curve at t = i / segmentCount, z = 0. A
    // count below 1 is taken as 1.
    static std::vector<glm::vec3> DrawCurveQuadraticBezier(glm::vec2 start, glm::vec2 end, int segmentCount,
                                                           glm::vec2 control);
    static std::vector<glm::vec3> DrawCurveCubicBezier(glm::vec2 start, glm::vec2 end, int segmentCount,
                                                       glm::vec2 control, glm::vec2 control1);
    static glm::vec3 CalculateQuadraticBezierPoint(float t, glm::vec2 p0, glm::vec2 p1, glm::vec2 p2);
    static glm::vec3 CalculateCubicBezierPoint(float t, glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3);

    // Flies one reward from start to targetPosition along the path.
    void Visual(const DataResource& data, engine::RectTransform* start);

protected:
    void OnDisable() override;
};

} // namespace Vornic
