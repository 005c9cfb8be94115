#pragma once
// Tweens without a target: a number that runs and reports each step, and
// delayed calls.

#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace engine {

class DOVirtual {
public:
    // Runs a number from `from` to `to` over `duration` seconds, calling
    // onVirtualUpdate with the current value at every step.
    static Tweener Float(float from, float to, float duration, std::function<void(float)> onVirtualUpdate);
    static Tweener Int(int from, int to, float duration, std::function<void(int)> onVirtualUpdate);
    // Calls `callback` after `delay` seconds. By default the wait is real
    // time and ignores the game's time scale; pass false for game time.
    // Loops repeat the wait and the call (SetLoops(-1) for a timer).
    static Sequence DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);
    // The value at fraction t of the way from `from` to `to` with that ease.
    static float EasedValue(float from, float to, float t, Ease ease);
};

} // namespace engine
