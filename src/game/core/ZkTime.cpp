/*
 * Answers calendar questions by turning Unix milliseconds into DateTime values, cutting them to a
 * day, week, month or year, and comparing or converting back. The new-period tests read the SDK
 * clock afresh on each call and remember nothing, so the caller must keep the login time.
 */
#include "core/ZkTime.h"

#include "engine/device/SystemInfo.h"
#include "sdk/GameHelper.h"

namespace gametime {

namespace {

// Unix ms of midnight (UTC) of the instant's day.
std::int64_t MidnightMs(const engine::DateTime& d) { return ZkTime::TicksToTimestamp(d.Date().Ticks()); }

// Whole days, rounded down also before 1970.
std::int64_t FloorToDay(std::int64_t ms) {
    // Integer division rounds toward zero, so instants before 1970 need a correction: -1 ms gives
    // quotient 0 and remainder -1, hence day -1, which is -86,400,000 ms.
    std::int64_t days = ms / ZkTime::kMsPerDay;
    if (ms % ZkTime::kMsPerDay < 0) --days;
    return days * ZkTime::kMsPerDay;
}

} // namespace

std::int64_t ZkTime::GetUtcTime() const { return UtcNow(); }

std::int64_t ZkTime::UtcNow() { return zentrik::sdk::GameHelper::CurrentTimeMilisReal(); }

bool ZkTime::IsNewDay(std::int64_t timeLogin) const {
    // Dates are compared, not a span of 24 hours: a login at 23:59 counts as yesterday's two
    // minutes later.
    const engine::DateTime login = TimestampToDateTime(timeLogin).Date();
    const engine::DateTime now = TimestampToDateTime(GetUtcTime()).Date();
    return now > login;
}

bool ZkTime::IsNewWeek(std::int64_t timeLogin) const {
    const std::int64_t a = StartOfWeek(FloorToDay(timeLogin), engine::DayOfWeek::Monday);
    const std::int64_t b = StartOfWeek(FloorToDay(GetUtcTime()), engine::DayOfWeek::Monday);
    // Both values are Monday midnights, so they differ by whole weeks: 0 within one week, and
    // 604,800,000 for the next, which is 1 over the limit.
    return b - a > kWeekLessOneMs;
}

bool ZkTime::IsNewMonth(std::int64_t timeLogin) const {
    const engine::DateTime login = TimestampToDateTime(timeLogin);
    const engine::DateTime now = TimestampToDateTime(GetUtcTime());
    // The year goes first because from December to January the month number falls from 12 to 1.
    if (now.Year() > login.Year()) return true;
    return now.Month() > login.Month();
}

bool ZkTime::IsNewYear(std::int64_t timeLogin) const {
    return TimestampToDateTime(GetUtcTime()).Year() > TimestampToDateTime(timeLogin).Year();
}

std::int64_t ZkTime::TimestampToTicks(std::int64_t ms) { return ms * kTicksPerMillisecond + kTicksAtUnixEpoch; }

// The division drops what is below a millisecond: 15,000 ticks after the epoch give 1.
std::int64_t ZkTime::TicksToTimestamp(std::int64_t ticks) { return (ticks - kTicksAtUnixEpoch) / kTicksPerMillisecond; }

engine::DateTime ZkTime::TicksToDateTime(std::int64_t ticks) { return engine::DateTime(ticks); }

engine::DateTime ZkTime::TimestampToDateTime(std::int64_t ms) { return engine::DateTime(TimestampToTicks(ms)); }

engine::TimeSpan ZkTime::TicksToTimeSpan(std::int64_t ticks) { return engine::TimeSpan(ticks); }

engine::TimeSpan ZkTime::MillisecondsToTimeSpan(std::int64_t ms) { return engine::TimeSpan::FromMilliseconds(ms); }

std::int64_t ZkTime::StartOfWeek(std::int64_t ms, engine::DayOfWeek startOfWeek) {
    const engine::DateTime d = TimestampToDateTime(ms);
    const int w = static_cast<int>(d.DayOfWeek());
    // Adding 7 keeps the remainder from going negative: Sunday (0) with a Monday start (1) gives
    // (0 - 1 + 7) % 7 = 6 days back.
    const int back = (w - static_cast<int>(startOfWeek) + 7) % 7;
    return MidnightMs(d) - back * kMsPerDay;
}

std::int64_t ZkTime::StartOfMonth(std::int64_t ms, int startOfMonth) {
    const engine::DateTime d = TimestampToDateTime(ms);
    return TicksToTimestamp(engine::DateTime(d.Year(), d.Month(), startOfMonth).Ticks());
}

std::int64_t ZkTime::EndOfMonth(std::int64_t ms) {
    const engine::DateTime d = TimestampToDateTime(ms);
    const engine::DateTime lastDay(d.Year(), d.Month(), engine::DateTime::DaysInMonth(d.Year(), d.Month()));
    return TicksToTimestamp(lastDay.Ticks()) + kLastMsOfDay;
}

int ZkTime::TimestampToWeekDays(std::int64_t ms) { return static_cast<int>(TimestampToDateTime(ms).DayOfWeek()); }

engine::DateTime ZkTime::TimeSpanToDateTimeUTC(std::int64_t ms) {
    // The offset is added to the instant itself, so passing this value's ticks to TicksToTimestamp
    // would give a time shifted by that offset.
    return engine::DateTime(TimestampToTicks(ms + engine::SystemInfo::baseUtcOffsetMs()), engine::DateTimeKind::Local);
}

} // namespace gametime
