/*
 * Checks rounding to the nearest whole number with halves going to the even neighbour, both as a
 * double and as a 64-bit integer, and the clamping of values the integer cannot hold.
 */
#include "engine/text/Rounding.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::RoundHalfEven;
using engine::RoundToEvenInt;

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    // 0.49999999999999994 is the largest double below one half; adding 0.5 and taking the floor
    // would give 1 for it.
    const struct {
        double value;
        double expected;
    } cases[] = {
        {2.5, 2.0},   {3.5, 4.0},   {-2.5, -2.0}, {-3.5, -4.0}, {0.5, 0.0},   {1.5, 2.0},
        {2.4, 2.0},   {2.6, 3.0},   {-2.6, -3.0}, {-0.4, -0.0}, {7.0, 7.0},
        {0.49999999999999994, 0.0}, {-0.49999999999999994, -0.0},
        {4503599627370497.0, 4503599627370497.0}, // 2^52 + 1, already whole
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
        EXPECT_EQ(RoundToEvenInt(c.value), static_cast<std::int64_t>(c.expected)) << c.value;
    }
    // Needs signbit, because -0.0 and 0.0 compare equal.
    EXPECT_TRUE(std::signbit(RoundHalfEven(-0.5)));
    EXPECT_EQ(RoundHalfEven(1e300), 1e300);
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(RoundHalfEven(-std::numeric_limits<double>::infinity()), -std::numeric_limits<double>::infinity());
}

TEST(Rounding, IntegerOutOfRangeClampsWithAnError) {
    engine::LogCapture log;
    EXPECT_EQ(RoundToEvenInt(1e20), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(RoundToEvenInt(-1e20), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(RoundToEvenInt(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    // This is -2^63, exactly the lowest 64-bit integer, so it is in range and the error count
    // stays at 3.
    EXPECT_EQ(RoundToEvenInt(-9223372036854775808.0), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
}
