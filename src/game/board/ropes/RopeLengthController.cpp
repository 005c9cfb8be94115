/*
 * Adjusts one rope's rest length in small timed steps. Initialize takes the starting measurements,
 * and select_rope messages then set the pace and tell whether some rope is held. LateUpdate leads
 * to HandleLength, which picks a drag or idle rule by game mode; BeginRule measures the rope and
 * may refuse the step, and Apply carries out the new length. The fields length (last length asked
 * for) and restLength (read back from the rope) carry over from one step to the next.
 */
#include "board/ropes/RopeLengthController.h"

#include <cmath>

#include "board/controllers/AbsLevelController.h"
#include "board/controllers/FPSController.h"
#include "board/ropes/AbsRope.h"
#include "core/Observer.h"
#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeSolver.h"
#include "flow/GameManager.h"

namespace Vornic {

void RopeLengthController::Initialize(AbsRope* target) {
    rope = target;
    smoother = GetComponent<engine::RopePathSmoother>();
    RegisterListener();
    engine::RopeActor* actor = target ? target->PhysicsRope() : nullptr;
    length = actor ? actor->CalculateLength() : 0.0f;
    restLength = actor ? actor->restLength() : 0.0f;
    ropeCursor = target ? target->RopeCursor() : nullptr;
    time = timeUpdate = engine::Time::time();
    isHasRopeSelect = false;
    delTime = kInitialDelTime;
    // The smallest particle count for the drag rules and the idle rules other than I1: with the
    // cursor at element 3 this is 5, so a rope of 5 active particles is not reeled in further.
    MinParticle = ropeCursor ? ropeCursor->cursorElementIndex() + 2 : 2;
}

void RopeLengthController::Dispose() {
    // With rope cleared, LateUpdate does nothing and a later OnEnable does not subscribe again.
    rope.reset();
    RemoveListener();
}

void RopeLengthController::RegisterListener() {
    if (hasRegisterEvent) return;
    hasRegisterEvent = true;
    sub_ = master::Observer::GetObservable(master::ObserverName::select_rope, -1)
               .Subscribe([this](const master::ObserverValue& value) { getNoti(value); });
}

void RopeLengthController::RemoveListener() {
    if (!hasRegisterEvent) return;
    hasRegisterEvent = false;
    master::Observer::GetObservable(master::ObserverName::select_rope, -1).Unsubscribe(sub_);
    sub_ = engine::kNoEventToken;
}

// The message concerns any rope, so idle ropes also take the short drag interval while another is
// held. The interval is drawn once per message, not per step.
void RopeLengthController::getNoti(const master::ObserverValue& value) {
    if (value.AsInt(-1) == 1) {
        delTime = engine::Random::Range(kDragIntervalMin, kDragIntervalMax);
        isHasRopeSelect = true;
    } else {
        delTime = engine::Random::Range(kIdleIntervalMin, kIdleIntervalMax);
        isHasRopeSelect = false;
    }
}

void RopeLengthController::OnEnable() {
    // A controller switched on again (after the ice or a flip-board) hears
    // knot pick-ups again.
    if (rope) RegisterListener();
}

void RopeLengthController::OnDisable() { RemoveListener(); }

void RopeLengthController::LateUpdate() {
    if (!rope) return;
    if (engine::Time::time() - time < kStartDelay) return;
    HandleLength();
}

void RopeLengthController::HandleLength() {
    AbsRope* target = rope.get();
    if (!target) return;
    if (!target->IsActive()) {
        SetSmoother(kSmootherSimplified);
        return;
    }
    engine::RopeActor* actor = target->PhysicsRope();
    if (!actor || !actor->isLoaded() || !actor->solver()->simulate()) return;
    AbsLevelController* level = target->levelController.get();
    if (level && level->IsBlockAction) return;

    const bool daily = GameManager::CurrentMode == EGameMode::DailyChallenge;
    const bool variant = GameManager::CurrentHandleRopeLength != 0;
    // The first flag says some rope is held, the second that it is this one.
    if (isHasRopeSelect && target->IsSelected()) {
        SetSmoother(kSmootherAll);
        if (daily) {
            Drag(DragRule::D1);
            return;
        }
        Drag(variant ? DragRule::S2 : DragRule::S1);
    } else {
        if (daily) {
            Idle(IdleRule::D2);
            return;
        }
        Idle(variant ? IdleRule::I2 : IdleRule::I1);
    }
    // Runs after the rule so that it overrides a simplified drawing the rule may have set; the
    // daily rules return before it.
    if (GameManager::IsModeMiniGame) SetSmoother(kSmootherAll);
}

bool RopeLengthController::BeginRule(bool dragged, bool floorAtCursor, float& L, float& R, float& e) {
    const float now = engine::Time::time();
    if (now < timeUpdate + delTime) return false;
    // Stamped before the checks below, so a refused step also waits a full interval before the
    // next try.
    timeUpdate = now;
    engine::RopeActor* actor = rope->PhysicsRope();
    L = actor->CalculateLength();
    R = actor->restLength();
    // A dragged rope is compared with the length last asked for, an idle one with its measured
    // rest length.
    e = std::abs((dragged ? length : restLength) - L);
    const int active = actor->activeParticleCount();
    // A rope may not grow past the particles the frame rate allows it: a
    // slow machine keeps its ropes coarse.
    if (L >= length && FPSController::Instance()->PredictMaxParticle(active)) {
        if (!dragged) SetSmoother(kSmootherSimplified);
        return false;
    }
    if (L < length) {
        // Both tests hold the particle count at two above the cursor element, but I1 reads the
        // cursor as it is now and the others use the value from Initialize.
        const bool atFloor = floorAtCursor ? (ropeCursor && ropeCursor->cursorElementIndex() >= active - 2)
                                           : MinParticle >= active;
        if (atFloor) return false;
    }
    return true;
}

void RopeLengthController::Drag(DragRule rule) {
    float L = 0.0f, R = 0.0f, e = 0.0f;
    if (!BeginRule(true, false, L, R, e)) return;
    if (rule == DragRule::S1) rope->Length(L);
    if (L < R) {
        if (e < 0.2f) return;
        // With both lengths at 3 and L at 2.5, S1 aims for 2.95 and asks for 2.975, S2 aims for
        // 2.55 and asks for 2.775, and D1 asks for 2.865.
        const float goal = rule == DragRule::S1 ? R - 0.05f : L + 0.05f;
        const float blend = rule == DragRule::D1 ? 0.3f : 0.5f;
        Apply(restLength + (goal - restLength) * blend);
    } else {
        if (e < (rule == DragRule::S1 ? 0.08f : 0.1f)) return;
        const float grow = rule == DragRule::S1 ? 0.6f : rule == DragRule::S2 ? 0.05f : 0.3f;
        // From length 3 with L at 3.5, S1 asks for 3.3, D1 for 3.15 and S2 for 3.025. When L is
        // not above length, the step closes 0.9 of the gap.
        const float k = L > length ? grow : 0.9f;
        Apply(length + (L - length) * k);
    }
}

void RopeLengthController::Idle(IdleRule rule) {
    float L = 0.0f, R = 0.0f, e = 0.0f;
    if (!BeginRule(false, rule == IdleRule::I1, L, R, e)) return;
    rope->LastLength(L);
    if (rule == IdleRule::I1) rope->Length(L);
    const bool i1 = rule == IdleRule::I1;
    float t = 0.0f;
    // The slack tolerated before reeling in grows with the rest length.
    if (R < 2.0f) t = i1 ? 0.18f : 0.2f;
    else if (R < 3.0f) t = i1 ? 0.2f : 0.22f;
    else if (R < 4.0f) t = i1 ? 0.22f : 0.25f;
    else t = i1 ? 0.25f : 0.28f;
    float goal = 0.0f;
    if (L < R) {
        if (e > t) {
            SetSmoother(kSmootherAll);
            goal = restLength - 0.6f * e;
        } else {
            SetSmoother(kSmootherSimplified);
            // A nearly taut rope is let out a little, so under I1 it settles with slack between
            // 0.13 and t.
            if (e < (i1 ? 0.13f : 0.15f)) goal = restLength + (i1 ? 0.05f : 0.08f);
            else return;
        }
    } else {
        SetSmoother(kSmootherSimplified);
        if (e <= 0.1f) return;
        goal = restLength + 0.5f * e;
    }
    // Takes 0.8 of the way to the goal: at rest length 3.5 and L 3.0, the goal is 3.2 and the
    // request 3.26.
    Apply(restLength + (goal - restLength) * 0.8f);
}

void RopeLengthController::SetSmoother(int drawingState) {
    if (smoother) smoother->drawingState = drawingState;
}

void RopeLengthController::Apply(float newLength) {
    length = newLength;
    engine::RopeActor* actor = rope->PhysicsRope();
    if (ropeCursor) ropeCursor->ChangeLength(length);
    // Read after the cursor has acted, since the rest length it reaches may differ from the one
    // requested.
    restLength = actor->restLength();
}

} // namespace Vornic
