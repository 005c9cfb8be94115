/*
 * Builds a one-hole knot's model, ice and bomb, and moves the knot while it is dragged and
 * released. Initialize must come before SetStatus, because the model takes its colour from the
 * first rope. OnSelect resets the motion state and opens the settling window; Follow then takes
 * one step per call, passing a smoothed position through SoftClampPosition, which blends the
 * SoftProject results of the rope attachments. Reposition ends the drag and reads its goal from
 * ListPinPoint, so the new hole has to be stored there first. Tweens carry the knot as their id,
 * which lets the base class stop them together.
 */
#include "board/knots/Knot.h"

#include "board/knots/KnotDistances.h"
#include <algorithm>
#include <cmath>

#include "board/building/PinPoint.h"
#include "board/controllers/AbsLevelController.h"
#include "board/knots/ModelKnot.h"
#include "board/ropes/AbsRope.h"
#include "core/DataManager.h"
#include "core/ItemPinObjectSO.h"
#include "core/ItemType.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/text/Format.h"
#include "engine/loop/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "flow/GameManager.h"
#include "level_data/DB_Level.pb.h"
#include "mechanics/board_mechanics/BombKnot.h"
#include "mechanics/board_mechanics/IceKnot.h"

namespace Vornic {

namespace {
// Smallest distances the clamps divide by or move over (board units).
constexpr float kMinGoalDistanceSq = 1e-8f;
constexpr float kWeightEpsilon = 0.0001f;

using knots::DistanceSq;
using knots::HorizontalDistanceSq;

// Searches the scene on each call and may find nothing, so every caller checks the result for
// null.
DataManager* Data() { return engine::FindObjectOfType<DataManager>(); }
} // namespace

// The distance handled in one step is capped at maxSpeed * smoothTime. With the SetSmooth values
// that is 18 * 0.045 = 0.81, so a target 1 unit away is treated as one 0.81 away. The factor e
// approximates the exponential decay exp(-x) with a polynomial, which stays stable for long
// frames. The caller must keep one velocity per axis between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
    smoothTime = std::max(Knot::kMinDt, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float goal = current - change;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float result = goal + (change + temp) * e;
    // Never overshoot the goal seen from where the step started.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        // Speed left over after the snap would carry the knot past the target in the next step.
        velocity = 0.0f;
    }
    return result;
}

void Knot::SetSmooth() {
    predictiveLead = 0.015f;
    followSmoothTime = 0.045f;
    followMaxSpeed = 18.0f;
    followDeadzone = 0.0018f;
    clampSoftMargin = 0.08f;
    clampBlendPower = 2.0f;
    multiConstraintWeightPow = 1.0f;
    clampNudge = 0.003f;
}

void Knot::SetHybrid() {
    predictiveLead = 0.02f;
    followSmoothTime = 0.035f;
    followMaxSpeed = 22.0f;
    followDeadzone = 0.0015f;
    clampSoftMargin = 0.07f;
    clampBlendPower = 1.6f;
    multiConstraintWeightPow = 1.2f;
    clampNudge = 0.004f;
}

// The slowest preset: the longest smoothing time, the lowest top speed and the widest clamp margin
// of the four.
void Knot::SetPuzzle() {
    predictiveLead = 0.01f;
    followSmoothTime = 0.06f;
    followMaxSpeed = 15.0f;
    followDeadzone = 0.0022f;
    clampSoftMargin = 0.1f;
    clampBlendPower = 2.5f;
    multiConstraintWeightPow = 1.5f;
    clampNudge = 0.002f;
}

// The most direct preset. Its short smoothing time also limits the step: 30 * 0.025 = 0.75 units
// of distance are handled at once, less than the 0.81 of SetSmooth despite the higher speed.
void Knot::SetFlash() {
    predictiveLead = 0.025f;
    followSmoothTime = 0.025f;
    followMaxSpeed = 30.0f;
    followDeadzone = 0.0012f;
    clampSoftMargin = 0.05f;
    clampBlendPower = 1.2f;
    multiConstraintWeightPow = 1.3f;
    clampNudge = 0.006f;
}

glm::vec3 Knot::position() const { return transform()->position(); }

void Knot::Initialize(AbsRope* rope, AbsLevelController* controller) {
    levelController = controller;
    // This overwrites the tuning, so another preset has to be chosen after Initialize.
    SetSmooth();
    isActive = true;
    // Each call appends a rope; a knot with two live ropes takes the averaged, nudged branch of
    // SoftClampPosition.
    ropes.emplace_back(rope);
}

// Without a usable template it only warns and leaves currentPinModel unset, so a later SetStatus
// tries again.
void Knot::CreateModel(bool locked) {
    engine::Prefab templ;
    DataManager* data = Data();
    if (locked) {
        if (data) templ = data->PinLock;
    } else if (data && data->pinObjectContainer) {
        if (auto skin = data->pinObjectContainer->GetItemObject<ItemPinObjectSO>(GameManager::CurrentPinId, ItemType::Pin))
            templ = skin->model;
    }
    if (!templ.build) {
        engine::Log::Warning(locked ? "Knot: no lock model" : "Knot: no model for the equipped pin skin");
        return;
    }
    engine::GameObject* model = engine::Instantiate(templ, modelHolder ? modelHolder.get() : transform());
    if (!model) return;
    currentPinModel = model;
    // The tint comes from the first rope only; a knot without ropes keeps the template's colours.
    if (auto* tint = model->GetComponent<ModelKnot>(); tint && !ropes.empty() && ropes.front())
        tint->ChangeColor(ropes.front()->RopeColor());
    knotCollider = model->GetComponentInChildren<engine::Collider>(true);
    GrowInCollider(knotCollider.get());
}

// An existing model is kept whatever isLock says; Unlock is the call that replaces the lock model
// with the skin.
void Knot::SetStatus(bool isLock) {
    isLocked = isLock;
    if (!currentPinModel) CreateModel(isLock);
    SetHolderScale();
}

// Both references are cleared before the rebuild, because CreateModel can return early and would
// otherwise leave the old model and collider in place.
void Knot::Unlock() {
    isLocked = false;
    if (currentPinModel) engine::Object::Destroy(currentPinModel.get());
    currentPinModel = nullptr;
    knotCollider = nullptr;
    CreateModel(false);
}

// A pin without ice leaves the knot as it is and does not thaw it; RemoveFreeze does that. On a
// knot that already has its ice, a second call reuses the object and only initialises it again
// with the new count.
void Knot::SetFreeze(const MechanicPin* mechanicPin) {
    if (!mechanicPin || !mechanicPin->isice()) return;
    isFreeze = true;
    if (!iceKnot) {
        DataManager* data = Data();
        const engine::Prefab* templ = data ? data->HandlePinFreeze.Asset<engine::Prefab>() : nullptr;
        if (!templ) {
            engine::Log::Warning("Knot: the ice template is not loaded");
            return;
        }
        // The leading :: is needed because the base class has a method named IceKnot, which hides
        // the type of that name here.
        iceKnot = engine::Instantiate<::IceKnot>(*templ, modelHolder ? modelHolder.get() : transform());
    }
    if (iceKnot) iceKnot->Initialize(mechanicPin->icecount(), this);
    SetHolderScale();
}

void Knot::RemoveFreeze() {
    isFreeze = false;
    if (iceKnot) engine::Object::Destroy(iceKnot->gameObject());
    iceKnot = nullptr;
}

// A bomb is created once; later calls leave its time alone and only restart the collider growth
// and set the holder scale.
void Knot::SetBomb(const MechanicPin* mechanicPin) {
    if (!mechanicPin || !mechanicPin->isboom()) return;
    if (!bombKnot && mechanicPin->timeboom() < 1) {
        // A bomb with no time left would go off while the board is built.
        engine::Log::Warning(
            engine::Format("Knot: a bomb of {0} s is below one second; the knot carries no bomb", mechanicPin->timeboom()));
        return;
    }
    if (!bombKnot) {
        DataManager* data = Data();
        const engine::Prefab* templ = data ? data->HandlePinBomb.Asset<engine::Prefab>() : nullptr;
        if (!templ) {
            engine::Log::Warning("Knot: the bomb template is not loaded");
            return;
        }
        bombKnot = engine::Instantiate<BombKnot>(*templ, modelHolder ? modelHolder.get() : transform());
        if (!bombKnot) return;
        bombKnot->Initialize(static_cast<float>(mechanicPin->timeboom()), this);
        // The bomb is shown instead of the pin model, which is hidden and not destroyed. The pick
        // collider moves to the bomb too, so that showing, hiding and growing act on the visible
        // object.
        if (currentPinModel) currentPinModel->SetActive(false);
        knotCollider = bombKnot->col;
    }
    GrowInCollider(knotCollider.get());
    SetHolderScale();
}

// The former model is hidden, not destroyed. The new one is shown at the holder's origin, and its
// collider is taken over as it is, without the grow-in. With a null model the knot has none, and
// the next SetStatus builds one.
void Knot::SetModel(engine::GameObject* objModel, engine::Collider* collider) {
    if (currentPinModel) currentPinModel->SetActive(false);
    currentPinModel = objModel;
    if (objModel) {
        objModel->transform()->SetParent(modelHolder ? modelHolder.get() : transform(), false);
        objModel->transform()->set_localPosition(glm::vec3(0.0f));
        objModel->SetActive(true);
    }
    knotCollider = collider;
}

// False before the first pick-up, since the end time starts at 0. A knot picked up at 10.00 s with
// the default 0.12 s settles until 10.12 s.
bool Knot::InSettlingWindow() const { return engine::Time::time() < _engageEndTime; }

void Knot::OnSelect() {
    SetColliderShown(false);
    // Dropping the history makes the next Follow start from the new finger position; otherwise the
    // jump from the last drag would count as finger speed.
    _hasTargetHistory = false;
    _followVelocity = glm::vec3(0.0f);
    _physVelocity = glm::vec3(0.0f);
    OnScaleSelect(true);
    // Prediction starts at the moment the settling window closes, so the slow phase has no lead.
    _leadUnlockAt = engine::Time::time() + engageSlowdownDuration;
    _engageEndTime = engine::Time::time() + engageSlowdownDuration;
}

// Does nothing when the setting is off. The scale goes on the model and not on the holder, so it
// multiplies with the holder's own scale.
void Knot::OnScaleSelect(bool isScale) {
    if (!CF_ScaleTapKnot() || !currentPinModel) return;
    engine::DOScale(currentPinModel->transform(), isScale ? kSelectScale : 1.0f, repositionDuration)
        .SetEase(engine::Ease::OutQuad)
        .SetId(this);
}

// The goal is the first hole of ListPinPoint. Without one the call only warns, and complete is not
// run.
void Knot::Reposition(std::function<void()> complete) {
    if (repositionTween.valid()) repositionTween.Kill();
    if (ListPinPoint.empty() || !ListPinPoint.front()) {
        engine::Log::Warning("Knot: Reposition without a hole");
        return;
    }
    const glm::vec3 goal = ListPinPoint.front()->position();
    SetColliderShown(false);
    OnScaleSelect(false);
    // The knot may be destroyed before the glide ends, so the callback holds a Ref and checks it
    // instead of using this.
    engine::Ref<Knot> self(this);
    repositionTween = engine::DOMove(transform(), goal, repositionDuration)
                          .SetEase(engine::Ease::OutQuart)
                          .SetId(this)
                          .OnComplete([self, complete = std::move(complete)] {
                              Knot* knot = self.get();
                              if (!knot) return;
                              // The knot can be picked and its ropes are unselected before
                              // complete runs, so the caller's code finds the drag finished.
                              knot->SetColliderShown(true);
                              knot->SetUnselectRope();
                              if (complete) complete();
                          });
    // Rope colours go back as the glide starts, while OnUnselect waits for its end.
    for (auto& rope : ropes)
        if (rope) rope->ResetColor();
}

// Returns whether the clamp found a rope at its maximum length. The first call after a pick-up
// only records the target and sets the drag height, as there is no earlier target to take a speed
// from.
bool Knot::Follow(const glm::vec3& target) {
    const glm::vec3 p = transform()->position();
    float dt = engine::Time::deltaTime();
    if (!_hasTargetHistory) {
        _lastTarget = target;
        _followVelocity = glm::vec3(0.0f);
        _physVelocity = glm::vec3(0.0f);
        _hasTargetHistory = true;
        transform()->set_position(glm::vec3(p.x, _fixedY, p.z));
        return false;
    }
    // A frame time of zero would divide by zero in the velocity below.
    dt = std::max(dt, kMinDt);
    // A running average of finger speed. A finger that starts moving 0.1 units per 0.02 s frame
    // has speed 5; the tracked value goes 0, 2.25, 3.49 and nears 5, which evens out uneven input.
    _physVelocity += ((target - _lastTarget) / dt - _physVelocity) * kVelocityBlend;
    _lastTarget = target;

    const float now = engine::Time::time();
    // At a tracked speed of 5 and a lead of 0.015 the knot aims 0.075 units ahead of the finger,
    // making up for part of the smoothing lag.
    const float lead = now < _leadUnlockAt ? 0.0f : predictiveLead;
    const bool settling = now < _engageEndTime;
    // With SetSmooth the window uses 0.045 * 1.35 = 0.06075 s of smoothing and a top speed of
    // min(18, 12) = 12.
    const float smoothTime = settling ? followSmoothTime * kEngageSmoothFactor : followSmoothTime;
    const float maxSpeed = settling ? std::min(followMaxSpeed, engageMaxHorizontalSpeed) : followMaxSpeed;

    const float x = SmoothDamp(p.x, target.x + lead * _physVelocity.x, _followVelocity.x, smoothTime, maxSpeed, dt);
    const float z = SmoothDamp(p.z, target.z + lead * _physVelocity.z, _followVelocity.z, smoothTime, maxSpeed, dt);
    const glm::vec3 next(x, _fixedY, z);

    // Steps below the dead zone are dropped to stop jitter, but the reach clamp still runs on the
    // present position, so a knot out of reach is corrected even with a still finger.
    if (DistanceSq(p, next) < followDeadzone * followDeadzone) {
        auto [clamped, maxLength] = SoftClampPosition(p);
        if (DistanceSq(clamped, p) >= kMinMoveSq) transform()->set_position(clamped);
        return maxLength;
    }
    auto [clamped, maxLength] = SoftClampPosition(next);
    transform()->set_position(glm::vec3(clamped.x, _fixedY, clamped.z));
    return maxLength;
}

// Inside the limit the wish is returned with weight 0. Outside, the pull towards the sphere grows
// with the overshoot: with margin 0.08 and power 2, an overshoot of 0.04 gives t = 0.5 * 0.5 =
// 0.25, so the point moves back 0.01. From 0.08 on it lies on the sphere.
std::pair<glm::vec3, float> Knot::SoftProject(const glm::vec3& anchor, float limit, const glm::vec3& want) const {
    const float d = std::sqrt(DistanceSq(want, anchor));
    if (d <= limit) return {want, 0.0f};
    float margin = clampSoftMargin;
    if (InSettlingWindow()) margin *= kEngageMarginFactor;
    const float over = d - limit;
    const glm::vec3 sphere = anchor + (want - anchor) / d * limit;
    float t = margin > 0.0f ? std::clamp(over / margin, 0.0f, 1.0f) : 0.0f;
    t = std::clamp(std::pow(t, clampBlendPower), 0.0f, 1.0f);
    // Not capped at 1, so the most overstretched attachment dominates the average: 0.24 over a
    // margin of 0.08 weighs about 3. The epsilon keeps the division valid for a zero margin.
    const float weight = std::pow(std::max(over, 0.0f) / (margin + kWeightEpsilon), multiConstraintWeightPow);
    return {want + (sphere - want) * t, weight};
}

// Averages the projections by weight on x and z and keeps the wished height. Attachments in reach
// weigh 0 and have no say; if none is out of reach, the wish is returned unchanged.
std::pair<glm::vec3, bool> Knot::SoftClampPosition(const glm::vec3& desired) {
    bool maxLength = false;
    const engine::Transform* own = transform();
    float sumW = 0.0f;
    float sumX = 0.0f;
    float sumZ = 0.0f;
    auto add = [&](const glm::vec3& point, float w) {
        sumW += w;
        sumX += point.x * w;
        sumZ += point.z * w;
    };

    std::vector<AbsRope*> live;
    for (auto& rope : ropes)
        if (rope) live.push_back(rope.get());

    if (live.size() == 1) {
        AbsRope* rope = live.front();
        bool anyWeight = false;
        for (const auto& att : rope->ListAttachments()) {
            // The knot's own transform is no anchor for itself.
            if (!att || att.get() == own) continue;
            auto [point, w] = SoftProject(att->position(), AbsRope::RADIUS, desired);
            if (w > 0.0f) anyWeight = true;
            add(point, w);
        }
        // A single rope is asked for its length only when an attachment is out of reach; with
        // several ropes each one is asked every time.
        if (anyWeight) maxLength = rope->CheckMaxLength();
        if (sumW > 0.0f) return {glm::vec3(sumX / sumW, desired.y, sumZ / sumW), maxLength};
        return {desired, maxLength};
    }
    if (live.empty()) return {desired, false};

    const float limit = kMultiReachShare * AbsRope::MAX_LENGTH;
    for (AbsRope* rope : live) {
        if (rope->CheckMaxLength()) maxLength = true;
        for (const auto& att : rope->ListAttachments()) {
            if (!att || att.get() == own) continue;
            auto [point, w] = SoftProject(att->position(), limit, desired);
            add(point, w);
        }
    }
    if (sumW <= 0.0f) return {desired, maxLength};
    const glm::vec3 goal(sumX / sumW, desired.y, sumZ / sumW);
    const glm::vec3 current = transform()->position();
    if (HorizontalDistanceSq(current, goal) > kMinGoalDistanceSq) {
        // With several ropes the result is a small step from the present position, not the goal
        // itself: at clampNudge 0.003 and a goal 0.5 away the knot moves 0.0015. This keeps it
        // from jumping between competing ropes.
        const glm::vec3 moved = current + (goal - current) * clampNudge;
        return {glm::vec3(moved.x, desired.y, moved.z), maxLength};
    }
    return {goal, maxLength};
}

std::vector<engine::Transform*> Knot::GetAttachments() { return {transform()}; }

// There is a single attachment, so the position asked about makes no difference.
engine::Transform* Knot::GetAttachment(const glm::vec3& /*position*/) { return transform(); }

} // namespace Vornic
