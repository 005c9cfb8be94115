#pragma once
// The game clock: the one source of the current time (Unix milliseconds,
// UTC, from the device plugin's clock) and the calendar questions that
// daily, weekly and monthly features ask: has a new day, week, month or year
// begun since a given instant, where does a week start, where does a month
// start and end.
//
// Calendar dates and weekdays are those of UTC; weeks start on Monday for
// the new-week test. The scene holds one ZkTime; the instance questions are
// reached through Instance(), the conversions are static. No fields.
//
// The game's namespace for the clock is named gametime: a namespace called
// time cannot live beside the C library's time() function. The component
// still reports its full type name as "time.ZkTime".

#include <cstdint>

#include "core/Singleton.h"
#include "engine/time/DateTime.h"
#include "engine/time/DayOfWeek.h"
#include "engine/time/TimeSpan.h"

namespace gametime {

class ZkTime : public master::Singleton<ZkTime> {
    COMPONENT(time, ZkTime)
public:
    static constexpr std::int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000;
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kMsPerDay = 86'400'000;
    // One week less one millisecond.
    static constexpr std::int64_t kWeekLessOneMs = 604'799'999;
    // The last millisecond of a day, counted from its midnight.
    static constexpr std::int64_t kLastMsOfDay = 86'399'999;

    // Now, in Unix milliseconds, from the device plugin's clock. A failing
    // plugin call reaches the caller: there is no other source of now.
    std::int64_t GetUtcTime() const;
    // The same time for callers that may run where no scene holds the
    // clock object (a screen shown on its own).
    static std::int64_t UtcNow();
    // Now's UTC date is later than timeLogin's (false for a clock moved back).
    bool IsNewDay(std::int64_t timeLogin) const;
    // Now's Monday-based week starts more than a week less 1 ms after
    // timeLogin's.
    bool IsNewWeek(std::int64_t timeLogin) const;
    // Now's year is later than timeLogin's; otherwise now's month number is
    // greater than timeLogin's (the years are not compared again).
    bool IsNewMonth(std::int64_t timeLogin) const;
    bool IsNewYear(std::int64_t timeLogin) const;

    static std::int64_t TimestampToTicks(std::int64_t ms);
    static std::int64_t TicksToTimestamp(std::int64_t ticks);
    static engine::DateTime TicksToDateTime(std::int64_t ticks);
    static engine::DateTime TimestampToDateTime(std::int64_t ms);
    static engine::TimeSpan TicksToTimeSpan(std::int64_t ticks);
    static engine::TimeSpan MillisecondsToTimeSpan(std::int64_t ms);
    // Unix ms of midnight of the first day of ms's week, the week starting on
    // startOfWeek.
    static std::int64_t StartOfWeek(std::int64_t ms, engine::DayOfWeek startOfWeek);
    // Unix ms of midnight of day startOfMonth of ms's month; a day outside
    // the month raises std::out_of_range.
    static std::int64_t StartOfMonth(std::int64_t ms, int startOfMonth);
    // Unix ms of the last millisecond of ms's month.
    static std::int64_t EndOfMonth(std::int64_t ms);
    // Weekday number of the instant, Sunday 0.
    static int TimestampToWeekDays(std::int64_t ms);
    // The device's wall-clock time of the instant: ms plus its standard
    // offset from UTC (no daylight saving).
    static engine::DateTime TimeSpanToDateTimeUTC(std::int64_t ms);
};

} // namespace gametime
