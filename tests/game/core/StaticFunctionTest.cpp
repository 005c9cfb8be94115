/*
 * Checks two helpers: one turns enum names into spaced words, the other turns a value and a list
 * of milestones into the fill of a progress bar.
 */
#include "core/StaticFunction.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {
enum class SpacedName { None, FreezeTime, Level10, Level10Boss, X };
}

// Registers the member names that ToSpacedString splits. It stands outside the unnamed namespace
// that holds the enum and the tests.
ENUM_NAMES(SpacedName, {SpacedName::None, "None"}, {SpacedName::FreezeTime, "FreezeTime"},
           {SpacedName::Level10, "Level10"}, {SpacedName::Level10Boss, "Level10Boss"},
           {SpacedName::X, "X"});

namespace {

TEST(StaticFunction, ToSpacedStringSplitsWordsAndNumbers) {
    EXPECT_EQ(StaticFunction::ToSpacedString(SpacedName::FreezeTime), "Freeze Time");
    EXPECT_EQ(StaticFunction::ToSpacedString(SpacedName::Level10), "Level 10");
    EXPECT_EQ(StaticFunction::ToSpacedString(SpacedName::Level10Boss), "Level 10 Boss");
    EXPECT_EQ(StaticFunction::ToSpacedString(SpacedName::None), "None");
    EXPECT_EQ(StaticFunction::ToSpacedString(SpacedName::X), "X");
    // A value without a member reads as its number.
    EXPECT_EQ(StaticFunction::ToSpacedString(static_cast<SpacedName>(42)), "42");
}

TEST(StaticFunction, GetPercentFillSharesTheBarEquallyBetweenMilestones) {
    struct Case {
        float current;
        std::vector<float> points;
        float expected;
    } cases[] = {
        {15.0f, {30.0f, 10.0f, 20.0f}, 0.5f},
        {5.0f, {10.0f, 20.0f, 30.0f}, 1.0f / 6.0f},
        {10.0f, {10.0f, 20.0f, 30.0f}, 1.0f / 3.0f},
        {30.0f, {10.0f, 20.0f, 30.0f}, 1.0f},
        {500.0f, {10.0f, 20.0f, 30.0f}, 1.0f},
        {0.0f, {10.0f, 20.0f, 30.0f}, 0.0f},
        {15.0f, {10.0f, 10.0f, 20.0f}, 2.0f / 3.0f + 1.0f / 6.0f},
        {3.0f, {}, 0.0f},
        // Below the first milestone the bar stays empty instead of running negative.
        {-5.0f, {10.0f, 20.0f}, 0.0f},
        {-5.0f, {0.0f, 10.0f}, 0.0f},
    };
    for (auto& c : cases) {
        const float fill = StaticFunction::GetPercentFill(c.current, c.points);
        EXPECT_NEAR(fill, c.expected, 1e-6f) << c.current;
    }

    // The list is sorted in place, so a caller's own vector changes order. Code that relies on the
    // original order has to pass a copy.
    std::vector<float> points{30.0f, 10.0f, 20.0f};
    StaticFunction::GetPercentFill(15.0f, points);
    EXPECT_EQ(points, (std::vector<float>{10.0f, 20.0f, 30.0f}));
}

} // namespace
