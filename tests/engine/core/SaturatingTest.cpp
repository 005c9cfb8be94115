// Sums, differences and products that stop at the ends of their type, and
// the time spans built on them: stored times of +-2^63 and counters at their
// top give the nearest value the type holds, never a wrapped one.

#include "engine/core/Saturating.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/time/TimeSpan.h"

using engine::SaturatingAdd;
using engine::SaturatingMul;
using engine::SaturatingSub;
using engine::TimeSpan;

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kBottom = std::numeric_limits<std::int32_t>::min();

} // namespace

TEST(SaturatingTest, ResultsPastEitherEndStopAtThatEnd) {
    // Both values are 64 bits wide so that signed, unsigned and 32-bit results fit one table; the
    // narrower ones are widened only after they have saturated in their own type.
    struct Case {
        const char* what;
        std::int64_t got;
        std::int64_t want;
    };
    // Some cases miss by very little: kMin * -1 is 2^63, one more than kMax. The unsigned ones
    // would wrap to believable values, as 2 - 5 would give 4,294,967,294 + -1 = 4,294,967,293, and
    // 4,500,000,000 is above the 32-bit top of 4,294,967,295.
    const Case cases[] = {
        {"a sum in range", SaturatingAdd<std::int64_t>(-5, 7), 2},
        {"a sum past the top", SaturatingAdd(kMax, std::int64_t{1}), kMax},
        {"a sum past the bottom", SaturatingAdd(kMin, std::int64_t{-1}), kMin},
        {"now less a stored -2^63", SaturatingSub(std::int64_t{1'780'308'000'000}, kMin), kMax},
        {"a stored -2^63 less now", SaturatingSub(kMin, std::int64_t{1'780'308'000'000}), kMin},
        {"a difference in range", SaturatingSub<std::int64_t>(3, 10), -7},
        {"a product past the top", SaturatingMul(kMin, std::int64_t{-1}), kMax},
        {"a product past the bottom", SaturatingMul(kMax, std::int64_t{-2}), kMin},
        {"a 32-bit counter at its top", SaturatingAdd(kTop, 1), kTop},
        {"a 32-bit product of a huge multiplier", SaturatingMul(kTop, 3), kTop},
        {"a 32-bit product below the bottom", SaturatingMul(kBottom, 2), kBottom},
        {"an unsigned difference below zero", static_cast<std::int64_t>(SaturatingSub(2u, 5u)), 0},
        {"an unsigned sum past the top", static_cast<std::int64_t>(SaturatingAdd(4'000'000'000u, 500'000'000u)),
         std::numeric_limits<std::uint32_t>::max()},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(SaturatingTest, TimeSpansStopAtTheEndsOfTheTickRange) {
    // A millisecond is 10,000 ticks, so the conversion to ticks is what overflows here, before any
    // arithmetic on spans.
    EXPECT_EQ(TimeSpan::FromMilliseconds(kMax).Ticks(), kMax);
    EXPECT_EQ(TimeSpan::FromMilliseconds(kMin).Ticks(), kMin);
    // Halving the count does not help, since each second is 10,000,000 ticks.
    EXPECT_EQ(TimeSpan::FromSeconds(kMax / 2).Ticks(), kMax);
    EXPECT_EQ(TimeSpan::FromDays(-kMax / 2).Ticks(), kMin);
    EXPECT_EQ((TimeSpan(kMax) + TimeSpan(1)).Ticks(), kMax);
    EXPECT_EQ((TimeSpan(kMin) - TimeSpan(1)).Ticks(), kMin);
    // The positive counterpart of -2^63 does not fit, so negation gives the top, one tick short.
    EXPECT_EQ((-TimeSpan(kMin)).Ticks(), kMax);
    // The longest span's parts, as a countdown shows them.
    const TimeSpan longest(kMax);
    // The longest span holds 922,337,203,685 whole seconds. Taking out 10,675,199 days of 86,400
    // seconds leaves 10,085, which is 2 hours (7,200), 48 minutes (2,880) and 5 seconds.
    EXPECT_EQ(longest.Days(), 10'675'199);
    EXPECT_EQ(longest.Hours(), 2);
    EXPECT_EQ(longest.Minutes(), 48);
    EXPECT_EQ(longest.Seconds(), 5);
    // Ordinary spans are exact.
    EXPECT_EQ(TimeSpan::FromMilliseconds(1'500).Ticks(), 15'000'000);
    EXPECT_EQ((TimeSpan::FromSeconds(90) - TimeSpan::FromSeconds(30)).Ticks(), 60 * TimeSpan::kTicksPerSecond);
}
