/*
 * Moves a vec3 in hops: Startup fixes the start and end, and ApplyFraction then works out each
 * position from the eased fraction alone, so nothing carries over from one step to the next.
 */
#include "engine/tween/JumpTweenerCore.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Ease.h"

namespace engine::detail {

bool JumpTweenerCore::Startup() {
    if (!getter || !setter) return false;
    if (jumps < 1) jumps = 1;
    startValue = getter();
    if (relative) endValue = startValue + endValue;
    return true;
}

void JumpTweenerCore::ApplyFraction(float f, float) {
    glm::vec3 v;
    // Eases that swing outside 0..1 are held at the two ends.
    if (f >= 1.0f) {
        v = endValue;
    } else if (f <= 0.0f) {
        v = startValue;
    } else {
        // Each jump is a rise and a fall, each half of 1 / (2 jumps) of the time.
        const int halves = jumps * 2;
        // With 2 jumps and f = 0.375, scaled is 1.5: half 1 is a fall, p is 0.5 and the arc is
        // 0.75 of power.
        const float scaled = f * static_cast<float>(halves);
        const int half = std::min(static_cast<int>(scaled), halves - 1);
        float p = scaled - static_cast<float>(half);
        if (half % 2 == 1) p = 1.0f - p;
        const float arc = power * EaseValue(Ease::OutQuad, p);
        v.x = startValue.x + (endValue.x - startValue.x) * f;
        v.z = startValue.z + (endValue.z - startValue.z) * f;
        v.y = startValue.y + arc + (endValue.y - startValue.y) * EaseValue(Ease::OutQuad, f);
    }
    if (snapping) v = glm::vec3(std::round(v.x), std::round(v.y), std::round(v.z));
    setter(v);
}

} // namespace engine::detail
