#pragma once
// A calendar value: a date and time of day in ticks of 100 ns counted from
// 0001-01-01 00:00:00 (proleptic Gregorian calendar), up to the end of the
// year 9999, with a kind that says what the wall-clock time refers to.
//
// Nothing here reads a time zone: a value is the date-time it was built
// with, and the kind is only carried along. Values compare by their ticks
// alone, whatever their kinds.
//
// A date, a time of day or a tick count outside the calendar is rejected
// with std::out_of_range, and so is arithmetic that leaves it.

#include <compare>
#include <cstdint>
#include <string>

#include "engine/time/DateTimeKind.h"
#include "engine/time/DayOfWeek.h"
#include "engine/time/TimeSpan.h"

namespace engine {

class DateTime {
public:
    static constexpr std::int64_t kTicksPerMillisecond = TimeSpan::kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerDay = TimeSpan::kTicksPerDay;
    // 9999-12-31 23:59:59.9999999, the last tick of the calendar.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
    // 1970-01-01 00:00, where Unix time starts.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    // 0001-01-01 00:00, unspecified kind.
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Midnight of the date.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // 1970-01-01 00:00 UTC.
    static DateTime UnixEpoch() { return DateTime(kUnixEpochTicks, DateTimeKind::Utc); }
    static bool IsLeapYear(int year);
    // Days of the month in that year (28 to 31).
    static int DaysInMonth(int year, int month);

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    engine::DayOfWeek DayOfWeek() const;
    // 1 for January 1st.
    int DayOfYear() const;

    // Midnight of the same date, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % kTicksPerDay); }

    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(std::int64_t ms) const;
    DateTime AddSeconds(std::int64_t seconds) const;
    DateTime AddDays(std::int64_t days) const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }

    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

    // "yyyy-MM-dd HH:mm:ss.fff", for logs and test messages.
    std::string ToString() const;

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

} // namespace engine
