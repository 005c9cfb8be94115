// The event kinds' timing: the current or next occurrence of each schedule,
// records that must give a window or none without failing, and where the
// records come from (the remote document and its file, the built-in data).

#include "events/ConfigEventController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "core/SaveLoadUtil.h"
#include "core/ZkTime.h"
#include "engine/assets/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/time/DateTime.h"
#include "tests/support/Sandbox.h"

namespace {

// Unix ms of a UTC date and time.
std::int64_t Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0) {
    // The kind is given as UTC so that the expected values do not depend on the time zone of the
    // machine running the tests.
    const engine::DateTime at(year, month, day, hour, minute, second, ms, engine::DateTimeKind::Utc);
    return gametime::ZkTime::TicksToTimestamp(at.Ticks());
}

// Windows are compared as text so that a failure shows dates and not long numbers. Milliseconds
// are included, so nothing is lost by it, and 0, which means no occurrence, stays "0" and cannot
// be taken for a date in 1970.
std::string Show(std::int64_t ms) {
    if (ms == 0) return "0";
    const engine::DateTime at = gametime::ZkTime::TimestampToDateTime(ms);
    std::ostringstream out;
    out << at.Year() << "-" << at.Month() << "-" << at.Day() << " " << at.Hour() << ":" << at.Minute() << ":"
        << at.Second() << "." << at.Millisecond();
    return out.str();
}

// Weekdays count from 0 for Sunday, so 1 is Monday and 6 is Saturday. The duration is in hours
// from activeHour and may run past midnight.
EventDataConfig Daily(std::int32_t hour, float duration, std::vector<std::int32_t> days) {
    EventDataConfig record;
    record.eventType = ConfigEventType::Daily;
    record.activeHour = hour;
    record.duration = duration;
    record.daysOfWeek = std::move(days);
    return record;
}

// The cycle is a number of weeks, and the surplus is the remainder that a week's number must leave
// when divided by it.
EventDataConfig Weekly(std::int32_t day, std::int32_t hour, float duration, std::int32_t cycle,
                       std::int32_t surplus = 0) {
    EventDataConfig record;
    record.eventType = ConfigEventType::Weekly;
    record.weeklyActiveDay = day;
    record.activeHour = hour;
    record.duration = duration;
    record.weeklyCycle = cycle;
    record.weeklyCycleSurplus = surplus;
    return record;
}

EventDataConfig Monthly(std::int32_t startDay, std::int32_t hour, float duration) {
    EventDataConfig record;
    record.eventType = ConfigEventType::Monthly;
    record.monthlyStartDay = startDay;
    record.activeHour = hour;
    record.duration = duration;
    return record;
}

// The instants are Unix ms in UTC; an active and end of 0 mean that the record gives no
// occurrence.
struct WindowCase {
    const char* name;
    EventDataConfig record;
    std::int64_t now;
    std::int64_t active;
    std::int64_t end;
};

// Both results start at -1, which no case expects, so a call that returns without writing them
// fails even where 0 is the right answer.
void ExpectWindows(const std::vector<WindowCase>& cases) {
    for (const WindowCase& c : cases) {
        std::int64_t active = -1;
        std::int64_t end = -1;
        ConfigEventController::GetEventTime(c.record, c.now, active, end);
        EXPECT_EQ(Show(active), Show(c.active)) << c.name;
        EXPECT_EQ(Show(end), Show(c.end)) << c.name;
    }
}

// Opened in binary mode because the tests compare the saved text byte for byte. A file that cannot
// be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ConfigEventTest : public SandboxTest {
protected:
    std::filesystem::path ConfigFile() const {
        return sandbox.persistentPath() / ConfigEventController::FILE_CONFIG_ALL_EVENT;
    }
};

} // namespace

// 2026-01-05 is a Monday; its week is week 1356 counted from Monday 2000-01-10.
TEST(ConfigEventWindowTest, SchedulesGiveTheCurrentOrNextOccurrence) {
    // Starts at 20:00 and lasts 8 hours, so it ends on Tuesday at 04:00: early on Tuesday the
    // window that began the day before is still the current one.
    const EventDataConfig mondayNight = Daily(20, 8.0F, {1});
    // 72 hours from Friday 00:00 end on Monday 00:00, so the window fills the weekend up to the
    // turn of the week.
    const EventDataConfig fridayToMonday = Weekly(5, 0, 72.0F, 1);
    // Week 1356 leaves 0 when divided by 2, so Friday 9 January fits surplus 0 and its window is
    // open at noon. With surplus 1 the same instant gives the 16th, which lies in week 1357.
    const EventDataConfig evenFridays = Weekly(5, 0, 24.0F, 2, 0);
    // 744 hours are 31 days. From 1 March they would end at 00:00 on 1 April, and the window is
    // cut to the last millisecond of March; in February it is cut to the 28th.
    const EventDataConfig wholeMonth = Monthly(1, 0, 744.0F);
    // 96 hours are four days, so the end falls in the next month and depends on the length of the
    // current one: 28 March leads to 1 April, 28 April to 2 May. On the first days of a month the
    // previous month's window has to be looked at too.
    const EventDataConfig fromThe28th = Monthly(28, 0, 96.0F);
    EventDataConfig special;
    special.eventType = ConfigEventType::Special;
    // The bounds of a special event come back as they stand, even when they are long past; telling
    // whether it is over is left to the caller.
    special.specialStartTime = 1234;
    special.specialEndTime = 5678;

    // The end does not belong to the window: at 03:59:59.999 Monday's window is still current, and
    // at 04:00 sharp the next week's is given. The case with two days asks on Thursday noon, when
    // Wednesday's window ended at 02:00, so Saturday's comes next.
    ExpectWindows({
        {"daily, Monday 21:00", mondayNight, Utc(2026, 1, 5, 21), Utc(2026, 1, 5, 20), Utc(2026, 1, 6, 4)},
        {"daily, Tuesday 05:00", mondayNight, Utc(2026, 1, 6, 5), Utc(2026, 1, 12, 20), Utc(2026, 1, 13, 4)},
        {"daily, end one ms ahead", mondayNight, Utc(2026, 1, 6, 3, 59, 59, 999), Utc(2026, 1, 5, 20),
         Utc(2026, 1, 6, 4)},
        {"daily, end equal to now", mondayNight, Utc(2026, 1, 6, 4), Utc(2026, 1, 12, 20), Utc(2026, 1, 13, 4)},
        {"daily, two days", Daily(22, 4.0F, {3, 6}), Utc(2026, 1, 8, 12), Utc(2026, 1, 10, 22),
         Utc(2026, 1, 11, 2)},
        {"weekly D = 8, Saturday noon", fridayToMonday, Utc(2026, 1, 10, 12), Utc(2026, 1, 9), Utc(2026, 1, 12)},
        {"weekly D = 8, Monday", fridayToMonday, Utc(2026, 1, 12, 1), Utc(2026, 1, 16), Utc(2026, 1, 19)},
        {"cycle 2, even Friday", evenFridays, Utc(2026, 1, 9, 12), Utc(2026, 1, 9), Utc(2026, 1, 10)},
        {"cycle 2, the Saturday after", evenFridays, Utc(2026, 1, 10), Utc(2026, 1, 16), Utc(2026, 1, 17)},
        {"cycle 2, the Sunday after", evenFridays, Utc(2026, 1, 11, 23), Utc(2026, 1, 16), Utc(2026, 1, 17)},
        {"cycle 2, odd Monday", evenFridays, Utc(2026, 1, 12, 8), Utc(2026, 1, 23), Utc(2026, 1, 24)},
        {"cycle 2, surplus 1", Weekly(5, 0, 24.0F, 2, 1), Utc(2026, 1, 9, 12), Utc(2026, 1, 16), Utc(2026, 1, 17)},
        {"weekly day 0 ends on Sunday", Weekly(0, 10, 4.0F, 1), Utc(2026, 1, 8), Utc(2026, 1, 11, 10),
         Utc(2026, 1, 11, 14)},
        {"monthly 744 h", wholeMonth, Utc(2026, 3, 10, 9), Utc(2026, 3, 1), Utc(2026, 3, 31, 23, 59, 59, 999)},
        {"monthly 744 h, 28-day month", wholeMonth, Utc(2026, 2, 1), Utc(2026, 2, 1),
         Utc(2026, 2, 28, 23, 59, 59, 999)},
        {"monthly 744 h from 05:00, before it", Monthly(1, 5, 744.0F), Utc(2026, 2, 1, 4), Utc(2026, 1, 1, 5),
         Utc(2026, 2, 1, 5)},
        {"day 28 + 96 h, the 2nd of a 30-day month", fromThe28th, Utc(2026, 4, 2, 12), Utc(2026, 4, 28),
         Utc(2026, 5, 2)},
        {"day 28 + 96 h, the 30th of a 31-day month", fromThe28th, Utc(2026, 3, 30), Utc(2026, 3, 28),
         Utc(2026, 4, 1)},
        {"day 28 + 96 h, on the 1st, before the end", Monthly(28, 6, 96.0F), Utc(2026, 4, 1, 5), Utc(2026, 3, 28, 6),
         Utc(2026, 4, 1, 6)},
        {"monthly, ends within the month", Monthly(10, 8, 30.0F), Utc(2026, 1, 12), Utc(2026, 2, 10, 8),
         Utc(2026, 2, 11, 14)},
        {"special, whatever now is", special, Utc(2030, 1, 1), 1234, 5678},
    });
}

TEST(ConfigEventWindowTest, RecordsWithoutAScheduleGiveNoOccurrence) {
    // Everything but the type is valid for a daily event, so only the unknown type can be the
    // reason for no occurrence.
    EventDataConfig unknownType = Daily(0, 1.0F, {1});
    unknownType.eventType = static_cast<ConfigEventType>(7);
    const std::int64_t now = Utc(2026, 1, 7, 12);
    ExpectWindows({
        {"weekly cycle 0", Weekly(5, 0, 24.0F, 0), now, 0, 0},
        {"weekly cycle -3", Weekly(5, 0, 24.0F, -3), now, 0, 0},
        {"event type 7", unknownType, now, 0, 0},
        {"daily without weekdays", Daily(20, 8.0F, {}), now, 0, 0},
    });
}

// Records from outside the game: each gives a window or none, never a failure.
TEST(ConfigEventWindowTest, UnsafeRecordsGiveAWindowOrNone) {
    // A NaN compares false with everything, so a plain check for a duration below 0 lets it
    // through; it needs a case of its own, as does infinity.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // A Wednesday in a month of 30 days, which the weekday and day 31 cases below rely on.
    const std::int64_t now = Utc(2026, 4, 15, 12);
    // One bad value is enough for no occurrence, but bad weekdays in a list are only left out: {9,
    // 1} still gives Monday 20 April. A long duration is no fault in itself: 2400 hours are 100
    // days, so the window from 20 March to 28 June is open on 15 April.
    ExpectWindows({
        {"hour 24", Daily(24, 2.0F, {1}), now, 0, 0},
        {"hour -1", Weekly(5, -1, 2.0F, 1), now, 0, 0},
        {"hour 1000", Monthly(3, 1000, 2.0F), now, 0, 0},
        {"negative duration", Daily(20, -8.0F, {1}), now, 0, 0},
        {"NaN duration", Weekly(5, 0, nan, 1), now, 0, 0},
        {"infinite duration", Monthly(3, 0, infinity), now, 0, 0},
        {"duration past 32-bit hours", Daily(0, 3.0e9F, {1}), now, 0, 0},
        {"weekly day 8", Weekly(8, 0, 24.0F, 1), now, 0, 0},
        {"weekly day unset (-1)", Weekly(-1, 0, 24.0F, 1), now, 0, 0},
        {"daily weekdays all out of range", Daily(20, 8.0F, {7, -1, 100}), now, 0, 0},
        {"daily out-of-range weekdays left out", Daily(20, 8.0F, {9, 1}), now, Utc(2026, 4, 20, 20),
         Utc(2026, 4, 21, 4)},
        {"monthly day 0", Monthly(0, 0, 24.0F), now, 0, 0},
        {"monthly day 32", Monthly(32, 0, 24.0F), now, 0, 0},
        // April has no 31st: that occurrence is over, the next is May's.
        {"monthly day 31 in a 30-day month", Monthly(31, 0, 24.0F), now, Utc(2026, 5, 1), Utc(2026, 5, 2)},
        // February has no 29th and January's occurrence (end day 30 - 31) is
        // over: the next one counts on from February's end.
        {"monthly end day before the month", Monthly(29, 0, 24.0F), Utc(2026, 2, 10), Utc(2026, 3, 1),
         Utc(2026, 3, 2)},
        {"monthly duration of months", Monthly(20, 0, 2400.0F), now, Utc(2026, 3, 20), Utc(2026, 6, 28)},
        {"weekly negative surplus", Weekly(5, 0, 24.0F, 2, -5), Utc(2026, 1, 9, 12), Utc(2026, 1, 2),
         Utc(2026, 1, 3)},
    });
}

TEST(ConfigEventWindowTest, CalendarSteps) {
    const std::int64_t wednesdayNoon = Utc(2026, 1, 7, 12);
    EXPECT_EQ(ConfigEventController::GetTimeUntilNextDayOfWeek(0, wednesdayNoon, 5, 3), Utc(2026, 1, 9, 3));
    // On the same weekday the hour decides: 13:00 is still ahead of noon and gives today, while
    // 12:00 equals now, does not count as next, and gives the following Wednesday.
    EXPECT_EQ(ConfigEventController::GetTimeUntilNextDayOfWeek(0, wednesdayNoon, 3, 13), Utc(2026, 1, 7, 13));
    EXPECT_EQ(ConfigEventController::GetTimeUntilNextDayOfWeek(0, wednesdayNoon, 3, 12), Utc(2026, 1, 14, 12));
    // The first argument adds whole weeks to the next match: the next Monday is 12 January, and
    // two weeks more give the 26th.
    EXPECT_EQ(ConfigEventController::GetTimeUntilNextDayOfWeek(2, wednesdayNoon, 1, 0), Utc(2026, 1, 26));
    EXPECT_EQ(ConfigEventController::GetTimeUntilNextDayOfWeek(0, wednesdayNoon / 1000, 5, 3), Utc(2026, 1, 9, 3))
        << "an instant in seconds";
    // The time of day is kept and today never counts, so asking on a Wednesday for Wednesday gives
    // a full week later. Of several days the nearest wins: Thursday the 8th comes before Sunday
    // the 11th. An empty list gives 0.
    EXPECT_EQ(ConfigEventController::GetTimeToNearestDay(wednesdayNoon, {3}), Utc(2026, 1, 14, 12));
    EXPECT_EQ(ConfigEventController::GetTimeToNearestDay(wednesdayNoon, {0, 4}), Utc(2026, 1, 8, 12));
    EXPECT_EQ(ConfigEventController::GetTimeToNearestDay(wednesdayNoon, {}), 0);
    EXPECT_EQ(ConfigEventController::GetStringKey(EEventConfig::Event_Golden_2), "event_golden_2");
    // Difficulties below and above the usual ones still give a multiplier: -4 gives 1 and 9 gives
    // 5.
    EXPECT_EQ(ConfigEventController::GetMutilPointByDifficult(-4), 1);
    EXPECT_EQ(ConfigEventController::GetMutilPointByDifficult(1), 3);
    EXPECT_EQ(ConfigEventController::GetMutilPointByDifficult(9), 5);
}

TEST_F(ConfigEventTest, EveryKindHasABuiltInRecordAndTheGoldenVariantsTakeTurns) {
    // The loop runs over the enum's own entries, so a kind added without a built-in record fails
    // here. The key goes into the path: Event_Golden_2 looks for
    // "ConfigEvent/event_golden_2_config".
    for (const auto& entry : engine::EnumTraits<EEventConfig>::entries) {
        const std::string path = "ConfigEvent/" + ConfigEventController::GetStringKey(entry.value) + "_config";
        EXPECT_TRUE(engine::Resources::LoadJson(path).has_value()) << path;
    }
    const EventDataConfig golden = ConfigEventController::GetDataEventConfig(EEventConfig::Event_Golden);
    const EventDataConfig golden2 = ConfigEventController::GetDataEventConfig(EEventConfig::Event_Golden_2);
    EXPECT_GT(golden.levelUnlock, 0);
    EXPECT_GT(golden2.levelUnlock, 0);
    // Exactly one of the two runs at any time but the turn of the week.
    for (const std::int64_t now : {Utc(2026, 1, 1), Utc(2026, 1, 5, 0, 0, 1), Utc(2026, 1, 11, 23), Utc(2026, 1, 14)}) {
        std::int64_t active = 0, end = 0, active2 = 0, end2 = 0;
        ConfigEventController::GetEventTime(golden, now, active, end);
        ConfigEventController::GetEventTime(golden2, now, active2, end2);
        // Both comparisons are strict, so at the very start of a window neither variant may count
        // as open. The instants tested avoid that moment; the nearest is one second after Monday
        // 00:00.
        const bool open = active < now && now < end;
        const bool open2 = active2 < now && now < end2;
        EXPECT_NE(open, open2) << Show(now);
        // The open variant's end must equal the other's start, so the two follow each other with
        // no gap and no overlap.
        EXPECT_EQ(open ? end : end2, open ? active2 : active) << "the other variant follows on " << Show(now);
    }
}

TEST_F(ConfigEventTest, RemoteTimingIsKeptInItsFileAndReadOncePerProcess) {
    // The document mixes a full record, a null one and a kind the game does not know. The number 3
    // is read as the Special type.
    ConfigEventController::SetDataEventConfig(
        R"({"configAllEvent": {"Event_Golden": {"eventType": 3, "levelUnlock": 4, "specialStartTime": 10,)"
        R"( "specialEndTime": 20}, "Event_Golden_2": null, "Event_Unknown": {"levelUnlock": 9}}})");
    const EventDataConfig golden = ConfigEventController::GetDataEventConfig(EEventConfig::Event_Golden);
    EXPECT_EQ(golden.eventType, ConfigEventType::Special);
    EXPECT_EQ(golden.levelUnlock, 4);
    EXPECT_EQ(golden.specialEndTime, 20);
    // A null record and a kind the document lacks read the built-in record.
    EXPECT_EQ(ConfigEventController::GetDataEventConfig(EEventConfig::Event_Golden_2).eventType,
              ConfigEventType::Weekly);
    EXPECT_EQ(ConfigEventController::GetDataEventConfig(EEventConfig::Event_Sky_Race).levelUnlock, 0);

    const std::string saved = ReadFile(ConfigFile());
    // The file holds the parsed document and not the received text: fields that were left out
    // appear with their defaults, such as -1 for weeklyActiveDay, the null record stays null, and
    // the unknown kind is gone.
    EXPECT_EQ(saved, R"({"configAllEvent":{"Event_Golden":{"eventType":3,"levelUnlock":4,"levelShowUnlock":0,)"
                     R"("levelDownloadAssets":0,"activeHour":0,"duration":0.0,"playTime":-1.0,"daysOfWeek":[],)"
                     R"("weeklyActiveDay":-1,"weeklyCycle":0,"weeklyCycleSurplus":0,"monthlyStartDay":0,)"
                     R"("specialStartTime":10,"specialEndTime":20},"Event_Golden_2":null}})");

    // Unreadable texts keep the document in force and its file.
    for (const char* broken : {"{broken", "null", "[1, 2]", R"({"configAllEvent": 5})",
                               R"({"configAllEvent": {"Event_Golden": {"levelUnlock": "four"}}})"}) {
        // The last two texts are valid JSON with a value of the wrong type. One such field rejects
        // the whole document, so memory and file both stay as they were and no half-read state can
        // arise.
        ConfigEventController::SetDataEventConfig(broken);
        EXPECT_EQ(ConfigEventController::GetDataEventConfig(EEventConfig::Event_Golden).levelUnlock, 4) << broken;
        EXPECT_EQ(ReadFile(ConfigFile()), saved) << broken;
    }

    // The next launch reads the file at its first request, and only then.
    sandbox.Relaunch();
    EXPECT_EQ(ConfigEventController::GetDataEventConfig(EEventConfig::Event_Golden).levelUnlock, 4);
    // Lets go of the streams kept for the file before the test writes to it from outside.
    master::SaveLoadUtil::ClearCachedStreams();
    // Written by hand, without the digest file the game keeps beside its own saves.
    std::ofstream(ConfigFile(), std::ios::trunc) << R"({"configAllEvent":{"Event_Golden":{"levelUnlock":7}}})";
    // The digest beside the file belongs to the text saved earlier and would not match the one
    // just written. Removing a file that does not exist is no error here.
    std::filesystem::remove(ConfigFile().string() + ".sha256");
    // The file now says 7, but the document was read at the request above and stays in memory, so
    // 4 is still the answer until the relaunch.
    EXPECT_EQ(ConfigEventController::GetDataEventConfig(EEventConfig::Event_Golden).levelUnlock, 4);
    sandbox.Relaunch();
    EXPECT_EQ(ConfigEventController::GetDataEventConfig(EEventConfig::Event_Golden).levelUnlock, 7);

    // An empty text empties the map in force: every kind reads its built-in record.
    ConfigEventController::SetDataEventConfig("");
    EXPECT_EQ(ConfigEventController::GetDataEventConfig(EEventConfig::Event_Golden).eventType,
              ConfigEventType::Weekly);
    // The emptied map is saved as well, in place of the record with level 7, so a later launch
    // would not bring that record back.
    EXPECT_EQ(ReadFile(ConfigFile()), R"({"configAllEvent":{}})");
}

TEST_F(ConfigEventTest, AnUnusableFileReadsAsNoDocument) {
    // Nothing has been saved yet, so the directory may not exist; an ofstream does not create it
    // and would fail without a word, leaving the test with no file to read.
    std::filesystem::create_directories(sandbox.persistentPath());
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the first request reads it.
    std::ofstream(ConfigFile()) << "{not json";
    EXPECT_EQ(ConfigEventController::GetDataEventConfig(EEventConfig::Event_Golden).eventType,
              ConfigEventType::Weekly);
}

TEST_F(ConfigEventTest, RemoteRecordsWithoutAUsableScheduleAreKeptAndNamedInTheLog) {
    // Opened before the document is set, because the records are examined and named in the log at
    // that point and not when a window is asked for.
    engine::LogCapture log;
    // The first record has an hour past 23, the second one bad weekday beside a good one, and the
    // third no weeklyActiveDay, so it reads as the default -1. None of them makes the document
    // unreadable, unlike a value of the wrong type.
    ConfigEventController::SetDataEventConfig(
        R"({"configAllEvent": {"Event_Golden": {"levelUnlock": 6, "activeHour": 30, "daysOfWeek": [1]},)"
        R"( "Event_Golden_2": {"daysOfWeek": [9, 1], "activeHour": 20, "duration": 8},)"
        R"( "Event_Pinata": {"eventType": 1, "weeklyCycle": 1, "duration": 1e40}}})");
    EXPECT_TRUE(log.Contains("the timing of Event_Golden has the start hour 30; it gives no occurrence"));
    EXPECT_TRUE(log.Contains("the timing of Event_Golden_2 leaves out weekday 9"));
    EXPECT_TRUE(log.Contains("the timing of Event_Pinata has the weekly start day -1"));

    const EventDataConfig golden = ConfigEventController::GetDataEventConfig(EEventConfig::Event_Golden);
    EXPECT_EQ(golden.levelUnlock, 6) << "the record stays in force";
    // Starting from -1 shows that the zeros below were written by the call and were not there
    // before.
    std::int64_t active = -1, end = -1;
    ConfigEventController::GetEventTime(golden, Utc(2026, 1, 5, 12), active, end);
    EXPECT_EQ(active, 0);
    EXPECT_EQ(end, 0);
    // Weekday 9 is dropped and Monday stays, so at 21:00 on Monday the window from 20:00 is open
    // and its 8 hours end on Tuesday at 04:00. The record gives no type and is treated as a daily
    // one.
    ConfigEventController::GetEventTime(ConfigEventController::GetDataEventConfig(EEventConfig::Event_Golden_2),
                                        Utc(2026, 1, 5, 21), active, end);
    EXPECT_EQ(Show(active), Show(Utc(2026, 1, 5, 20)));
    EXPECT_EQ(Show(end), Show(Utc(2026, 1, 6, 4)));
}
