#pragma once
// A star that pops up on the interface, grows, and flies along a curve to a
// target button, turning and shrinking on the way; at the end it bursts,
// the phone buzzes, the caller is told and the target gives a bounce.

#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/audio/AudioManager.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/RectTransform.h"
#include "ui/CurveType.h"

namespace Vornic {

class VisualFlyStarBuiding : public engine::Component {
    COMPONENT(Vornic, VisualFlyStarBuiding)
public:
    // The pop before the flight: up to kPopScale, then down to kSettleScale.
    static constexpr float kPopScale = 1.6f;
    static constexpr float kSettleScale = 1.3f;
    static constexpr float kPopSeconds = 0.2f;
    // The target's bounce on arrival.
    static constexpr float kPunch = 0.4f;
    static constexpr float kPunchSeconds = 0.2f;
    static constexpr int kPunchVibrato = 2;

    engine::Ref<engine::RectTransform> startPosition;
    engine::Ref<engine::RectTransform> endPosition;
    engine::Ref<engine::RectTransform> StarObject;
    engine::Ref<engine::RectTransform> controlPoint;
    engine::Ref<engine::RectTransform> controlPoint1;
    engine::Ref<engine::RectTransform> targetFly;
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
    CurveType pathType = CurveType::Quadratic;
    engine::Ref<engine::ParticleSystem> vfx_Scale;
    engine::Ref<engine::ParticleSystem> vfx_Boom;
    engine::Ref<engine::GameObject> obj_Trail;
    engine::Ref<engine::GameObject> obj_Image;
    AudioManager::Clip clip_starTrail;
    AudioManager::Clip clip_starEnd;
    AudioManager::Clip clip_starCompeleted;
    engine::Ref<engine::Camera> cameraUI;

    // Flies the star; the burst plays at effectPosition (world) at the start
    // and callback runs when the star arrives.
    void VisualFly(const glm::vec3& effectPosition, std::function<void()> callback);
    // The seconds of the flight from point i to point i + 1 of a path.
    float SegmentSeconds(const glm::vec3& from, const glm::vec3& to, int i, int pointCount) const;

protected:
    void OnDisable() override;
};

} // namespace Vornic
