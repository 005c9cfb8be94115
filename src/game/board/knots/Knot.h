#pragma once
// The ordinary knot: it sits in one hole. While dragged it follows the
// finger with a critically damped smoothing and a short settling window
// after pick-up, and a soft clamp keeps every rope that ends on it within
// reach; on release it glides onto its new hole.

#include <functional>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "board/knots/KnotBase.h"
#include "engine/tween/Tweener.h"

class IceKnot;
class BombKnot;

namespace Vornic {

class Knot : public KnotBase {
    COMPONENT(Vornic, Knot)
public:
    // Model scale while the knot is picked up.
    static constexpr float kSelectScale = 1.2f;
    // Share of the newest finger velocity mixed into the tracked velocity each frame.
    static constexpr float kVelocityBlend = 0.45f;
    // Inside the settling window the smoothing is this much slower and the
    // soft clamp margin this much wider.
    static constexpr float kEngageSmoothFactor = 1.35f;
    static constexpr float kEngageMarginFactor = 1.6f;
    // Smallest frame time and smoothing time the follow works with (seconds).
    static constexpr float kMinDt = 0.0001f;
    // A clamp correction below this squared distance leaves the knot still.
    static constexpr float kMinMoveSq = 1e-10f;

    // Follow tuning (set by a preset).
    float predictiveLead = 0.0f;
    float followSmoothTime = 0.0f;
    float followMaxSpeed = 0.0f;
    float followDeadzone = 0.0f;
    float clampSoftMargin = 0.0f;
    float clampBlendPower = 0.0f;
    float multiConstraintWeightPow = 0.0f;
    float clampNudge = 0.0f;
    // The settling window after pick-up.
    float engageSlowdownDuration = 0.12f;
    float engageMaxHorizontalSpeed = 12.0f;

    void SetSmooth();
    void SetHybrid();
    void SetPuzzle();
    void SetFlash();

    glm::vec3 position() const override;
    void Initialize(AbsRope* rope, AbsLevelController* controller) override;
    void SetStatus(bool isLock) override;
    void Unlock() override;
    void SetFreeze(const MechanicPin* mechanicPin) override;
    void RemoveFreeze() override;
    void SetBomb(const MechanicPin* mechanicPin) override;
    void OnSelect() override;
    void OnScaleSelect(bool isScale) override;
    void Reposition(std::function<void()> complete) override;
    void SetModel(engine::GameObject* objModel, engine::Collider* collider) override;
    bool Follow(const glm::vec3& target) override;
    std::vector<engine::Transform*> GetAttachments() override;
    engine::Transform* GetAttachment(const glm::vec3& position) override;

    // The soft reach clamp: the position and whether a rope is at its maximum length.
    std::pair<glm::vec3, bool> SoftClampPosition(const glm::vec3& desired);

    float fixedY() const { return _fixedY; }
    bool hasTargetHistory() const { return _hasTargetHistory; }

protected:
    void ClearFollowHistory() override { _hasTargetHistory = false; }

private:
    // The projection of `want` onto the sphere of `limit` around `anchor`, blended by overshoot, and its weight.
    std::pair<glm::vec3, float> SoftProject(const glm::vec3& anchor, float limit, const glm::vec3& want) const;
    bool InSettlingWindow() const;
    // Shows the skin (or the lock model when locked) under the model holder.
    void CreateModel(bool locked);

    glm::vec3 _followVelocity{0.0f};
    glm::vec3 _physVelocity{0.0f};
    glm::vec3 _lastTarget{0.0f};
    bool _hasTargetHistory = false;
    float _leadUnlockAt = 0.0f;
    float _engageEndTime = 0.0f;
    float _fixedY = 0.5f;
    engine::Tweener repositionTween;
};

// One axis of the smoothing step: a critically damped spring towards
// `target` with a speed limit; `velocity` is kept between frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt);

} // namespace Vornic
