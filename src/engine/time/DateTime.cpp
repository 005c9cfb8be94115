/*
 * Turns calendar dates into ticks and back with std::chrono day arithmetic counted from
 * 0001-01-01. The constructors check their input and store just the ticks and the kind; year,
 * month, hour and the rest are worked out from the ticks on demand. The Add methods detect 64-bit
 * overflow first and then build their result through the tick constructor, which enforces the
 * calendar's range and receives the unchanged kind.
 */
#include "engine/time/DateTime.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace engine {

namespace {

using namespace std::chrono;

constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;

// Day 0 of the calendar.
constexpr sys_days kFirstDay = sys_days{year{1} / January / 1};

// Stored ticks are never negative, so the division rounds down to the start of the day. The
// largest day number, 3652058, fits an int.
year_month_day DateOf(std::int64_t ticks) {
    return year_month_day{kFirstDay + days{static_cast<int>(ticks / DateTime::kTicksPerDay)}};
}

std::int64_t CheckedTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::kMaxTicks)
        throw std::out_of_range("DateTime: " + std::to_string(ticks) + " ticks lie outside 0001-01-01 .. 9999-12-31");
    return ticks;
}

std::int64_t TicksOfDate(int y, int m, int d) {
    // The month is tested before DaysInMonth is called, because that would throw its own message
    // for a month out of range.
    if (y < kMinYear || y > kMaxYear || m < 1 || m > 12 || d < 1 || d > DateTime::DaysInMonth(y, m)) {
        char text[64];
        std::snprintf(text, sizeof text, "DateTime: %04d-%02d-%02d is not a date of the calendar", y, m, d);
        throw std::out_of_range(text);
    }
    const year_month_day ymd{year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)}};
    // Days since day 0, so 0001-01-02 gives 1 * 864'000'000'000 ticks.
    return static_cast<std::int64_t>((sys_days{ymd} - kFirstDay).count()) * DateTime::kTicksPerDay;
}

// a + b, or out_of_range when the sum would overflow.
std::int64_t AddOrThrow(std::int64_t a, std::int64_t b) {
    // Signed overflow is undefined in C++, so it has to be caught by the builtin and cannot be
    // tested on the sum afterwards.
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) throw std::out_of_range("DateTime: arithmetic leaves the calendar");
    return sum;
}

std::int64_t MulOrThrow(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) throw std::out_of_range("DateTime: arithmetic leaves the calendar");
    return product;
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(CheckedTicks(ticks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(TicksOfDate(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind) {
    // Second 60 is refused, so leap seconds cannot be represented.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        char text[80];
        std::snprintf(text, sizeof text, "DateTime: %02d:%02d:%02d.%03d is not a time of day", hour, minute, second,
                      millisecond);
        throw std::out_of_range(text);
    }
    // The tick constants are 64-bit, which widens the int parts before they multiply: 23 hours are
    // already 828'000'000'000 ticks. The time part stays below one day, so the sum cannot pass
    // kMaxTicks.
    ticks_ = TicksOfDate(year, month, day) + hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
             second * TimeSpan::kTicksPerSecond + millisecond * TimeSpan::kTicksPerMillisecond;
}

bool DateTime::IsLeapYear(int y) { return year{y}.is_leap(); }

int DateTime::DaysInMonth(int y, int m) {
    // Chrono does not reject a bad month by itself, and the last day of one is unspecified.
    if (m < 1 || m > 12) throw std::out_of_range("DateTime: month " + std::to_string(m) + " does not exist");
    const year_month_day_last last{year{y} / month{static_cast<unsigned>(m)} / std::chrono::last};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

int DateTime::Year() const { return static_cast<int>(DateOf(ticks_).year()); }

int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(DateOf(ticks_).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(DateOf(ticks_).day())); }

int DateTime::Hour() const { return TimeOfDay().Hours(); }

int DateTime::Minute() const { return TimeOfDay().Minutes(); }

int DateTime::Second() const { return TimeOfDay().Seconds(); }

int DateTime::Millisecond() const { return TimeOfDay().Milliseconds(); }

// The return type is qualified because inside the class the plain name means this method. Tick 0
// falls on a Monday and gives 1.
engine::DayOfWeek DateTime::DayOfWeek() const {
    const weekday wd{kFirstDay + days{static_cast<int>(ticks_ / kTicksPerDay)}};
    return static_cast<engine::DayOfWeek>(wd.c_encoding());  // Sunday 0
}

int DateTime::DayOfYear() const {
    const year_month_day ymd = DateOf(ticks_);
    const sys_days newYear{ymd.year() / January / 1};
    // The difference counts from 0, hence the + 1: December 31st of a leap year is 365 + 1 = 366.
    return static_cast<int>((sys_days{ymd} - newYear).count()) + 1;
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_); }

// Two checks apply: AddOrThrow catches a sum that leaves 64 bits, the constructor one that fits
// but lies outside the calendar.
DateTime DateTime::AddTicks(std::int64_t ticks) const { return DateTime(AddOrThrow(ticks_, ticks), kind_); }

DateTime DateTime::AddMilliseconds(std::int64_t ms) const { return AddTicks(MulOrThrow(ms, kTicksPerMillisecond)); }

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
    return AddTicks(MulOrThrow(seconds, TimeSpan::kTicksPerSecond));
}

DateTime DateTime::AddDays(std::int64_t days) const { return AddTicks(MulOrThrow(days, kTicksPerDay)); }

std::string DateTime::ToString() const {
    // The text takes 23 characters and a terminator. Ticks below a millisecond are cut off, not
    // rounded.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", Year(), Month(), Day(), Hour(), Minute(),
                  Second(), Millisecond());
    return text;
}

} // namespace engine
