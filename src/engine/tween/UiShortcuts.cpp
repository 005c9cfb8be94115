/*
 * Builds tweens for UI objects from pairs of lambdas, one reading a property and one writing it
 * back. Each function hands its pair to a shared maker and sets the UI object as the tween's
 * target, which is what the manager compares when it is given an object. The lambdas hold a plain
 * pointer, so a tween does not keep its target alive.
 */
#include "engine/tween/UiShortcuts.h"

#include <algorithm>

#include "engine/tween/Shortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {

// Sets the target and returns the same handle, so that each shortcut can be a single expression. T
// keeps the pointer's own type for SetTarget.
template <typename T>
Tweener Targeted(Tweener t, T* target) {
    t.SetTarget(target);
    return t;
}

// Tweens one component of the anchored position, with axis 0 for x and 1 for y.
Tweener AnchorAxis(RectTransform* target, int axis, float endValue, float duration, bool snapping) {
    auto get = [target, axis] { return target->anchoredPosition()[axis]; };
    auto set = [target, axis](float v) {
        // The whole position is read again at each write and only one component replaced, so an x
        // tween and a y tween can run on the same object without undoing each other.
        glm::vec2 p = target->anchoredPosition();
        p[axis] = v;
        target->set_anchoredPosition(p);
    };
    return Targeted(detail::MakeValueTweener<float>(get, set, endValue, duration, snapping), target);
}

} // namespace

// Writes both components at every step, so it overrides a single-axis tween running on the same
// object.
Tweener DOAnchorPos(RectTransform* target, const glm::vec2& endValue, float duration, bool snapping) {
    return Targeted(detail::MakeValueTweener<glm::vec2>([target] { return target->anchoredPosition(); },
                                                        [target](glm::vec2 p) { target->set_anchoredPosition(p); },
                                                        endValue, duration, snapping),
                    target);
}

Tweener DOAnchorPosX(RectTransform* target, float endValue, float duration, bool snapping) {
    return AnchorAxis(target, 0, endValue, duration, snapping);
}

Tweener DOAnchorPosY(RectTransform* target, float endValue, float duration, bool snapping) {
    return AnchorAxis(target, 1, endValue, duration, snapping);
}

Tweener DOSizeDelta(RectTransform* target, const glm::vec2& endValue, float duration, bool snapping) {
    return Targeted(detail::MakeValueTweener<glm::vec2>([target] { return target->sizeDelta(); },
                                                        [target](glm::vec2 s) { target->set_sizeDelta(s); }, endValue,
                                                        duration, snapping),
                    target);
}

Sequence DOJumpAnchorPos(RectTransform* target, const glm::vec2& endValue, float jumpPower, int numJumps,
                         float duration, bool snapping) {
    // The jump helper works on 3D points, so the 2D position gets a z of 0 on the way in and loses
    // its z on the way out. The last lambda sets the target on the tweens the helper passes to it,
    // since Targeted takes only a Tweener.
    return detail::MakeJump(
        [target] { return glm::vec3(target->anchoredPosition(), 0.0f); },
        [target](glm::vec3 p) { target->set_anchoredPosition(glm::vec2(p)); }, glm::vec3(endValue, 0.0f), jumpPower,
        numJumps, duration, snapping, [target](Tween& t) { t.SetTarget(target); });
}

// Alpha is a plain field of the group, so it is written directly and not through a setter.
Tweener DOFade(CanvasGroup* target, float endAlpha, float duration) {
    return Targeted(detail::MakeValueTweener<float>([target] { return target->alpha; },
                                                    [target](float a) { target->alpha = a; }, endAlpha, duration),
                    target);
}

Tweener DOFade(Graphic* target, float endAlpha, float duration) {
    return Targeted(detail::MakeValueTweener<float>([target] { return target->color().a; },
                                                    [target](float a) {
                                                        // Reads the current colour at each write and changes
                                                        // only its alpha, so red, green and blue set
                                                        // elsewhere in the meantime are kept.
                                                        glm::vec4 c = target->color();
                                                        c.a = a;
                                                        target->set_color(c);
                                                    },
                                                    endAlpha, duration),
                    target);
}

// Tweens all four components, alpha included. Run beside a DOFade on the same graphic, whichever
// writes last in a frame decides the alpha.
Tweener DOColor(Graphic* target, const glm::vec4& endValue, float duration) {
    return Targeted(detail::MakeValueTweener<glm::vec4>([target] { return target->color(); },
                                                        [target](glm::vec4 c) { target->set_color(c); }, endValue,
                                                        duration),
                    target);
}

Tweener DOFillAmount(Image* target, float endValue, float duration) {
    // Limits the end value before the tween is made: 1.5 becomes 1, so the tween spends its whole
    // duration on the visible range instead of reaching full early.
    endValue = std::clamp(endValue, 0.0f, 1.0f);
    return Targeted(detail::MakeValueTweener<float>([target] { return target->fillAmount(); },
                                                    [target](float f) { target->set_fillAmount(f); }, endValue,
                                                    duration),
                    target);
}

// The end value is passed on as given, without the clamp that DOFillAmount applies. With snapping
// on, values are rounded to whole numbers, so a move from 0 to 1 shows only those two positions.
Tweener DOVerticalNormalizedPos(ScrollRect* target, float endValue, float duration, bool snapping) {
    return Targeted(detail::MakeValueTweener<float>([target] { return target->verticalNormalizedPosition(); },
                                                    [target](float v) { target->set_verticalNormalizedPosition(v); },
                                                    endValue, duration, snapping),
                    target);
}

} // namespace engine
