#pragma once
// Keeps a rope's rest length close to its real length: a few times a second
// it pays the rope out while it is pulled and reels it in while it is slack,
// through the rope's length cursor, with one rule for the rope being dragged
// and one for every other rope. The rope never reels in below its cursor
// floor, nor pays out past the particle budget of the frame rate
// (FPSController). Along the way it tells the rope's path smoother whether
// to draw every element or to merge the ones in line.

#include "core/ObserverValue.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/rope/RopeCursor.h"
#include "engine/rope/RopePathSmoother.h"

namespace Vornic {

class AbsRope;

class RopeLengthController : public engine::Component {
    COMPONENT(Vornic, RopeLengthController)
public:
    // The rope's drawing: every element, or collinear elements dropped.
    static constexpr int kSmootherAll = engine::RopePathSmoother::kEveryElement;
    static constexpr int kSmootherSimplified = engine::RopePathSmoother::kDropCollinear;
    // Seconds after Initialize before the first adjustment.
    static constexpr float kStartDelay = 0.2f;
    static constexpr float kInitialDelTime = 0.15f;
    // Adjustment intervals (seconds) while a rope is dragged, and otherwise.
    static constexpr float kDragIntervalMin = 0.05f, kDragIntervalMax = 0.1f;
    static constexpr float kIdleIntervalMin = 0.2f, kIdleIntervalMax = 0.3f;

    engine::Ref<AbsRope> rope;
    // The rope's path smoother on the same object (its drawing state is
    // kSmootherAll or kSmootherSimplified); none when the rope has none.
    engine::Ref<engine::RopePathSmoother> smoother;
    engine::Ref<engine::RopeCursor> ropeCursor;
    float length = 0.0f;
    float time = 0.0f;
    float timeUpdate = 0.0f;
    float delTime = 2.0f;
    float restLength = 0.0f;
    bool isHasRopeSelect = false;
    int MinParticle = 0;
    bool hasRegisterEvent = false;

    void Initialize(AbsRope* target);
    void Dispose();
    void RegisterListener();
    void RemoveListener();
    void HandleLength();
    void getNoti(const master::ObserverValue& value);

protected:
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class DragRule { S1, S2, D1 };
    enum class IdleRule { I1, I2, D2 };
    // The shared start of every rule; false when the rule stops there.
    bool BeginRule(bool dragged, bool floorAtCursor, float& L, float& R, float& e);
    void Drag(DragRule rule);
    void Idle(IdleRule rule);
    void Apply(float newLength);
    void SetSmoother(int drawingState);

    engine::EventToken sub_ = engine::kNoEventToken;
};

} // namespace Vornic
