/*
 * Turns an elapsed fraction into an eased one with closed formulas and no state. EaseValue first
 * settles the two ends, then picks a formula by name; the elastic eases go on to Elastic, which
 * works out a period and a phase shift first. In-out eases join two halves that meet at 0.5 in the
 * middle.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;
// Extra overshoot of the in-out back ease so that each half swings as far as
// the one-sided eases do.
constexpr float kInOutBackScale = 1.525f;
// Periods of the elastic eases when none is given, as fractions of the duration.
constexpr float kElasticPeriod = 0.3f;
constexpr float kInOutElasticPeriod = 0.45f;
// Steepness of the exponential eases: 2^(10 (t - 1)) starts at about 0.001.
constexpr float kExpoSteepness = 10.0f;

// A sine wave that grows or fades exponentially. The shift s makes it meet the ends: with a = 2,
// asin(0.5) is a twelfth of a turn, so s = p / 12 and OutElastic at t = 0 gives 2 * sin(-30
// degrees) + 1 = 0.
float Elastic(Ease ease, float t, float amplitude, float period) {
    const bool inOut = ease == Ease::InOutElastic;
    float p = period > 0.0f ? period : (inOut ? kInOutElasticPeriod : kElasticPeriod);
    float a = amplitude;
    float s;
    // An amplitude below 1 would put 1 / a outside asin's range and give NaN; at 1 the shift is a
    // quarter period.
    if (a < 1.0f) {
        a = 1.0f;
        s = p / 4.0f;
    } else {
        s = p / kTwoPi * std::asin(1.0f / a);
    }
    switch (ease) {
        case Ease::InElastic: {
            const float u = t - 1.0f;
            return -(a * std::pow(2.0f, kExpoSteepness * u) * std::sin((u - s) * kTwoPi / p));
        }
        case Ease::OutElastic:
            return a * std::pow(2.0f, -kExpoSteepness * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
        default: {
            // u runs from -1 to 1, and both halves give 0.5 at u = 0.
            const float u = t * 2.0f - 1.0f;
            if (u < 0.0f) return -0.5f * (a * std::pow(2.0f, kExpoSteepness * u) * std::sin((u - s) * kTwoPi / p));
            return a * std::pow(2.0f, -kExpoSteepness * u) * std::sin((u - s) * kTwoPi / p) * 0.5f + 1.0f;
        }
    }
}

} // namespace

float EaseValue(Ease ease, float t, float overshoot, float period) {
    // The formulas below run only for t between 0 and 1, and not all of them hit the ends: InExpo
    // would give about 0.001 at 0 and OutExpo about 0.999 at 1.
    if (!(t > 0.0f)) return 0.0f; // also catches NaN
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Unset:
        case Ease::Custom:
        case Ease::Linear: return t;

        case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);

        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2.0f);
        case Ease::InOutQuad: {
            const float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * u * u;
            const float v = u - 1.0f;
            return -0.5f * (v * (v - 2.0f) - 1.0f);
        }

        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            const float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * u * u * u;
            // v runs from -1 to 0 while the curve climbs from 0.5 to 1; t = 0.75 gives v = -0.5
            // and a result of 0.9375.
            const float v = u - 2.0f;
            return 0.5f * (v * v * v + 2.0f);
        }

        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: {
            const float u = t - 1.0f;
            return -(u * u * u * u - 1.0f);
        }
        case Ease::InOutQuart: {
            const float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * u * u * u * u;
            const float v = u - 2.0f;
            return -0.5f * (v * v * v * v - 2.0f);
        }

        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: {
            const float u = t - 1.0f;
            return u * u * u * u * u + 1.0f;
        }
        case Ease::InOutQuint: {
            const float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * u * u * u * u * u;
            const float v = u - 2.0f;
            return 0.5f * (v * v * v * v * v + 2.0f);
        }

        case Ease::InExpo: return std::pow(2.0f, kExpoSteepness * (t - 1.0f));
        case Ease::OutExpo: return 1.0f - std::pow(2.0f, -kExpoSteepness * t);
        case Ease::InOutExpo: {
            const float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * std::pow(2.0f, kExpoSteepness * (u - 1.0f));
            return 0.5f * (2.0f - std::pow(2.0f, -kExpoSteepness * (u - 1.0f)));
        }

        // Dips below 0 until t reaches overshoot / (overshoot + 1), about 0.63 by default; t = 0.5
        // gives about -0.088.
        case Ease::InBack: return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
        }
        case Ease::InOutBack: {
            const float s = overshoot * kInOutBackScale;
            const float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
            const float v = u - 2.0f;
            return 0.5f * (v * v * ((s + 1.0f) * v + s) + 2.0f);
        }

        case Ease::InElastic:
        case Ease::OutElastic:
        // The overshoot argument serves as the amplitude here.
        case Ease::InOutElastic: return Elastic(ease, t, overshoot, period);
    }
    // Reached only by a value that is no named ease, which then runs linearly.
    return t;
}

} // namespace engine
