/*
 * Turns a position within a loop into an eased fraction for ApplyFraction, checking first that the
 * target still exists.
 */
#include "engine/tween/TweenerCore.h"

namespace engine::detail {

void TweenerCore::ApplyCycle(int loopIndex, double, double pos, bool) {
    if (TargetGone()) {
        Kill(true);
        return;
    }
    // A loop of no length shows its end.
    float t = duration > 0.0 ? static_cast<float>(pos / duration) : 1.0f;
    if (t > 1.0f) t = 1.0f;
    // Mirrored before easing: a quarter into loop 1, t becomes 0.75.
    if (loopType == LoopType::Yoyo && (loopIndex % 2) == 1) t = 1.0f - t;
    ApplyFraction(EaseFraction(t), t);
}

void TweenerCore::ApplyStart() {
    if (!startupDone || TargetGone()) return;
    ApplyFraction(EaseFraction(0.0f), 0.0f);
}

template class ValueTweenerCore<float>;
template class ValueTweenerCore<int>;
template class ValueTweenerCore<glm::vec2>;
template class ValueTweenerCore<glm::vec3>;
template class ValueTweenerCore<glm::vec4>;

} // namespace engine::detail
