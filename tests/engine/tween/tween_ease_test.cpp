/*
 * Checks the easing functions by themselves, then the keyed curves, and finally both as used by
 * running tweens. The plain tests call the functions directly; those on the fixture step an engine
 * in frames of 1/60 s, so 30 frames are half of a one-second tween.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TweenTestFixture.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

using namespace engine;

namespace {

// The end-point test covers just the eases listed here, so a new one has to be added to be
// checked.
const std::vector<Ease> kNamedEases = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,    Ease::InOutSine,  Ease::InQuad,      Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,   Ease::InOutCubic, Ease::InQuart,     Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint, Ease::InExpo,      Ease::OutExpo,
    Ease::InOutExpo, Ease::InBack,     Ease::OutBack,    Ease::InOutBack,  Ease::InElastic,   Ease::OutElastic,
    Ease::InOutElastic,
};

// The ends are compared exactly, so a finished tween lands on its target without a rounding error.
// Times outside 0..1 are held at the nearer end, for the eases that overshoot as well.
TEST(TweenEase, EveryNamedEaseStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease e : kNamedEases) {
        EXPECT_EQ(EaseValue(e, 0.0f), 0.0f) << static_cast<int>(e);
        EXPECT_EQ(EaseValue(e, 1.0f), 1.0f) << static_cast<int>(e);
        EXPECT_EQ(EaseValue(e, -0.5f), 0.0f) << static_cast<int>(e);
        EXPECT_EQ(EaseValue(e, 1.5f), 1.0f) << static_cast<int>(e);
    }
}

TEST(TweenEase, ValuesAtKnownPoints) {
    struct EaseCase {
        Ease ease;
        float t;
        float expected;
    };
    const float pi = 3.14159265f;
    // The expected values come from the formulas: out-quad at 0.5 is 1 - 0.5² = 0.75, in-out-quad
    // at 0.25 is 2 × 0.25² = 0.125, and in-expo at 0.5 is 2^(10 × (0.5 - 1)) = 0.03125.
    const EaseCase cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(pi / 4.0f)},
        {Ease::OutSine, 0.5f, std::sin(pi / 4.0f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.5f, 0.5f},
        // t² ((s + 1) t − s) with s = 1.70158
        {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
        {Ease::OutBack, 0.5f, 0.25f * (2.70158f * -0.5f + 1.70158f) + 1.0f},
    };
    for (const EaseCase& c : cases) {
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST(TweenEase, BackAndElasticSwingPastTheirEnds) {
    float maxOutBack = 0.0f;
    float minInElastic = 0.0f;
    // Samples the inside only, as both ends are fixed at 0 and 1; a value above 1 or below 0 must
    // come from the swing itself.
    for (int i = 1; i < 100; ++i) {
        const float t = static_cast<float>(i) / 100.0f;
        maxOutBack = std::max(maxOutBack, EaseValue(Ease::OutBack, t));
        minInElastic = std::min(minInElastic, EaseValue(Ease::InElastic, t));
    }
    EXPECT_GT(maxOutBack, 1.05f);
    EXPECT_LT(minInElastic, -0.05f);
    // A larger overshoot swings further.
    EXPECT_GT(EaseValue(Ease::OutBack, 0.6f, 4.0f), EaseValue(Ease::OutBack, 0.6f));
}

TEST(TweenEase, AnimationCurveFollowsItsKeysAndHoldsItsEnds) {
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    // The line climbs 4 in 2 seconds, so 0.5 s gives 1 and 1.5 s gives 3.
    EXPECT_NEAR(line.Evaluate(0.5f), 1.0f, 1e-5f);
    EXPECT_NEAR(line.Evaluate(1.5f), 3.0f, 1e-5f);
    // Outside its keys the curve keeps the first or last value instead of extending the slope.
    EXPECT_EQ(line.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(line.Evaluate(3.0f), 4.0f);

    const AnimationCurve smooth = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_LT(smooth.Evaluate(0.1f), 0.1f); // starts flat

    AnimationCurve keys{Keyframe(1.0f, 5.0f), Keyframe(0.0f, 1.0f)}; // sorted on creation
    EXPECT_EQ(keys.keys().front().time, 0.0f);
    // The new key falls between the two present ones, and the curve passes through its value
    // exactly at its time.
    keys.AddKey(0.5f, 9.0f);
    EXPECT_EQ(keys.length(), 3);
    EXPECT_NEAR(keys.Evaluate(0.5f), 9.0f, 1e-5f);
    // A curve without keys evaluates to 0.
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
}

using TweenEaseOnTween = tween_test::TweenTest;

TEST_F(TweenEaseOnTween, CustomCurveIsReadOverItsOwnTimeSpan) {
    // A curve over 0..2 s of its own time; the tween reads it across its whole length.
    const AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f);
    float v = 0.0f;
    DOTween::To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f).SetEase(curve);
    Frames(30);
    // Halfway through the tween the curve is read at 1 s of its 2 s, which gives 0.5 and so 5 of
    // 10. Reading it at the tween's own 0.5 s would give 2.5.
    EXPECT_NEAR(v, 5.0f, 1e-3f);
    Frames(30);
    EXPECT_NEAR(v, 10.0f, 1e-4f);
}

TEST_F(TweenEaseOnTween, DefaultEaseIsTheLibrarySetting) {
    float a = 0.0f;
    float b = 0.0f;
    DOTween::To([&] { return a; }, [&](float x) { a = x; }, 1.0f, 1.0f);
    // Changed between the two creations: the first tween keeps the ease it was made with, and only
    // the second takes the new setting.
    DOTween::defaultEaseType = Ease::Linear;
    DOTween::To([&] { return b; }, [&](float x) { b = x; }, 1.0f, 1.0f);
    Frames(30);
    // Out-quad at half time is 1 - 0.5² = 0.75, clearly apart from the linear 0.5.
    EXPECT_NEAR(a, 0.75f, 1e-3f); // out-quad, the library's own default
    EXPECT_NEAR(b, 0.5f, 1e-3f);
}

} // namespace
