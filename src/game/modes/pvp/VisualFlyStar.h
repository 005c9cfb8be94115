#pragma once
// A star of the PvP views that pops up at its start and flies along a curve
// to a target, turning and shrinking on the way; at the end it goes and the
// caller is told.
//
// Main thread only.

#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/RectTransform.h"
#include "ui/CurveType.h"

class VisualFlyStar : public engine::Component {
    COMPONENT(, VisualFlyStar)
public:
    // The pop before the flight: from 0 to 1 in this time.
    static constexpr float kPopSeconds = 0.5f;
    static constexpr const char* kStarSprite = "icon_star";

    engine::Ref<engine::RectTransform> startPosition;
    // The star's template (hidden), copied under this component for each flight.
    engine::Ref<engine::RectTransform> starPrefab;
    engine::Ref<engine::RectTransform> controlPoint;
    engine::Ref<engine::RectTransform> controlPoint1;
    // Interface units per second, shaped by `curve` along the path.
    float velocity = 1000.0f;
    int segmentCount = 50;
    float targetScale = 0.5f;
    glm::vec3 rotation{0.0f};
    glm::vec2 offsetStart{0.0f};
    glm::vec2 offsetEnd{0.0f};
    engine::AnimationCurve curve{{0.0f, 1.0f}, {1.0f, 1.0f}};
    engine::AnimationCurve curveRotation = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve curveScale = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Vornic::CurveType pathType = Vornic::CurveType::Quadratic;
    engine::Ref<engine::Camera> cameraUI;

    // Flies a copy of the star to the target; callback when it has arrived.
    void VisualFly(engine::RectTransform* target, std::function<void()> callback);

protected:
    void Start() override;
    void OnDisable() override;
};
