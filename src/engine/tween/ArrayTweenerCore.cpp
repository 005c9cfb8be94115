/*
 * Plays a vec3 through its offsets leg by leg: Startup checks the lists and reads the start value,
 * ApplyCycle then finds the leg that holds the loop position, eases inside it and hands the point
 * to Show, which rounds when snapping and calls the setter.
 */
#include "engine/tween/ArrayTweenerCore.h"

#include <cmath>

namespace engine::detail {

bool ArrayTweenerCore::Startup() {
    if (!getter || !setter || offsets.empty() || offsets.size() != legDurations.size()) return false;
    startValue = getter();
    return true;
}

void ArrayTweenerCore::Show(glm::vec3 v) {
    if (snapping) v = glm::vec3(std::round(v.x), std::round(v.y), std::round(v.z));
    setter(v);
}

void ArrayTweenerCore::ApplyStart() {
    if (!startupDone || TargetGone()) return;
    Show(startValue);
}

void ArrayTweenerCore::ApplyCycle(int loopIndex, double, double pos, bool) {
    if (TargetGone()) {
        Kill(true);
        return;
    }
    // A backward loop mirrors the time: with a duration of 1, position 0.2 reads the path at 0.8.
    if (loopType == LoopType::Yoyo && (loopIndex % 2) == 1) pos = duration - pos;
    if (pos >= duration) {
        Show(startValue + offsets.back());
        return;
    }
    double legStart = 0.0;
    glm::vec3 from = startValue;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const double legEnd = legStart + legDurations[i];
        const glm::vec3 to = startValue + offsets[i];
        if (pos < legEnd || i + 1 == offsets.size()) {
            const double span = legDurations[i];
            // A leg of no length counts as finished, which avoids dividing by zero.
            const float t = span > 0.0 ? static_cast<float>((pos - legStart) / span) : 1.0f;
            const float f = EaseFraction(t);
            Show(f == 1.0f ? to : (f == 0.0f ? from : from + (to - from) * f));
            return;
        }
        legStart = legEnd;
        from = to;
    }
}

} // namespace engine::detail
