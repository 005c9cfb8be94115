// The countdown texts at their boundaries: under and at one day, padding of
// days, seconds, a duration past its end, large values.

#include "ui/CountdownText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

using engine::TimeSpan;

namespace {

// All in milliseconds, a day being 86,400,000. The 64-bit type is needed: the 123 days used below
// come to 10,627,200,000, past the range of a 32-bit integer.
constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

// One case: the name by which Apply picks a text function, the time left, and the exact text
// expected.
struct CountdownRow {
    const char* format;
    std::int64_t ms;
    const char* expected;
};

// Turns a name into a call, so that one table can cover five functions. A name must match one of
// these strings letter for letter.
std::string Apply(const std::string& format, std::int64_t ms) {
    const TimeSpan left = TimeSpan::FromMilliseconds(ms);
    if (format == "TimeRemain") return TimeRemainText(left);
    if (format == "CountTime") return CountTimeText(left);
    if (format == "CountTime2") return CountTime2Text(left);
    if (format == "CountTime3") return CountTime3Text(left);
    if (format == "CountTimeLeft") return CountTimeLeftText(left);
    // Marks the test as failed but carries on, so the remaining rows still run. An ASSERT macro
    // would not compile here, as it returns without a value.
    ADD_FAILURE() << "no format " << format;
    return {};
}

} // namespace

TEST(UIExtentionCountdown, EveryFormatAtItsBoundaries) {
    // Parts are cut and not rounded: kDay - 1 is 23:59:59.999 and still reads 23H 59M, while one
    // millisecond more gives 01D 00H. CountTime3 drops whole days, so a full day reads 00:00:00.
    // CountTimeLeft ignores the sign, so 25 hours past the end read 01:01:00:00.
    const CountdownRow rows[] = {
        // Days and hours from one whole day on, hours and minutes below it.
        {"TimeRemain", kDay + 2 * kHour + 5 * kMinute, "01D 02H"},
        {"TimeRemain", 23 * kHour + 59 * kMinute, "23H 59M"},
        {"TimeRemain", kDay - 1, "23H 59M"},
        {"TimeRemain", kDay, "01D 00H"},
        {"TimeRemain", 30 * kSecond, "00H 00M"},
        {"TimeRemain", 1, "00H 00M"},
        {"TimeRemain", 100 * kDay + 3 * kHour, "100D 03H"},
        // The same with the days unpadded.
        {"CountTime", kDay + 2 * kHour + 5 * kMinute, "1D 02H"},
        {"CountTime", 23 * kHour + 59 * kMinute, "23H 59M"},
        {"CountTime", kDay - 1, "23H 59M"},
        {"CountTime", kDay, "1D 00H"},
        {"CountTime", 12 * kDay + 3 * kHour, "12D 03H"},
        {"CountTime", 9 * kMinute + 59 * kSecond, "00H 09M"},
        // Every part, days unpadded.
        {"CountTime2", 0, "0D 00H 00M 00S"},
        {"CountTime2", kDay + 2 * kHour + 5 * kMinute + 9 * kSecond, "1D 02H 05M 09S"},
        {"CountTime2", 12 * kDay + 23 * kHour + 59 * kMinute + 59 * kSecond + 999, "12D 23H 59M 59S"},
        {"CountTime2", 59 * kSecond, "0D 00H 00M 59S"},
        // Hours within the day only.
        {"CountTime3", kDay + 2 * kHour + 5 * kMinute + 9 * kSecond, "02:05:09"},
        {"CountTime3", 59 * kSecond + 999, "00:00:59"},
        {"CountTime3", kDay - 1, "23:59:59"},
        {"CountTime3", kDay, "00:00:00"},
        // Days to seconds of the size.
        {"CountTimeLeft", kDay + 2 * kHour + 5 * kMinute + 9 * kSecond, "01:02:05:09"},
        {"CountTimeLeft", 0, "00:00:00:00"},
        {"CountTimeLeft", -5 * kSecond, "00:00:00:05"},
        {"CountTimeLeft", -(kDay + kHour), "01:01:00:00"},
        {"CountTimeLeft", 123 * kDay, "123:00:00:00"},
    };
    for (const CountdownRow& row : rows) {
        EXPECT_EQ(Apply(row.format, row.ms), row.expected) << row.format << " of " << row.ms << " ms";
    }
}

TEST(UIExtentionCountdown, SecondsAsHoursMinutesSeconds) {
    // The input is whole seconds: 3725 = 3600 + 2 * 60 + 5 gives 01:02:05. Hours do not wrap at a
    // day as they do in CountTime3, so 360000 reads 100:00:00.
    const std::pair<std::int64_t, const char*> rows[] = {
        {3725, "01:02:05"}, {0, "00:00:00"}, {59, "00:00:59"}, {60, "00:01:00"},
        {3599, "00:59:59"}, {3600, "01:00:00"}, {86399, "23:59:59"}, {360000, "100:00:00"},
    };
    for (const auto& [seconds, expected] : rows) EXPECT_EQ(TimeText2(seconds), expected) << seconds << " s";
}

TEST(UIExtentionCountdown, TimeIsLeftOnlyAboveZero) {
    EXPECT_TRUE(HasTimeLeft(TimeSpan::FromMilliseconds(1)));
    // Exactly zero already counts as time up, like a negative span.
    EXPECT_FALSE(HasTimeLeft(TimeSpan::FromMilliseconds(0)));
    EXPECT_FALSE(HasTimeLeft(TimeSpan::FromMilliseconds(-1)));
    EXPECT_TRUE(IsUnderOneDay(TimeSpan::FromMilliseconds(kDay - 1)));
    // The limit itself is excluded, in step with the table above, where a full day takes the day
    // form.
    EXPECT_FALSE(IsUnderOneDay(TimeSpan::FromMilliseconds(kDay)));
}
