// The SDK layer's utilities: time values, money and number texts, screen
// shape and density, banner sizes, the API level and the screen resolution.

#include "sdk/SdkUtil.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>

#include "GameHelperFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemInfo.h"

using engine::DateTime;
using engine::Screen;
using zentrik::sdk::SdkUtil;

namespace {

// Amounts stay in full below 10,000, then are cut down to whole units, not rounded: 1,500,000
// gives "1M" and 999,999 gives "999K". Negative amounts are never shortened, and B is the largest
// unit here, so nine trillion reads "9000B".
TEST(SdkUtilTest, MoneyTexts) {
    struct Case {
        std::int64_t money;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},           {9'999, "9999"},        {10'000, "10K"},           {999'999, "999K"},
        {1'000'000, "1M"},  {1'500'000, "1M"},      {999'999'999, "999M"},     {2'000'000'000, "2B"},
        {-5, "-5"},         {-20'000, "-20000"},    {9'000'000'000'000, "9000B"},
    };
    for (const Case& c : cases) EXPECT_EQ(SdkUtil::convertMoneyToString(c.money), c.text) << c.money;
}

TEST(SdkUtilTest, DotGrouping) {
    struct Case {
        std::int64_t value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},          {999, "999"},           {1'000, "1.000"},   {1'234'567, "1.234.567"},
        {100'000, "100.000"}, {-123, "-123"},      {-1'234, "-1.234"}, {-123'456, "-123.456"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SdkUtil::converMoney(c.value), c.text) << c.value;
        // The cast loses nothing, since the table's values all fit in an int; keep new rows within
        // that range or the two functions need separate tables.
        EXPECT_EQ(SdkUtil::formatNumber(static_cast<int>(c.value)), c.text) << c.value;
    }
    // The smallest 64-bit value has no positive counterpart, so grouping cannot rely on negating
    // it in the same type.
    EXPECT_EQ(SdkUtil::converMoney(INT64_MIN), "-9.223.372.036.854.775.808");
    EXPECT_EQ(SdkUtil::converMoneyK(999), "999");
    EXPECT_EQ(SdkUtil::converMoneyK(1'000), "1");
    // From 1,000 up the last three digits are dropped before grouping: 12,345,678 becomes 12,345
    // and prints as "12.345".
    EXPECT_EQ(SdkUtil::converMoneyK(12'345'678), "12.345");
    EXPECT_EQ(SdkUtil::converMoneyK(-4'000), "-4.000") << "below 1000, so unchanged";
    EXPECT_EQ(SdkUtil::getMoney(1'002'003), "1,002,003");
    EXPECT_EQ(SdkUtil::getMoney(-45'000), "-45,000");
}

TEST(SdkUtilTest, TimeTexts) {
    // 90,061 seconds are 25 hours, 1 minute and 1 second. Minutes and seconds are padded to two
    // digits, while hours are not, as the "0:00:00" below shows.
    EXPECT_EQ(SdkUtil::int2TimeString(25 * 3600 + 61), "25:01:01") << "hours are not wrapped";
    EXPECT_EQ(SdkUtil::int2TimeString(0), "0:00:00");
    EXPECT_EQ(SdkUtil::int2TimeString(59), "0:00:59");
    EXPECT_EQ(SdkUtil::int2TimeString(3600 * 100 + 9 * 60), "100:09:00");
}

// The tests that move the device's screen, memory or clock, each on a fresh
// device.
class SdkUtilDeviceStateTest : public SandboxTest {};

TEST_F(SdkUtilDeviceStateTest, TimeValues) {
    // 10^12 is read as seconds, some 31,700 years: past the calendar's end,
    // so the last instant, with one line; one more is milliseconds.
    engine::LogCapture log;
    const DateTime asSeconds = SdkUtil::timeStamp2DateTime(1'000'000'000'000);
    EXPECT_EQ(asSeconds.Ticks(), DateTime::kMaxTicks);
    // The count is taken here, before the other out-of-range values further down could add to it.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    // Read as milliseconds, this is 1,000,000,000 seconds and 1 ms after the Unix epoch, hence the
    // .001 at the end.
    const DateTime asMs = SdkUtil::timeStamp2DateTime(1'000'000'000'001);
    EXPECT_EQ(asMs.ToString(), "2001-09-09 01:46:40.001") << "above 10^12, milliseconds";
    EXPECT_EQ(SdkUtil::timeStamp2DateTime(999'999'999'999).Ticks(), DateTime::kMaxTicks);
    EXPECT_EQ(SdkUtil::timeStamp2DateTime(1'700'000'000).ToString(), "2023-11-14 22:13:20.000") << "seconds";
    // As seconds this lies more than 3,100 years before 1970, so the result is held at tick 0
    // instead of going negative.
    EXPECT_EQ(SdkUtil::timeStamp2DateTime(-100'000'000'000).Ticks(), 0) << "before the calendar's start";
    EXPECT_EQ(asMs.Kind(), engine::DateTimeKind::Utc);
    EXPECT_EQ(SdkUtil::timeStamp2DateTime(86'400).ToString(), "1970-01-02 00:00:00.000");

    EXPECT_EQ(SdkUtil::toTimestamp(asMs), 1'000'000'000'001);
    // The expected number is midnight UTC on that date: a value marked Local is converted from its
    // clock reading, with no zone offset applied.
    EXPECT_EQ(SdkUtil::toTimestamp(DateTime(2026, 1, 1, engine::DateTimeKind::Local)), 1'767'225'600'000)
        << "whatever the kind";
    // A tick is 100 nanoseconds, so one millisecond is 10,000 ticks.
    EXPECT_EQ(SdkUtil::MillisecondToTimeSpan(2).Ticks(), 20'000);

    clock.Set(1'767'225'600'123);
    EXPECT_EQ(SdkUtil::CurrentTimeMilis(), 1'767'225'600'123);
}

// The result follows the calendar dates and not the elapsed time, so a gap of one millisecond
// across midnight counts as a whole day.
TEST(SdkUtilTest, SubDayCountsCalendarPositions) {
    const std::int64_t jan1 = 1'767'225'600'000;          // 2026-01-01, ms
    const std::int64_t jan1Seconds = jan1 / 1000;
    EXPECT_EQ(SdkUtil::SubDay(jan1 + 86'400'000 * 10LL, jan1), 10);
    EXPECT_EQ(SdkUtil::SubDay(jan1, jan1Seconds), 0) << "ms and seconds mixed";
    EXPECT_EQ(SdkUtil::SubDay(jan1, jan1 - 1), 1) << "the day before, a millisecond earlier";
    // 2024 has 366 days, but a year apart counts 365.
    EXPECT_EQ(SdkUtil::SubDay(DateTime(2025, 1, 1), DateTime(2024, 1, 1)), 365);
    // 1 March is day 60 of 2025 but day 61 of 2024, so 365 for the year plus 60 minus 61 gives
    // 364, although 365 days really pass.
    EXPECT_EQ(SdkUtil::SubDay(DateTime(2025, 3, 1), DateTime(2024, 3, 1)), 364);
}

TEST_F(SdkUtilDeviceStateTest, ScreenShapeDensityAndBanners) {
    struct Shape {
        int width, height;
        bool tablet;
    };
    // The long side over the short side decides, in either orientation: 2048/1536 is about 1.33
    // and counts as a tablet. The 1649 and 1650 rows pin the limit between 1.649 and 1.65, and a
    // zero width must give false instead of a division problem.
    const Shape shapes[] = {{1080, 1920, false}, {1536, 2048, true}, {2048, 1536, true},
                            {1000, 1649, true},  {1000, 1650, false}, {0, 1920, false}};
    for (const Shape& s : shapes) {
        Screen::SetResolution(s.width, s.height, true);
        EXPECT_EQ(SdkUtil::isiPad(), s.tablet) << s.width << "x" << s.height;
    }

    struct Density {
        float reported, used;
    };
    // Zero and negative densities fall back to 264. Values up to 1.0 are scaled by 1.5, so 0.75
    // becomes 1.125, while 1.5 and above pass through unchanged.
    const Density densities[] = {{0.0f, 264.0f}, {-3.0f, 264.0f}, {0.75f, 1.125f}, {1.0f, 1.5f}, {1.5f, 1.5f}, {420.0f, 420.0f}};
    for (const Density& d : densities) {
        Screen::SetDpi(d.reported);
        EXPECT_FLOAT_EQ(SdkUtil::ScreenDpi(), d.used) << d.reported;
    }
    // The capture starts after the loop, so the lines found below come from the 320 reading alone.
    engine::LogCapture log;
    Screen::SetDpi(320.0f);
    SdkUtil::ScreenDpi();
    EXPECT_TRUE(log.Contains("travok: Android dpi=320"));
    EXPECT_TRUE(log.Contains("travok: screen dpi=320"));

    Screen::SetResolution(1080, 1920, true);
    // At 320 dpi one dp is 320/160 = 2 pixels, so 50 dp gives 100. The 120 below is therefore 60
    // dp, and the tablet's 200 is 100 dp.
    EXPECT_FLOAT_EQ(SdkUtil::GetSizeBanner(50), 100.0f);
    EXPECT_FLOAT_EQ(SdkUtil::getHeightBanner(), 120.0f);
    Screen::SetResolution(1536, 2048, true);
    EXPECT_FLOAT_EQ(SdkUtil::GetSizeBanner(50), 180.0f) << "90 dp on a tablet";
    EXPECT_FLOAT_EQ(SdkUtil::getHeightBanner(), 200.0f);
    Screen::SetDpi(0.0f);
    // The two sizes part here: GetSizeBanner uses the reported density of 0, while getHeightBanner
    // uses the fallback of 264 and gives 165 pixels on this tablet shape.
    EXPECT_FLOAT_EQ(SdkUtil::GetSizeBanner(50), 0.0f) << "the engine's own density";
    EXPECT_FLOAT_EQ(SdkUtil::getHeightBanner(), 264.0f * 100.0f / 160.0f);
}

TEST_F(SdkUtilDeviceStateTest, ResolutionIsAPercentOfTheSizeAtFirstUse) {
    Screen::SetResolution(1081, 1921, false);
    // Odd sizes show the rounding: half of 1081 is 540.5 and half of 1921 is 960.5, and both are
    // cut down. The call also switches to full screen, which was off before.
    SdkUtil::setScreenResolution(50);
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    EXPECT_TRUE(Screen::fullScreen());
    SdkUtil::setScreenResolution(100);
    EXPECT_EQ(Screen::width(), 1081) << "of the size first seen, not the current one";
    EXPECT_EQ(SdkUtil::ScreenOriginSize(), (std::pair<int, int>{1081, 1921}));
}

TEST_F(SdkUtilDeviceStateTest, DeviceStrengthAndLogs) {
    // 3999 and 4000 sit on either side of the limit, and the limit itself counts as strong.
    engine::SystemInfo::SetSystemMemorySize(3999);
    EXPECT_FALSE(SdkUtil::isDevicesStrong());
    engine::SystemInfo::SetSystemMemorySize(4000);
    EXPECT_TRUE(SdkUtil::isDevicesStrong());
    EXPECT_FALSE(SdkUtil::isLog());
    engine::LogCapture log;
    SdkUtil::logd("a");
    SdkUtil::logW("b");
    SdkUtil::logE("c");
    // With isLog false, none of the three helpers may write a line, the error one included.
    EXPECT_TRUE(log.Lines().empty());
}

class SdkUtilDeviceTest : public GameHelperFixture {};

// The order of the reads matters. A failed read gives 0 and is not remembered, so the next call
// tries again; after the first success the value is fixed, even when the device's field changes.
TEST_F(SdkUtilDeviceTest, TheApiLevelIsReadOnceItCanBe) {
    device.framework().Unregister();
    EXPECT_EQ(SdkUtil::getAndroidBuildVersion(), 0) << "no build-version class";
    device.framework().Register();
    device.framework().buildVersion().SetStaticField("SDK_INT", platform::android::JValue(33));
    EXPECT_EQ(SdkUtil::getAndroidBuildVersion(), 33);
    device.framework().buildVersion().SetStaticField("SDK_INT", platform::android::JValue(35));
    EXPECT_EQ(SdkUtil::getAndroidBuildVersion(), 33) << "the first successful read is kept";
}

TEST_F(SdkUtilDeviceTest, PlayerNames) {
    // A fixed seed makes the two random letters the same on each run.
    engine::Random::InitState(7);
    clock.Set(1'767'225'612'345);  // 1767225612 s: the name ends in 5612
    const std::string name = SdkUtil::genPlayerName();
    // Seven characters of "Player_", two lower-case letters and the last four digits of the clock
    // in seconds make 13.
    ASSERT_EQ(name.size(), 13u) << name;
    EXPECT_TRUE(name.starts_with("Player_")) << name;
    EXPECT_TRUE(std::islower(static_cast<unsigned char>(name[7])) && std::islower(static_cast<unsigned char>(name[8]))) << name;
    EXPECT_TRUE(name.ends_with("5612")) << name;
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(SdkUtil::kKeyNamePlayer)) << "not stored";
    // A stored name wins over generation and comes back as it is, without the prefix or digits.
    engine::PlayerPrefs::SetString(SdkUtil::kKeyNamePlayer, "Rope Master");
    EXPECT_EQ(SdkUtil::genPlayerName(), "Rope Master");
}

} // namespace
