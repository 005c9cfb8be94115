/*
 * Builds tweens without a target on DOTween::To and DOTween::Sequence: Float and Int animate a
 * number on the heap and report it from OnUpdate, and DelayedCall is a sequence holding nothing
 * but an interval.
 */
#include "engine/tween/DOVirtual.h"

#include <memory>

#include "engine/tween/DOTween.h"

namespace engine {

Tweener DOVirtual::Float(float from, float to, float duration, std::function<void(float)> onVirtualUpdate) {
    // Shared by the getter, the setter and the update callback, so the number outlives this
    // function for as long as one of them exists.
    auto value = std::make_shared<float>(from);
    Tweener t = DOTween::To([value] { return *value; }, [value](float v) { *value = v; }, to, duration);
    t.OnUpdate([value, fn = std::move(onVirtualUpdate)] {
        if (fn) fn(*value);
    });
    return t;
}

Tweener DOVirtual::Int(int from, int to, float duration, std::function<void(int)> onVirtualUpdate) {
    auto value = std::make_shared<int>(from);
    Tweener t = DOTween::To([value] { return *value; }, [value](int v) { *value = v; }, to, duration);
    t.OnUpdate([value, fn = std::move(onVirtualUpdate)] {
        if (fn) fn(*value);
    });
    return t;
}

Sequence DOVirtual::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    Sequence s = DOTween::Sequence();
    s.AppendInterval(delay).OnStepComplete(std::move(callback)).SetUpdate(ignoreTimeScale);
    return s;
}

float DOVirtual::EasedValue(float from, float to, float t, Ease ease) {
    const float f = EaseValue(ease == Ease::Unset ? DOTween::defaultEaseType : ease, t);
    // The sum below can miss `to` by a rounding error, so the end is returned as is.
    if (f == 1.0f) return to;
    return from + (to - from) * f;
}

} // namespace engine
