#pragma once
// The named easings a tween can follow. An ease maps the elapsed fraction of
// one loop, 0..1, to the fraction of the way from the start to the end value.
// Every named ease gives exactly 0 at 0 and exactly 1 at 1, so a tween lands
// on its end value exactly.

namespace engine {

enum class Ease {
    Unset,   // take the library's default ease (DOTween::defaultEaseType)
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    Custom,  // follows an AnimationCurve set with SetEase(curve)
};

// Overshoot of the back eases (how far past the end they swing, as a factor)
// and amplitude of the elastic ones, the classic Penner value.
inline constexpr float kDefaultEaseOvershoot = 1.70158f;
// Period of the elastic eases as a fraction of the duration; 0 picks the
// ease's own period (0.3, or 0.45 for in-out).
inline constexpr float kDefaultEasePeriod = 0.0f;

// The eased fraction for the elapsed fraction t (clamped to 0..1).
// Unset and Custom evaluate as Linear here; the tween resolves both first.
float EaseValue(Ease ease, float t, float overshootOrAmplitude = kDefaultEaseOvershoot,
                float period = kDefaultEasePeriod);

} // namespace engine
