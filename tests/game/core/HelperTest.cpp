/*
 * Checks how money amounts are shortened, using a table that runs from zero through the K, M and B
 * steps to both ends of the 64-bit range.
 */
#include "core/Helper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// Amounts are cut, not rounded, so 1'999'999 gives 1M; negative amounts stay in full.
TEST(Helper, ConvertMoneyToStringShortensLargeAmounts) {
    struct Case {
        std::int64_t money;
        const char* text;
    } cases[] = {
        {0, "0"},
        {9'999, "9999"},
        {10'000, "10K"},
        {10'999, "10K"},
        {999'999, "999K"},
        {1'000'000, "1M"},
        {1'999'999, "1M"},
        {999'999'999, "999M"},
        {1'000'000'000, "1B"},
        {25'000'000'000, "25B"},
        {-50'000, "-50000"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036B"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
    };
    for (const auto& c : cases) EXPECT_EQ(Helper::ConvertMoneyToString(c.money), c.text) << c.money;
}

} // namespace
