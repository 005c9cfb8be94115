/*
 * Pins the generator's output to fixed reference draws, then checks its bounds, its repeatability
 * and its answer to an empty range. Changing the draw sequence breaks the first test even if the
 * ranges still hold.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "level_data/SubtractiveRandom.h"

using engine::LogCapture;

TEST(SubtractiveRandom, SeedsGiveTheDrawsTheTablesWereAuthoredWith) {
    // First draws of the reference generator for a few seeds.
    struct Case {
        std::int32_t seed;
        std::int32_t next;
        double sample;
    };
    for (Case c : {Case{0, 1559595546, 0.7262432699679598}, Case{1, 534011718, 0.2486685841570928},
                   Case{42, 1434747710, 0.6681064659115423}}) {
        SCOPED_TRACE(c.seed);
        EXPECT_EQ(SubtractiveRandom(c.seed).Next(), c.next);
        // A new generator is built because a draw advances the state. Both values describe the
        // same first draw: 1559595546 / 2147483647 is about 0.72624.
        EXPECT_DOUBLE_EQ(SubtractiveRandom(c.seed).Sample(), c.sample);
    }
    // A negative seed seeds like its absolute value; the most negative one
    // like the largest positive one.
    EXPECT_EQ(SubtractiveRandom(-42).Next(), 1434747710);
    // The minimum has no positive counterpart in 32 bits, so it can't simply be negated.
    EXPECT_EQ(SubtractiveRandom(std::numeric_limits<std::int32_t>::min()).Next(),
              SubtractiveRandom(std::numeric_limits<std::int32_t>::max()).Next());
}

TEST(SubtractiveRandom, NextStaysInItsRangeAndRepeatsForASeed) {
    SubtractiveRandom a(1450);
    SubtractiveRandom b(1450);
    for (int i = 0; i < 1000; ++i) {
        const std::int32_t value = a.Next(2, 1445);
        ASSERT_GE(value, 2);
        ASSERT_LT(value, 1445);
        ASSERT_EQ(value, b.Next(2, 1445));
    }
    // Equal bounds give that bound, although the upper one is otherwise excluded.
    EXPECT_EQ(SubtractiveRandom(7).Next(5, 5), 5);

    // A range wider than 2^31 - 1 still stays inside its bounds.
    SubtractiveRandom wide(3);
    for (int i = 0; i < 100; ++i) {
        const std::int32_t value =
            wide.Next(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
        ASSERT_LT(value, std::numeric_limits<std::int32_t>::max());
    }
}

TEST(SubtractiveRandom, AnEmptyRangeAnswersItsLowerBoundWithOneWarning) {
    LogCapture log;
    SubtractiveRandom random(1445);
    // The upper bound lies below the lower one, so no value fits.
    EXPECT_EQ(random.Next(2, 1), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("empty range"));
}
