#pragma once
// A handle to a tween of one value (a position, a scale, an alpha, a
// counter...), made by DOTween::To or a shortcut such as DOMove.

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenerCore.h"

namespace engine {

class Tweener : public TweenChain<Tweener> {
public:
    using TweenChain<Tweener>::TweenChain;

    // Runs from the given end value (an offset from the current value when
    // relative) to the value the target has now; the target shows the start
    // at once. Only before the tween began.
    Tweener& From(bool isRelative = false);
    // Runs from `value` (an offset from the current value when relative) to
    // the end value given at creation; the target shows the start at once.
    // Only before the tween began.
    template <typename T>
    Tweener& From(const T& value, bool isRelative = false) {
        auto* v = dynamic_cast<detail::ValueTweenerCore<T>*>(core_.get());
        if (!v) {
            Log::Warning("Tween: From(value) with a value of another kind than the tween's; ignored");
            return *this;
        }
        if (v->startupDone) return *this;
        v->hasFrom = true;
        v->fromValue = value;
        return From(isRelative);
    }
};

} // namespace engine
