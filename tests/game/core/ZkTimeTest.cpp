// The game clock: now from the plugin's clock (driven by a manual clock),
// new day / week / month / year at their UTC boundaries, week and month
// bounds, and the conversions.

#include "core/ZkTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/device/SystemInfo.h"
#include "engine/loop/Clock.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidSimulation.h"
#include "tests/support/Sandbox.h"

using engine::DayOfWeek;
using gametime::ZkTime;

namespace {

// Unix ms of a UTC date-time, computed apart from the calendar type under test.
std::int64_t Ms(int y, unsigned m, unsigned d, int hh = 0, int mm = 0, int ss = 0, int ms = 0) {
    using namespace std::chrono;
    // The arguments must name a real date. Nothing here checks them, and the conversion to
    // sys_days carries a day past the month's end into the next month, so February 29 of 2027
    // would silently become March 1.
    const sys_days day{year{y} / month{m} / std::chrono::day{d}};
    // Days, hours, minutes and seconds are summed as one duration, and dividing a duration by
    // milliseconds{1} yields a plain integer: January 2, 1970 gives 86,400,000.
    return (day.time_since_epoch() + hours{hh} + minutes{mm} + seconds{ss} + milliseconds{ms}) / milliseconds{1};
}

class ZkTimeTest : public SandboxTest {
protected:
    // The tests reach the clock plugin through the simulated Android device, so the sandbox has to
    // be built with one.
    ZkTimeTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    // The component has to exist before a test calls Clock(), which dereferences Instance()
    // without a null check.
    void SetUp() override { engine::GameObject::Create("ZkTime")->AddComponent<ZkTime>(); }

    const ZkTime& Clock() { return *ZkTime::Instance(); }
    void Now(std::int64_t ms) { clock.Set(ms); }
};

TEST_F(ZkTimeTest, NowIsThePluginClock) {
    ASSERT_NE(ZkTime::Instance(), nullptr);
    EXPECT_EQ(ZkTime::StaticFullTypeName(), "time.ZkTime");
    Now(Ms(2026, 3, 14, 15, 9, 26, 535));
    EXPECT_EQ(Clock().GetUtcTime(), Ms(2026, 3, 14, 15, 9, 26, 535));
    clock.Advance(1);
    EXPECT_EQ(Clock().GetUtcTime(), Ms(2026, 3, 14, 15, 9, 26, 536));
    // Two reads of the time made two Java calls, so the answer is not cached between reads.
    EXPECT_EQ(sandbox.device().timeUtil().java().CallCount("getTimeLocal"), 2);

    sandbox.device().timeUtil().java().SetThrow("getTimeLocal", "clock unavailable");
    EXPECT_THROW(Clock().GetUtcTime(), platform::android::AndroidJavaException) << "no other source of now";
}

TEST_F(ZkTimeTest, NewDayAtUtcMidnight) {
    // One millisecond before midnight: the dates are compared, not the elapsed time, so a gap of 1
    // ms already counts as a new day.
    const std::int64_t lastMs = Ms(2026, 5, 31, 23, 59, 59, 999);
    Now(Ms(2026, 6, 1));
    EXPECT_TRUE(Clock().IsNewDay(lastMs));
    EXPECT_FALSE(Clock().IsNewDay(Ms(2026, 6, 1)));
    Now(Ms(2026, 5, 31, 23, 59, 59, 999));
    EXPECT_FALSE(Clock().IsNewDay(Ms(2026, 5, 31))) << "same UTC date";
    EXPECT_FALSE(Clock().IsNewDay(Ms(2026, 6, 2))) << "a clock moved back";
    // Only twelve hours have passed and the day of the year has dropped from 365 to 1, yet the
    // date is later.
    Now(Ms(2027, 1, 1));
    EXPECT_TRUE(Clock().IsNewDay(Ms(2026, 12, 31, 12)));
}

// The result is midnight of the nearest start day at or before the given time. Saturday June 6
// with a Sunday start goes back six days to May 31, while a time on the start day itself stays on
// that date.
TEST_F(ZkTimeTest, StartOfWeek) {
    struct Case {
        std::int64_t at;
        DayOfWeek start;
        std::int64_t expected;
    };
    // 2026-06-01 is a Monday, 2026-06-07 a Sunday.
    const Case cases[] = {
        {Ms(2026, 6, 1), DayOfWeek::Monday, Ms(2026, 6, 1)},
        {Ms(2026, 6, 1, 23, 59, 59, 999), DayOfWeek::Monday, Ms(2026, 6, 1)},
        {Ms(2026, 6, 4, 12), DayOfWeek::Monday, Ms(2026, 6, 1)},
        {Ms(2026, 6, 7, 18), DayOfWeek::Monday, Ms(2026, 6, 1)},
        {Ms(2026, 6, 7, 18), DayOfWeek::Sunday, Ms(2026, 6, 7)},
        {Ms(2026, 6, 6, 9), DayOfWeek::Sunday, Ms(2026, 5, 31)},
        {Ms(2026, 6, 1), DayOfWeek::Sunday, Ms(2026, 5, 31)},
        {Ms(2027, 1, 1), DayOfWeek::Monday, Ms(2026, 12, 28)},  // across the year
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        EXPECT_EQ(ZkTime::StartOfWeek(c.at, c.start), c.expected);
    }
}

TEST_F(ZkTimeTest, NewWeekStartsOnMonday) {
    Now(Ms(2026, 6, 8, 0, 0, 0, 1));  // the following Monday
    EXPECT_TRUE(Clock().IsNewWeek(Ms(2026, 6, 7, 23, 59, 59, 999))) << "from Sunday";
    EXPECT_TRUE(Clock().IsNewWeek(Ms(2026, 5, 20)));
    // The last millisecond of the week that began on June 1, so a last time on that Monday is
    // still in the same week, almost seven days later.
    Now(Ms(2026, 6, 7, 23, 59, 59, 999));  // Sunday
    EXPECT_FALSE(Clock().IsNewWeek(Ms(2026, 6, 1))) << "from that week's Monday";
    EXPECT_FALSE(Clock().IsNewWeek(Ms(2026, 6, 9))) << "a clock moved back";
}

TEST_F(ZkTimeTest, NewMonthAndNewYear) {
    Now(Ms(2026, 7, 1));
    EXPECT_TRUE(Clock().IsNewMonth(Ms(2026, 6, 30, 23, 59, 59, 999)));
    EXPECT_FALSE(Clock().IsNewMonth(Ms(2026, 7, 31)));
    EXPECT_FALSE(Clock().IsNewYear(Ms(2026, 1, 1)));

    Now(Ms(2027, 1, 1));
    // The month number falls from 12 to 1 here, so it is the later year that makes the month new.
    EXPECT_TRUE(Clock().IsNewMonth(Ms(2026, 12, 31))) << "a later year";
    EXPECT_TRUE(Clock().IsNewYear(Ms(2026, 12, 31, 23, 59, 59, 999)));

    // The clock moved back to March of the year before a January login:
    // only the month numbers are compared, and March is after January.
    Now(Ms(2026, 3, 10));
    EXPECT_TRUE(Clock().IsNewMonth(Ms(2027, 1, 15)));
    // Month 3 is not after month 5 and the year is not later, so neither condition holds.
    EXPECT_FALSE(Clock().IsNewMonth(Ms(2027, 5, 15)));
    EXPECT_FALSE(Clock().IsNewYear(Ms(2027, 1, 15)));
}

TEST_F(ZkTimeTest, StartAndEndOfMonth) {
    // The end is the month's last millisecond, not the first of the next month, so a time already
    // there maps to itself.
    EXPECT_EQ(ZkTime::EndOfMonth(Ms(2028, 2, 10, 8)), Ms(2028, 2, 29, 23, 59, 59, 999)) << "leap February";
    EXPECT_EQ(ZkTime::EndOfMonth(Ms(2027, 2, 10)), Ms(2027, 2, 28, 23, 59, 59, 999));
    EXPECT_EQ(ZkTime::EndOfMonth(Ms(2100, 2, 1)), Ms(2100, 2, 28, 23, 59, 59, 999)) << "no leap day in 2100";
    EXPECT_EQ(ZkTime::EndOfMonth(Ms(2026, 12, 31, 23, 59, 59, 999)), Ms(2026, 12, 31, 23, 59, 59, 999));

    EXPECT_EQ(ZkTime::StartOfMonth(Ms(2026, 6, 17, 13), 1), Ms(2026, 6, 1));
    EXPECT_EQ(ZkTime::StartOfMonth(Ms(2028, 2, 3), 29), Ms(2028, 2, 29));
    // The second argument is a day of the given month. One that the month lacks throws instead of
    // rolling over into a neighbouring month.
    EXPECT_THROW(ZkTime::StartOfMonth(Ms(2027, 2, 3), 29), std::out_of_range);
    EXPECT_THROW(ZkTime::StartOfMonth(Ms(2027, 4, 3), 0), std::out_of_range);
}

TEST_F(ZkTimeTest, Conversions) {
    EXPECT_EQ(ZkTime::TimestampToTicks(0), 621'355'968'000'000'000);
    EXPECT_EQ(ZkTime::TimestampToTicks(1), 621'355'968'000'010'000);
    // A millisecond is 10,000 ticks, so 19,999 ticks past the epoch are cut to 1 ms; going from
    // ticks to a timestamp loses the part below a millisecond.
    EXPECT_EQ(ZkTime::TicksToTimestamp(621'355'968'000'019'999), 1) << "integer division";
    EXPECT_EQ(ZkTime::TicksToTimestamp(ZkTime::TimestampToTicks(Ms(2026, 6, 1, 1, 2, 3, 4))), Ms(2026, 6, 1, 1, 2, 3, 4));

    const engine::DateTime d = ZkTime::TimestampToDateTime(Ms(2026, 6, 7, 22, 30, 15, 250));
    EXPECT_EQ(d.ToString(), "2026-06-07 22:30:15.250") << "the UTC date and time";
    EXPECT_EQ(ZkTime::TicksToDateTime(d.Ticks()), d);
    EXPECT_EQ(ZkTime::TimestampToWeekDays(Ms(2026, 6, 7, 22)), 0) << "Sunday";
    EXPECT_EQ(ZkTime::TimestampToWeekDays(0), 4) << "1970-01-01 was a Thursday";
    EXPECT_EQ(ZkTime::MillisecondsToTimeSpan(1500).Ticks(), 15'000'000);
    EXPECT_EQ(ZkTime::TicksToTimeSpan(42).Ticks(), 42);

    EXPECT_EQ(ZkTime::TimeSpanToDateTimeUTC(Ms(2026, 6, 7, 22)).ToString(), "2026-06-07 22:00:00.000")
        << "no offset by default";
    // The offset is set through a static call, so the check without an offset has to come first.
    // Seven hours added to 22:00 give 05:00 on the next date, and the result is marked as local
    // time.
    engine::SystemInfo::SetBaseUtcOffsetMs(7 * 3'600'000);
    const engine::DateTime local = ZkTime::TimeSpanToDateTimeUTC(Ms(2026, 6, 7, 22));
    EXPECT_EQ(local.ToString(), "2026-06-08 05:00:00.000");
    EXPECT_EQ(local.Kind(), engine::DateTimeKind::Local);
}

} // namespace
