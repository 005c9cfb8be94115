#pragma once
// Fades of a UI shadow effect: its colour's alpha runs to a target while
// red, green and blue stay.

#include "engine/tween/Tweener.h"
#include "engine/ui/Shadow.h"

class ShadowExtensions {
public:
    // A tween of the shadow's alpha from its value now to targetAlpha over
    // `duration` seconds, aimed at the shadow; no tween without a shadow.
    static engine::Tweener DOFade(engine::Shadow* shadow, float targetAlpha, float duration);
};
