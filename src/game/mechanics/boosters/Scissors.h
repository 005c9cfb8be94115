#pragma once
// The scissors of the scissors booster: sent to a point on a rope, they fly
// there along a curved path on the physics steps, open half-way, snap shut at
// the end and report arrival once. A cleared level stops a flight without a
// report.

#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

namespace engine {
class Animator;
class Transform;
class ParticleSystem;
} // namespace engine

class BezierCurve;

namespace Vornic {

class Scissors : public engine::Component {
    COMPONENT(Vornic, Scissors)
public:
    // Flight progress is held in [0, kMaxProgress]; the model opens past
    // kOpenAt and cuts past kCutAt.
    static constexpr float kMaxProgress = 0.99f;
    static constexpr float kOpenAt = 0.55f;
    static constexpr float kCutAt = 0.98f;
    // The scissors start at this scale and shrink towards kFlightEndScale
    // over kShrinkShare of the flight.
    static constexpr float kFlightStartScale = 20.0f;
    static constexpr float kFlightEndScale = 10.0f;
    static constexpr float kShrinkShare = 0.8f;
    // After the cut the model shrinks to kModelCutScale in kModelCutSeconds.
    static constexpr float kModelCutScale = 0.2f;
    static constexpr float kModelCutSeconds = 0.5f;
    static constexpr const char* kOpen = "Open";
    static constexpr const char* kCut = "Cut";

    engine::Ref<BezierCurve> rightPath;
    engine::Ref<BezierCurve> leftPath;
    glm::vec3 destination{0.0f};
    std::string audioClip;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ParticleSystem> cutVFX;

    // Flies to the destination in `time` seconds and cuts there; onDone once
    // at the end.
    void Follow(const glm::vec3& target, float time, std::function<void()> onDone);
    void ScaleSmallScissors() {}
    // Ends a flight without its report (the level was cleared).
    void Stop();

    bool isFlying() const { return flying_; }
    float timeMove() const { return timeMove_; }
    bool isOpen() const { return isOpen_; }
    bool isCut() const { return isCut_; }
    // The scene's scissors: the two paths in from the board's sides, the
    // model with its two animations, the cut effect and sound.
    static Scissors* Build(engine::Transform* parent);

    // The path the last flight took (rightPath for x <= 0).
    const BezierCurve* lastPath() const { return lastPath_.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    void ShowModel(bool shown);
    void Cut();

    bool flying_ = false;
    float time_ = 1.0f;
    float timeMove_ = 0.0f;
    bool isOpen_ = false;
    bool isCut_ = false;
    // The followed copy of the chosen path.
    glm::vec3 pathStart_{0.0f};
    glm::vec3 pathControl_{0.0f};
    glm::vec3 pathEnd_{0.0f};
    engine::Ref<BezierCurve> lastPath_;
    std::function<void()> onDone_;
    engine::EventToken clearedToken_ = engine::kNoEventToken;
};

} // namespace Vornic
