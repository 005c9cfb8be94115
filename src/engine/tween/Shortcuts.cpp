/*
 * Builds tweens by wrapping a Transform's properties in getter and setter lambdas and handing
 * these to the tween makers. The helpers MoveAxis, Rotate and Path take a flag that picks world or
 * local values, and the public functions on top of them only fix that flag or an axis. Each handle
 * gets the transform as its target, which ties the tween to the life of the object that the raw
 * pointer in the lambdas refers to. Jumps go through MakeJump, which nests one tween in a
 * sequence, so there both need the target.
 */
#include "engine/tween/Shortcuts.h"

#include <cmath>

#include "engine/tween/ArrayTweenerCore.h"
#include "engine/tween/JumpTweenerCore.h"
#include "engine/tween/PathTweenerCore.h"
#include "engine/tween/SequenceCore.h"

namespace engine {

namespace {

// Degrees in a whole turn, and in half a turn (the short way is at most that).
constexpr float kFullTurn = 360.0f;
constexpr float kHalfTurn = 180.0f;

// Keeps the pointer's real type: SetTarget decides at compile time, from T, whether there is an
// alive flag to watch. Passing a void pointer would lose that.
template <typename T>
Tweener Targeted(Tweener t, T* target) {
    t.SetTarget(target);
    return t;
}

// Tweens one component of the position; axis is 0, 1 or 2 for x, y or z. The lambdas dereference
// target unchecked, so it must not be null.
Tweener MoveAxis(Transform* target, int axis, float endValue, float duration, bool snapping, bool local) {
    auto get = [target, axis, local] { return (local ? target->localPosition() : target->position())[axis]; };
    auto set = [target, axis, local](float v) {
        // The whole position is read again at each write and one component replaced. A start
        // position kept from earlier would undo what other tweens or game code did to the other
        // two axes meanwhile.
        glm::vec3 p = local ? target->localPosition() : target->position();
        p[axis] = v;
        if (local) target->set_localPosition(p);
        else target->set_position(p);
    };
    return Targeted(detail::MakeValueTweener<float>(get, set, endValue, duration, snapping), target);
}

// Tweens Euler angles as a plain vector, axis by axis. In modes other than Fast no adjust hook is
// set, so an end of 720 degrees from 0 makes two full turns.
Tweener Rotate(Transform* target, const glm::vec3& endEuler, float duration, RotateMode mode, bool local) {
    auto get = [target, local] { return local ? target->localEulerAngles() : target->eulerAngles(); };
    auto set = [target, local](glm::vec3 e) {
        if (local) target->set_localEulerAngles(e);
        else target->set_eulerAngles(e);
    };
    Tweener t = Targeted(detail::MakeValueTweener<glm::vec3>(get, set, endEuler, duration), target);
    if (mode == RotateMode::Fast) {
        // The cast relies on MakeValueTweener building a ValueTweenerCore of the same value type;
        // change both together.
        auto* core = static_cast<detail::ValueTweenerCore<glm::vec3>*>(t.core().get());
        // Relative turns are taken as given; absolute ones the short way.
        core->adjust = [core](glm::vec3& start, glm::vec3& end) {
            if (!core->relative) detail::ShortestEuler(start, end);
        };
    }
    return t;
}

// Fills the path core by hand, since it needs waypoints and a path type besides the getter and
// setter. The core is complete before Launch gets it, and the target is set on the finished
// handle.
Tweener Path(Transform* target, std::vector<glm::vec3> path, float duration, PathType pathType, bool local) {
    auto core = std::make_shared<detail::PathTweenerCore>();
    core->getter = [target, local] { return local ? target->localPosition() : target->position(); };
    core->setter = [target, local](glm::vec3 p) {
        if (local) target->set_localPosition(p);
        else target->set_position(p);
    };
    core->waypoints = std::move(path);
    core->pathType = pathType;
    detail::Launch(core, duration);
    return Targeted(Tweener(core), target);
}

} // namespace

namespace detail {

// Rewrites `end` and leaves `start` alone. From 350 to 10 degrees the difference is -340, which
// becomes 20, so the end turns into 370 and the tween passes through 360 instead of going back.
// The result may therefore lie outside 0 to 360.
void ShortestEuler(glm::vec3& start, glm::vec3& end) {
    for (int i = 0; i < 3; ++i) {
        // fmod keeps the sign and drops whole turns, leaving less than one turn either way, so a
        // single correction is enough. An end of 720 from 0 gives 0: no movement. Exactly half a
        // turn keeps its direction.
        float diff = std::fmod(end[i] - start[i], kFullTurn);
        if (diff > kHalfTurn) diff -= kFullTurn;
        else if (diff < -kHalfTurn) diff += kFullTurn;
        end[i] = start[i] + diff;
    }
}

// The jump core does the moving and the sequence around it supplies the ease and the handle that
// callers control. Once nested, the inner tween can no longer be paused or killed by itself.
Sequence MakeJump(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, const glm::vec3& endValue,
                  float jumpPower, int numJumps, float duration, bool snapping,
                  const std::function<void(Tween&)>& tag) {
    auto jump = std::make_shared<JumpTweenerCore>();
    jump->getter = std::move(getter);
    jump->setter = std::move(setter);
    jump->endValue = endValue;
    jump->power = jumpPower;
    // Zero or negative counts become one jump.
    jump->jumps = numJumps < 1 ? 1 : numJumps;
    jump->snapping = snapping;
    Launch(jump, duration);
    // An ease here as well would warp the time twice.
    jump->ease = Ease::Linear; // the sequence paces the jump
    Tweener inner(jump);
    Sequence s = DOTween::Sequence();
    // An empty tag is allowed and leaves both without a target. Otherwise both get it: the
    // sequence checks its own target before moving its items, and the inner tween carries its own
    // as well.
    if (tag) {
        tag(inner);
        tag(s);
    }
    // This ease is applied over the whole time line, so a caller's later SetEase on the returned
    // sequence replaces it.
    s.Append(inner).SetEase(DOTween::defaultEaseType);
    return s;
}

} // namespace detail

// Writes all three components at each step, so it overrides single-axis moves running on the same
// transform.
Tweener DOMove(Transform* target, const glm::vec3& endValue, float duration, bool snapping) {
    return Targeted(detail::MakeValueTweener<glm::vec3>([target] { return target->position(); },
                                                        [target](glm::vec3 p) { target->set_position(p); }, endValue,
                                                        duration, snapping),
                    target);
}
// The single-axis forms leave the other two components alone, so moves on x, y and z can run side
// by side with their own eases and durations.
Tweener DOMoveX(Transform* target, float endValue, float duration, bool snapping) {
    return MoveAxis(target, 0, endValue, duration, snapping, false);
}
Tweener DOMoveY(Transform* target, float endValue, float duration, bool snapping) {
    return MoveAxis(target, 1, endValue, duration, snapping, false);
}
Tweener DOMoveZ(Transform* target, float endValue, float duration, bool snapping) {
    return MoveAxis(target, 2, endValue, duration, snapping, false);
}

Tweener DOLocalMove(Transform* target, const glm::vec3& endValue, float duration, bool snapping) {
    return Targeted(detail::MakeValueTweener<glm::vec3>([target] { return target->localPosition(); },
                                                        [target](glm::vec3 p) { target->set_localPosition(p); },
                                                        endValue, duration, snapping),
                    target);
}
// Same as the world forms, but the last argument makes MoveAxis read and write the local position.
Tweener DOLocalMoveX(Transform* target, float endValue, float duration, bool snapping) {
    return MoveAxis(target, 0, endValue, duration, snapping, true);
}
Tweener DOLocalMoveY(Transform* target, float endValue, float duration, bool snapping) {
    return MoveAxis(target, 1, endValue, duration, snapping, true);
}
Tweener DOLocalMoveZ(Transform* target, float endValue, float duration, bool snapping) {
    return MoveAxis(target, 2, endValue, duration, snapping, true);
}

Tweener DOScale(Transform* target, const glm::vec3& endValue, float duration) {
    return Targeted(detail::MakeValueTweener<glm::vec3>([target] { return target->localScale(); },
                                                        [target](glm::vec3 s) { target->set_localScale(s); }, endValue,
                                                        duration),
                    target);
}
// One number for all axes: 2 means an end scale of (2, 2, 2), so a scale that starts uneven ends
// even.
Tweener DOScale(Transform* target, float endValue, float duration) {
    return DOScale(target, glm::vec3(endValue), duration);
}

Tweener DORotate(Transform* target, const glm::vec3& endEuler, float duration, RotateMode mode) {
    return Rotate(target, endEuler, duration, mode, false);
}
Tweener DOLocalRotate(Transform* target, const glm::vec3& endEuler, float duration, RotateMode mode) {
    return Rotate(target, endEuler, duration, mode, true);
}

Tweener DOPunchScale(Transform* target, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    return Targeted(DOTween::Punch([target] { return target->localScale(); },
                                   [target](glm::vec3 s) { target->set_localScale(s); }, punch, duration, vibrato,
                                   elasticity),
                    target);
}

// The single strength is spread to all three axes.
Tweener DOShakeScale(Transform* target, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return Targeted(DOTween::Shake([target] { return target->localScale(); },
                                   [target](glm::vec3 s) { target->set_localScale(s); }, duration, glm::vec3(strength),
                                   vibrato, randomness, false, fadeOut),
                    target);
}

Tweener DOShakePosition(Transform* target, float duration, float strength, int vibrato, float randomness,
                        bool snapping, bool fadeOut) {
    Tweener t = DOTween::Shake([target] { return target->position(); },
                               [target](glm::vec3 p) { target->set_position(p); }, duration, glm::vec3(strength),
                               vibrato, randomness, false, fadeOut);
    // Shake is not given the snapping flag, so it is set on the core afterwards. The cast relies
    // on Shake returning a tween backed by an ArrayTweenerCore.
    static_cast<detail::ArrayTweenerCore*>(t.core().get())->snapping = snapping;
    return Targeted(t, target);
}

Sequence DOJump(Transform* target, const glm::vec3& endValue, float jumpPower, int numJumps, float duration,
                bool snapping) {
    // The tag takes a plain Tween&, so one lambda serves both the inner Tweener and the Sequence.
    Sequence s = detail::MakeJump([target] { return target->position(); },
                                  [target](glm::vec3 p) { target->set_position(p); }, endValue, jumpPower, numJumps,
                                  duration, snapping, [target](Tween& t) { t.SetTarget(target); });
    return s;
}

Sequence DOLocalJump(Transform* target, const glm::vec3& endValue, float jumpPower, int numJumps, float duration,
                     bool snapping) {
    Sequence s = detail::MakeJump([target] { return target->localPosition(); },
                                  [target](glm::vec3 p) { target->set_localPosition(p); }, endValue, jumpPower,
                                  numJumps, duration, snapping, [target](Tween& t) { t.SetTarget(target); });
    return s;
}

// The path is taken by value and moved down into the core, so the caller's vector is not referred
// to later.
Tweener DOPath(Transform* target, std::vector<glm::vec3> path, float duration, PathType pathType) {
    return Path(target, std::move(path), duration, pathType, false);
}
Tweener DOLocalPath(Transform* target, std::vector<glm::vec3> path, float duration, PathType pathType) {
    return Path(target, std::move(path), duration, pathType, true);
}

} // namespace engine
