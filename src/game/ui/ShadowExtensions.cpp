/*
 * Builds a tween that writes only the alpha of a shadow's colour.
 */
#include "ui/ShadowExtensions.h"

#include "engine/core/Ref.h"
#include "engine/tween/DOTween.h"

engine::Tweener ShadowExtensions::DOFade(engine::Shadow* shadow, float targetAlpha, float duration) {
    if (!shadow) return {};
    const float startAlpha = shadow->effectColor.a;
    // The setter runs on later frames, when the shadow may be gone; the Ref check then skips the
    // write.
    engine::Ref<engine::Shadow> target(shadow);
    return engine::DOTween::To([startAlpha] { return startAlpha; },
                               [target](float alpha) {
                                   if (target) target->effectColor.a = alpha;
                               },
                               targetAlpha, duration)
        .SetTarget(shadow);
}
