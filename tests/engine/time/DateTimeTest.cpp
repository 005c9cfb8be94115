// The calendar value: ticks of known dates, the Gregorian leap rule,
// weekdays and days of the year, and rejection of what is not a date.

#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

using engine::DateTime;
using engine::DateTimeKind;
using engine::DayOfWeek;
using engine::TimeSpan;

TEST(DateTimeTest, KnownDatesAndTheirParts) {
    EXPECT_EQ(DateTime().Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::kUnixEpochTicks);
    // The last millisecond has 10,000 ticks, so its start lies 9,999 below the greatest value.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks(), DateTime::kMaxTicks - 9'999);
    EXPECT_EQ(DateTime::UnixEpoch().Kind(), DateTimeKind::Utc);

    const DateTime d(2024, 2, 29, 13, 45, 30, 125, DateTimeKind::Utc);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.Hour(), 13);
    EXPECT_EQ(d.Minute(), 45);
    EXPECT_EQ(d.Second(), 30);
    EXPECT_EQ(d.Millisecond(), 125);
    EXPECT_EQ(d.DayOfWeek(), DayOfWeek::Thursday);
    // 31 days of January plus 29 of February.
    EXPECT_EQ(d.DayOfYear(), 60);
    EXPECT_EQ(d.Date(), DateTime(2024, 2, 29));
    // Checked separately because equality ignores the kind, so the line before would pass even if
    // Date() had dropped it.
    EXPECT_EQ(d.Date().Kind(), DateTimeKind::Utc);
    // 13:45:30.125 is 49,530,125 milliseconds after midnight.
    EXPECT_EQ(d.TimeOfDay(), TimeSpan::FromMilliseconds(((13 * 60 + 45) * 60 + 30) * 1000 + 125));
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(d.ToString(), "2024-02-29 13:45:30.125");
}

// A century year is a leap year only when 400 divides it, so 2000 is one while 1900 and 2100 are
// not.
TEST(DateTimeTest, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2028));
    EXPECT_FALSE(DateTime::IsLeapYear(2027));
    EXPECT_EQ(DateTime::DaysInMonth(2028, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2026, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2026, 12), 31);
}

TEST(DateTimeTest, ArithmeticAndOrder) {
    const DateTime a(2026, 12, 31, 23, 59, 59, 999);
    // One millisecond carries through every field up to the year.
    EXPECT_EQ(a.AddMilliseconds(1), DateTime(2027, 1, 1));
    // No 29 February lies between the two dates, so 365 days back is the same day of the year
    // before.
    EXPECT_EQ(a.AddDays(-365), DateTime(2025, 12, 31, 23, 59, 59, 999));
    EXPECT_EQ(DateTime(2027, 1, 1) - a, TimeSpan::FromMilliseconds(1));
    EXPECT_LT(a, DateTime(2027, 1, 1));
    EXPECT_EQ(DateTime(2026, 1, 1, DateTimeKind::Utc), DateTime(2026, 1, 1, DateTimeKind::Local)) << "kinds aside";
    EXPECT_EQ(a.AddSeconds(1).Kind(), a.Kind());
}

// The constructors throw instead of carrying over: 31 April does not become 1 May, and hour 24 is
// not read as the next midnight.
TEST(DateTimeTest, WhatIsNotADateIsRejected) {
    EXPECT_THROW(DateTime(2027, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 4, 31), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 1, 1, 24, 0, 0), std::out_of_range);
    // The constructor with one argument takes ticks, whose valid range runs from 0 to kMaxTicks,
    // both included.
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::kMaxTicks + 1), std::out_of_range);
    // Three million days are over 8,200 years, which leads past the year 9999.
    EXPECT_THROW(DateTime(2026, 1, 1).AddDays(3'000'000), std::out_of_range);
    // So many milliseconds overflow 64 bits once turned into ticks; the result must be an
    // exception and not a wrapped date that looks valid.
    EXPECT_THROW(DateTime(2026, 1, 1).AddMilliseconds(INT64_MAX), std::out_of_range);
    EXPECT_THROW(DateTime::DaysInMonth(2026, 0), std::out_of_range);
}
