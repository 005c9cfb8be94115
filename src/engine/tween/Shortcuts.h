#pragma once
// Tweens of a Transform, each targeted at the transform: it stops, untouched,
// when the transform's object is destroyed, and DOKill(transform) ends it.
// Moves and rotations work on world values, the Local forms on the values
// relative to the parent. Angles are Euler degrees.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/PathType.h"
#include "engine/tween/RotateMode.h"

namespace engine {

Tweener DOMove(Transform* target, const glm::vec3& endValue, float duration, bool snapping = false);
Tweener DOMoveX(Transform* target, float endValue, float duration, bool snapping = false);
Tweener DOMoveY(Transform* target, float endValue, float duration, bool snapping = false);
Tweener DOMoveZ(Transform* target, float endValue, float duration, bool snapping = false);
Tweener DOLocalMove(Transform* target, const glm::vec3& endValue, float duration, bool snapping = false);
Tweener DOLocalMoveX(Transform* target, float endValue, float duration, bool snapping = false);
Tweener DOLocalMoveY(Transform* target, float endValue, float duration, bool snapping = false);
Tweener DOLocalMoveZ(Transform* target, float endValue, float duration, bool snapping = false);

Tweener DOScale(Transform* target, const glm::vec3& endValue, float duration);
Tweener DOScale(Transform* target, float endValue, float duration);

// Fast turns each axis the short way; FastBeyond360 takes the angles as given.
Tweener DORotate(Transform* target, const glm::vec3& endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tweener DOLocalRotate(Transform* target, const glm::vec3& endEuler, float duration,
                      RotateMode mode = RotateMode::Fast);

// Punches the scale out by `punch` and back, `vibrato` times a second, each
// swing back by `elasticity` (0..1) of the punch; ends on the start scale.
Tweener DOPunchScale(Transform* target, const glm::vec3& punch, float duration, int vibrato = 10,
                     float elasticity = 1.0f);
// Shakes around the start scale or position by up to `strength` on every
// axis, `vibrato` times a second, turning by up to `randomness` degrees
// between shakes (engine Random stream); ends on the start value.
Tweener DOShakeScale(Transform* target, float duration, float strength = 1.0f, int vibrato = 10,
                     float randomness = 90.0f, bool fadeOut = true);
Tweener DOShakePosition(Transform* target, float duration, float strength = 1.0f, int vibrato = 10,
                        float randomness = 90.0f, bool snapping = false, bool fadeOut = true);

// Jumps to endValue `numJumps` times, `jumpPower` high (along y). The jump is
// a sequence whose ease (the library's default) paces the whole jump.
Sequence DOJump(Transform* target, const glm::vec3& endValue, float jumpPower, int numJumps, float duration,
                bool snapping = false);
Sequence DOLocalJump(Transform* target, const glm::vec3& endValue, float jumpPower, int numJumps, float duration,
                     bool snapping = false);

// Along a path from where the transform is through `path` (see PathType).
Tweener DOPath(Transform* target, std::vector<glm::vec3> path, float duration, PathType pathType = PathType::Linear);
Tweener DOLocalPath(Transform* target, std::vector<glm::vec3> path, float duration,
                    PathType pathType = PathType::Linear);

// Ends every tween whose target or id is `target` (completing them first when
// asked); returns how many.
template <typename T>
int DOKill(T* target, bool complete = false) {
    return DOTween::Kill(TweenId(target), complete);
}
// Completes every tween whose target or id is `target`; returns how many.
template <typename T>
int DOComplete(T* target) {
    return DOTween::Complete(TweenId(target));
}

namespace detail {
// A jump of any point reached through a getter and setter, as a sequence;
// `tag` is applied to the sequence and to the jump inside it (the target).
Sequence MakeJump(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, const glm::vec3& endValue,
                  float jumpPower, int numJumps, float duration, bool snapping,
                  const std::function<void(Tween&)>& tag);
// Turns each axis of `end` by whole turns so that it lies within half a turn of `start`.
void ShortestEuler(glm::vec3& start, glm::vec3& end);
} // namespace detail

} // namespace engine
