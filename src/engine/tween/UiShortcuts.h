#pragma once
// Tweens of UI elements, each targeted at the element it changes (the rect,
// the canvas group, the graphic, the scroll view): DOKill(element) ends them,
// and they stop, untouched, when the element is destroyed. Positions and
// sizes are canvas units; alphas and fills 0..1; colours linear RGBA.
// Scales and rotations of a rect use the Transform shortcuts.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/DOTween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;

Tweener DOAnchorPos(RectTransform* target, const glm::vec2& endValue, float duration, bool snapping = false);
Tweener DOAnchorPosX(RectTransform* target, float endValue, float duration, bool snapping = false);
Tweener DOAnchorPosY(RectTransform* target, float endValue, float duration, bool snapping = false);
Tweener DOSizeDelta(RectTransform* target, const glm::vec2& endValue, float duration, bool snapping = false);
// Jumps the anchored position to endValue `numJumps` times, `jumpPower`
// units high; a sequence whose ease (the library's default) paces the jump.
Sequence DOJumpAnchorPos(RectTransform* target, const glm::vec2& endValue, float jumpPower, int numJumps,
                         float duration, bool snapping = false);

Tweener DOFade(CanvasGroup* target, float endAlpha, float duration);
// The alpha of an image's or a text's colour; red, green and blue stay.
Tweener DOFade(Graphic* target, float endAlpha, float duration);
Tweener DOColor(Graphic* target, const glm::vec4& endValue, float duration);
Tweener DOFillAmount(Image* target, float endValue, float duration);

Tweener DOVerticalNormalizedPos(ScrollRect* target, float endValue, float duration, bool snapping = false);

} // namespace engine
