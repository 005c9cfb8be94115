/*
 * Builds tweens and starts them, and passes operations on running tweens to the TweenManager. Each
 * builder makes a core, fills in what it needs and gives it to Launch, which copies in the
 * defaults and adds it to the manager; the caller gets a handle made from that core. Punch and
 * Shake first work out offsets and leg times, then go through LaunchArray.
 */
#include "engine/tween/DOTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"
#include "engine/tween/ArrayTweenerCore.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenerCore.h"

namespace engine {

namespace detail {

// Overwrites the ease, loop type, auto-kill and the other settings, so a caller that wants
// different ones must set them after this call. A duration of zero, below zero or NaN becomes 0.
// Add comes last, when the core already has its settings.
void Launch(const std::shared_ptr<TweenCore>& core, float duration) {
    core->duration = duration > 0.0f ? duration : 0.0;
    core->ease = core->kind == TweenCore::Kind::Sequence ? Ease::Linear : DOTween::defaultEaseType;
    core->overshoot = DOTween::defaultEaseOvershootOrAmplitude;
    core->period = DOTween::defaultEasePeriod;
    core->loopType = DOTween::defaultLoopType;
    core->autoKill = DOTween::defaultAutoKill;
    TweenManager::Instance().Add(core);
}

template <typename T>
Tweener MakeValueTweener(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration,
                         bool snapping) {
    auto core = std::make_shared<ValueTweenerCore<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->givenEnd = endValue;
    core->snapping = snapping;
    Launch(core, duration);
    return Tweener(core);
}

// The template's body is in this source file, so each value type needs an instantiation here; a
// new type also has to be let through by kTweenableValue, or To refuses it at compile time.
template Tweener MakeValueTweener<float>(std::function<float()>, std::function<void(float)>, float, float, bool);
template Tweener MakeValueTweener<int>(std::function<int()>, std::function<void(int)>, int, float, bool);
template Tweener MakeValueTweener<glm::vec2>(std::function<glm::vec2()>, std::function<void(glm::vec2)>, glm::vec2,
                                             float, bool);
template Tweener MakeValueTweener<glm::vec3>(std::function<glm::vec3()>, std::function<void(glm::vec3)>, glm::vec3,
                                             float, bool);
template Tweener MakeValueTweener<glm::vec4>(std::function<glm::vec4()>, std::function<void(glm::vec4)>, glm::vec4,
                                             float, bool);

} // namespace detail

namespace {

// Fewest legs of a punch or a shake, whatever its vibrato and duration.
constexpr int kMinShakeLegs = 2;

// Leg durations for `legs` legs over `duration`: growing legs (each one
// longer, so the motion slows as it fades) or equal ones.
std::vector<double> LegDurations(int legs, float duration, bool growing) {
    std::vector<double> d(static_cast<std::size_t>(legs));
    double sum = 0.0;
    for (int i = 0; i < legs; ++i) {
        const double share = growing ? static_cast<double>(i + 1) / legs : 1.0 / legs;
        d[static_cast<std::size_t>(i)] = duration * share;
        sum += d[static_cast<std::size_t>(i)];
    }
    // Scales the legs so they sum to the duration: 4 growing legs over 1 second start as 0.25,
    // 0.5, 0.75 and 1, sum to 2.5, and become 0.1, 0.2, 0.3 and 0.4. A zero sum is left alone, as
    // dividing by it would give NaN.
    if (sum > 0.0) {
        for (double& x : d) x *= duration / sum;
    }
    return d;
}

// Shortens v to maxLength and keeps its direction: (3, 4, 0) held to 2.5 becomes (1.5, 2, 0).
glm::vec3 ClampMagnitude(const glm::vec3& v, float maxLength) {
    const float len = glm::length(v);
    if (len <= maxLength || len <= 0.0f) return v;
    return v * (maxLength / len);
}

// offsets and legs must have the same, non-zero count, or ArrayTweenerCore::Startup returns false.
Tweener LaunchArray(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                    std::vector<glm::vec3> offsets, std::vector<double> legs, float duration) {
    auto core = std::make_shared<detail::ArrayTweenerCore>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->offsets = std::move(offsets);
    core->legDurations = std::move(legs);
    detail::Launch(core, duration);
    return Tweener(core);
}

} // namespace

engine::Sequence DOTween::Sequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    // Zero length at first, so the first Append lands at time 0.
    detail::Launch(core, 0.0f);
    return engine::Sequence(core);
}

// After the first leg to direction itself, odd legs swing to the opposite side, scaled by
// elasticity, and even legs return, with the reach falling by the same step each time. A direction
// of length 1 over 0.5 seconds at vibrato 10 gives 5 legs, reaching 1, -0.8, 0.6, -0.4 and 0 when
// elasticity is 1.
Tweener DOTween::Punch(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                       const glm::vec3& direction, float duration, int vibrato, float elasticity) {
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    float strength = glm::length(direction);
    const int legs = std::max(kMinShakeLegs, static_cast<int>(static_cast<float>(vibrato) * duration));
    const float decay = strength / static_cast<float>(legs);
    std::vector<glm::vec3> offsets(static_cast<std::size_t>(legs), glm::vec3(0.0f));
    // Stops one short: the last offset keeps its zero, which brings the value back to its start.
    for (int i = 0; i < legs - 1; ++i) {
        if (i == 0) offsets[0] = direction;
        else if (i % 2 == 1) offsets[static_cast<std::size_t>(i)] = -ClampMagnitude(direction, strength * elasticity);
        else offsets[static_cast<std::size_t>(i)] = ClampMagnitude(direction, strength);
        strength -= decay;
    }
    return LaunchArray(std::move(getter), std::move(setter), std::move(offsets), LegDurations(legs, duration, true),
                       duration);
}

// Random draws happen in a fixed order: the first angle, then for each shake the turn (from the
// second shake on) and, with the z axis in use, the tilt. Adding, dropping or swapping a draw
// changes what a given seed plays.
Tweener DOTween::Shake(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, float duration,
                       const glm::vec3& strength, int vibrato, float randomness, bool ignoreZAxis, bool fadeOut) {
    constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
    float magnitude = strength.x;
    // The count is cut to a whole number: vibrato 10 over 0.35 seconds gives 3 legs, and over 0.1
    // seconds the minimum of 2, one out and one back.
    const int legs = std::max(kMinShakeLegs, static_cast<int>(static_cast<float>(vibrato) * duration));
    const float decay = magnitude / static_cast<float>(legs);
    std::vector<glm::vec3> offsets(static_cast<std::size_t>(legs), glm::vec3(0.0f));
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < legs - 1; ++i) {
        // Each shake turns roughly back on the one before it.
        if (i > 0) angle = angle - 180.0f + Random::Range(-randomness, randomness);
        glm::vec3 v(magnitude * std::cos(angle * kDegToRad), magnitude * std::sin(angle * kDegToRad), 0.0f);
        if (!ignoreZAxis) {
            // Turning about y moves part of the x motion into z and keeps the length.
            const glm::quat tilt = glm::angleAxis(Random::Range(-randomness, randomness) * kDegToRad, glm::vec3(0, 1, 0));
            v = tilt * v;
        }
        // Per-axis strength: the shake stays inside the strength box.
        if (strength.x != 0.0f) {
            // With strength (2, 1, 0) the box is (1, 0.5, 0), so y swings half as far as x and z
            // stays flat.
            const glm::vec3 box = strength / strength.x;
            v = glm::vec3(v.x * box.x, v.y * box.y, v.z * box.z);
        }
        offsets[static_cast<std::size_t>(i)] = v;
        if (fadeOut) magnitude -= decay;
    }
    return LaunchArray(std::move(getter), std::move(setter), std::move(offsets), LegDurations(legs, duration, fadeOut),
                       duration);
}

// These pass straight to the manager that Launch adds to, and return its answer unchanged.
int DOTween::Kill(const TweenId& idOrTarget, bool complete) { return TweenManager::Instance().Kill(idOrTarget, complete); }
int DOTween::Complete(const TweenId& idOrTarget) { return TweenManager::Instance().Complete(idOrTarget); }
int DOTween::Pause(const TweenId& idOrTarget) { return TweenManager::Instance().Pause(idOrTarget); }
int DOTween::Play(const TweenId& idOrTarget) { return TweenManager::Instance().Play(idOrTarget); }
int DOTween::Restart(const TweenId& idOrTarget, bool includeDelay) {
    return TweenManager::Instance().Restart(idOrTarget, includeDelay);
}
bool DOTween::IsTweening(const TweenId& idOrTarget, bool alsoCheckIfIsPlaying) {
    return TweenManager::Instance().IsTweening(idOrTarget, alsoCheckIfIsPlaying);
}
int DOTween::KillAll(bool complete) { return TweenManager::Instance().KillAll(complete); }
int DOTween::CompleteAll() { return TweenManager::Instance().CompleteAll(); }
int DOTween::TotalActiveTweens() { return TweenManager::Instance().TotalActiveTweens(); }
int DOTween::TotalPlayingTweens() { return TweenManager::Instance().TotalPlayingTweens(); }
void DOTween::SetTweensCapacity(int tweeners, int sequences) { TweenManager::Instance().SetCapacity(tweeners, sequences); }

} // namespace engine
