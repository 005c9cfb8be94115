/*
 * Picks the timing record of an event kind and computes its occurrence window. Records arrive
 * through SetDataEventConfig or, if none came first, from the saved file on the first
 * GetDataEventConfig call; both paths fill the same statics, and a kind not found there falls back
 * to its built-in resource. GetEventTime zeroes its outputs, lets WindowProblem refuse a record,
 * then hands the daily, weekly and monthly types to their window functions, which may return
 * without writing. Apart from the whole-month case, those functions find the end first and count
 * the start back from it.
 */
#include "events/ConfigEventController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/SaveLoadUtil.h"
#include "core/TypeSave.h"
#include "core/ZkTime.h"
#include "engine/assets/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/text/JsonParse.h"
#include "sdk/GameHelper.h"

namespace {

using Ms = std::int64_t;

constexpr Ms kMsPerHour = ConfigEventController::kMsPerHour;
constexpr Ms kMsPerDay = ConfigEventController::kMsPerDay;
constexpr Ms kMsPerWeek = ConfigEventController::kMsPerWeek;
// The last millisecond of a day, counted from its midnight.
constexpr Ms kDayLastMs = kMsPerDay - 1;
// The largest start hour + duration whose whole hours a 32-bit count holds.
constexpr float kMaxWindowHours = 2147483648.0F;

// Rounds down for a positive b, where plain division rounds toward zero: FloorDiv(-1, 7) is -1,
// not 0. Instants before 1970 therefore land in the right day.
Ms FloorDiv(Ms a, Ms b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

// A calendar date of UTC.
struct WindowDate {
    Ms year;
    Ms month; // 1 … 12
    Ms day;   // 1 … 31
};

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
Ms WindowDaysFromCivil(Ms y, Ms m, Ms d) {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day comes last.
    y -= m <= 2 ? 1 : 0;
    const Ms era = FloorDiv(y, 400);
    const Ms yoe = y - era * 400;
    const Ms doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const Ms doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days, and 719468 shifts the count so that 1970-01-01 is 0: there
    // era is 4 and doe 135080, and 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

WindowDate WindowCivilFromDays(Ms z) {
    z += 719468;
    const Ms era = FloorDiv(z, 146097);
    const Ms doe = z - era * 146097;
    // The corrections take out the leap days, so dividing by 365 gives the year of the era, 0 to
    // 399.
    const Ms yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const Ms doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const Ms mp = (5 * doy + 2) / 153;
    const Ms d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts months from March: 0 to 9 are March to December, 10 and 11 are January and
    // February, which the return line moves into the next calendar year.
    const Ms m = mp < 10 ? mp + 3 : mp - 9;
    return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

Ms WindowDaysInMonth(Ms year, Ms month) {
    static constexpr Ms kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// The month `offset` months after the date's month (day 1).
WindowDate AddMonths(WindowDate date, Ms offset) {
    // Months are counted from zero across years, so the year border needs no special case: January
    // 2024 with offset -1 gives 24287, which is year 2023, month 12.
    const Ms index = date.year * 12 + (date.month - 1) + offset;
    return {FloorDiv(index, 12), index - FloorDiv(index, 12) * 12 + 1, 1};
}

// Midnight of day n of the date's month; days past the month's end or
// before its 1st count on into the neighbouring months.
Ms MonthDayMs(const WindowDate& month, Ms n) {
    // Day 0 is the last day of the month before, and day 31 of a 30-day month is the 1st of the
    // next. MonthlyWindow relies on this.
    return (WindowDaysFromCivil(month.year, month.month, 1) + n - 1) * kMsPerDay;
}

Ms MidnightOf(Ms ms) { return FloorDiv(ms, kMsPerDay) * kMsPerDay; }
// 0 = Sunday … 6 = Saturday (1970-01-01 was a Thursday).
Ms WeekdayOf(Ms ms) {
    // The 4 is Thursday, the weekday of day 0. The remainder can be negative before 1970, which
    // the next line corrects.
    const Ms w = (FloorDiv(ms, kMsPerDay) + 4) % 7;
    return w < 0 ? w + 7 : w;
}
Ms AsMilliseconds(Ms instant) {
    return instant > ConfigEventController::kSecondsOrMilliseconds ? instant : instant * 1000;
}

// The quantities every schedule shares: S = start hour + duration in single
// precision, T = S cut to whole hours, the end hour E and the day shift K.
struct WindowHours {
    float S;
    std::int32_t T;
    std::int32_t E;
    std::int32_t K;
};

// Start hour 20 and duration 30 give S = 50, E = 2 and K = 2: the end is at 02:00 two days after
// the start day. The record must have passed WindowProblem, or the cast to 32 bits could overflow.
WindowHours HoursOf(const EventDataConfig& record) {
    WindowHours hours{};
    hours.S = static_cast<float>(record.activeHour) + record.duration;
    hours.T = static_cast<std::int32_t>(hours.S);
    hours.E = hours.T % 24;
    hours.K = hours.T / 24;
    return hours;
}

// The duration in whole hours as milliseconds.
Ms WholeHoursMs(float duration) { return static_cast<Ms>(static_cast<std::int32_t>(duration)) * kMsPerHour; }

// The listed weekdays are start days, so they are shifted by K to become end days. For Monday at
// 20:00 lasting 6 hours, E = 2 and K = 1, so the end day is Tuesday. On Monday at 21:00 the search
// from Monday 02:00 finds Tuesday 02:00, and the start counts back to Monday 20:00.
void DailyWindow(const EventDataConfig& record, Ms now, Ms& active, Ms& end) {
    const WindowHours h = HoursOf(record);
    std::vector<std::int32_t> endDays;
    for (const std::int32_t d : record.daysOfWeek)
        if (d >= 0 && d <= 6) endDays.push_back((d + h.K) % 7);
    // With no usable weekday the outputs stay at the zeros set by GetEventTime.
    if (endDays.empty()) return;
    const Ms candidate = MidnightOf(now) + h.E * kMsPerHour;
    const bool today = std::find(endDays.begin(), endDays.end(), WeekdayOf(now)) != endDays.end();
    // Today's end counts only while it is still ahead; at the end instant itself the search moves
    // on to the next listed day.
    end = today && candidate > now ? candidate : ConfigEventController::GetTimeToNearestDay(candidate, endDays);
    if (end == 0) return;
    active = end - static_cast<Ms>(record.duration * static_cast<float>(kMsPerHour));
}

void WeeklyWindow(const EventDataConfig& record, Ms now, Ms& active, Ms& end) {
    const Ms cycle = record.weeklyCycle;
    // The cycle is a divisor below, so zero must stop here. WindowProblem does not check it, so
    // such a record gives a zero window without a log line.
    if (cycle <= 0) return;
    const WindowHours h = HoursOf(record);
    Ms D = 7;
    Ms wrap = 0;
    // D is the weekday of the end, Monday being 1, and runs past 7 when the occurrence ends in a
    // later week. Start day 5 at hour 0 for 72 hours gives D = 8 and wrap = 1, the Monday after.
    // Start day 0 keeps D at 7, so the end falls on Sunday whatever the duration.
    if (record.weeklyActiveDay != 0) {
        D = record.weeklyActiveDay + static_cast<std::int32_t>(h.S / 24.0F);
        wrap = D > 7 ? 1 : 0;
    }
    // Sunday becomes 7, to compare with D in a week that begins on Monday.
    const Ms weekday = WeekdayOf(now);
    const Ms today = weekday == 0 ? 7 : weekday;
    const Ms hourNow = (now - MidnightOf(now)) / kMsPerHour;
    const float endHourOfDay = std::fmod(h.S, 24.0F);
    const Ms passed = D < today || (D == today && static_cast<float>(hourNow) >= endHourOfDay) ? 1 : 0;
    const auto day = static_cast<std::int32_t>(D);
    const Ms d = ConfigEventController::GetTimeUntilNextDayOfWeek(0, now, day, h.E);
    const Ms e = (d - ConfigEventController::kFirstCycleWeekMs) / kMsPerWeek;
    const Ms k = (wrap - passed + cycle + record.weeklyCycleSurplus - (e % cycle)) % cycle;
    const auto endHour = static_cast<std::int32_t>((static_cast<Ms>(record.duration) + record.activeHour) % 24);
    // One week before d is the end weekday at the end hour, where the helper steps on a full 7
    // days. The result is thus d itself plus k weeks.
    end = ConfigEventController::GetTimeUntilNextDayOfWeek(k, d - kMsPerWeek, day, endHour);
    active = end - WholeHoursMs(record.duration);
}

void MonthlyWindow(const EventDataConfig& record, Ms now, Ms& active, Ms& end) {
    const WindowDate today = WindowCivilFromDays(FloorDiv(now, kMsPerDay));
    const WindowDate current{today.year, today.month, 1};
    const WindowDate previous = AddMonths(current, -1);
    const WindowDate next = AddMonths(current, 1);
    const Ms M = WindowDaysInMonth(current.year, current.month);
    const Ms H = record.activeHour * kMsPerHour;

    // 744 hours are 31 days, but on the 1st they stand for the month at its real length. With
    // start hour 0, a 30-day month runs from the 1st at 00:00 to the 30th at 23:59:59.999. Before
    // the start hour on the 1st, the previous month's window is still the answer.
    if (record.monthlyStartDay == 1 && record.duration == 744.0F) {
        // The whole month.
        const Ms start = MonthDayMs(current, 1) + H;
        if (now < start) {
            end = start;
            active = MonthDayMs(previous, 1) + H;
        } else {
            end = MonthDayMs(current, M) + kDayLastMs + H;
            active = start;
        }
        return;
    }

    const WindowHours h = HoursOf(record);
    // N is the end day counted in the month of the start and may lie past its last day. Start day
    // 28 at hour 0 for 120 hours gives K = 5 and N = 33.
    const Ms N = static_cast<Ms>(record.monthlyStartDay) + h.K;
    const Ms E = h.E * kMsPerHour;
    if (N <= M) {
        const Ms c = MonthDayMs(current, N) + E;
        end = c >= now ? c : MonthDayMs(next, N) + E;
    } else {
        // The occurrence crosses into the following month: the one that began
        // last month ends in this one.
        const Ms P = WindowDaysInMonth(previous.year, previous.month);
        // With N = 33 in a 30-day month after a 31-day one, last month's occurrence ends on day 2
        // of this month. Once that has passed, the one starting this month ends on day 3 of the
        // next.
        const Ms c = MonthDayMs(current, N - P) + E;
        end = c > now ? c : MonthDayMs(next, N - M) + E;
    }
    // The duration is cut to whole hours just as the end was, so the start lands on the start
    // hour: hour 10 with duration 1.5 gives 10:00 to 11:00.
    active = end - WholeHoursMs(record.duration);
}

} // namespace

// --- the records ------------------------------------------------------------

void ConfigEventController::SetDataEventConfig(std::string_view text) {
    engine::Log::Debug("Check_cf_all_ev = " + std::string(text));
    // An empty text acts only on a document already in memory. Its map is emptied rather than made
    // null, and from then on each kind uses its built-in record. With no document in memory, the
    // file and _isLoadConfig stay as they are.
    if (text.empty()) {
        if (_configAllEventData && _configAllEventData->configAllEvent) {
            _configAllEventData->configAllEvent->clear();
            master::SaveLoadUtil::SaveData(*_configAllEventData, FILE_CONFIG_ALL_EVENT, false, master::TypeSave::None);
        }
        return;
    }
    ConfigAllEventData document;
    try {
        // Parsing fills a local document, so an exception halfway leaves the one in force
        // untouched. The ordered JSON type keeps the kinds in the order the text gives them.
        const nlohmann::ordered_json j = engine::ParseJsonOrThrow<nlohmann::ordered_json>(text);
        if (j.is_null()) throw std::invalid_argument("the document is null");
        j.get_to(document);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("ConfigEventController: \"cf_all_event\" does not read, the event timing "
                                         "in force stays: ") +
                             e.what());
        return;
    }
    // Has to run before the move below, which takes the document's content away.
    LogProblems(document);
    _configAllEventData = std::move(document);
    // The remote document is newer than the file.
    _isLoadConfig = true;
    // A failed save does not undo the change: the new document stays in force for this run, while
    // the next launch reads whatever the file holds.
    if (!master::SaveLoadUtil::SaveData(*_configAllEventData, FILE_CONFIG_ALL_EVENT, false, master::TypeSave::None))
        engine::Log::Warning("ConfigEventController: the event timing was not saved; the file keeps the last one");
}

EventDataConfig ConfigEventController::GetDataEventConfig(EEventConfig kind) {
    // The flag is set before loading, so a missing file is tried once and not on each call.
    if (!_isLoadConfig) {
        _isLoadConfig = true;
        std::shared_ptr<ConfigAllEventData> stored =
            master::SaveLoadUtil::LoadExistingData<ConfigAllEventData>(FILE_CONFIG_ALL_EVENT, false, master::TypeSave::None);
        if (stored) {
            LogProblems(*stored);
            _configAllEventData = std::move(*stored);
        } else {
            _configAllEventData.reset();
        }
    }
    // A stored record wins even when WindowProblem refuses it; it then gives no occurrence instead
    // of falling back to the built-in one.
    if (_configAllEventData)
        if (const EventDataConfig* record = _configAllEventData->Find(kind)) return *record;
    // The built-in record is not kept in the statics, so each call for such a kind loads it again.
    // If that fails, the caller gets a default-constructed record.
    std::optional<EventDataConfig> builtIn = LoadBuiltIn(kind);
    return builtIn ? std::move(*builtIn) : EventDataConfig{};
}

std::optional<EventDataConfig> ConfigEventController::LoadBuiltIn(EEventConfig kind) {
    const std::string path = std::string(kResourceFolder) + GetStringKey(kind) + kResourceSuffix;
    const std::optional<nlohmann::json> json = engine::Resources::LoadJson(path);
    if (!json) {
        engine::Log::Error("ConfigEventController: no built-in timing " + path + "; the event stays off");
        return std::nullopt;
    }
    try {
        EventDataConfig record;
        json->get_to(record);
        return record;
    } catch (const std::exception& e) {
        engine::Log::Error("ConfigEventController: the built-in timing " + path + " does not read: " + e.what());
        return std::nullopt;
    }
}

// Only reports. Refused records stay in the document, and GetEventTime turns them away later with
// the same WindowProblem check.
void ConfigEventController::LogProblems(const ConfigAllEventData& document) {
    if (!document.configAllEvent) return;
    for (const ConfigAllEventData::Entry& entry : *document.configAllEvent) {
        if (!entry.second) continue;
        const std::string kind = engine::EnumToString(entry.first);
        if (const std::optional<std::string> problem = WindowProblem(*entry.second)) {
            engine::Log::Warning("ConfigEventController: the timing of " + kind + " has " + *problem +
                                 "; it gives no occurrence");
            continue;
        }
        if (entry.second->eventType != ConfigEventType::Daily) continue;
        for (const std::int32_t day : entry.second->daysOfWeek)
            if (day < 0 || day > 6)
                engine::Log::Warning("ConfigEventController: the timing of " + kind + " leaves out weekday " +
                                     std::to_string(day));
    }
}

std::optional<std::string> ConfigEventController::WindowProblem(const EventDataConfig& record) {
    const ConfigEventType type = record.eventType;
    // A special record has its two instants passed on as they are, so none of the hour and day
    // checks apply.
    if (type == ConfigEventType::Special) return std::nullopt;
    if (type != ConfigEventType::Daily && type != ConfigEventType::Weekly && type != ConfigEventType::Monthly)
        return std::nullopt; // no schedule: a zero window by itself
    if (record.activeHour < 0 || record.activeHour > 23)
        return "the start hour " + std::to_string(record.activeHour);
    const float hours = static_cast<float>(record.activeHour) + record.duration;
    // The negated comparison also refuses NaN. The upper limit is 2 to the power of 31, which
    // keeps the casts to 32-bit hours in HoursOf and WholeHoursMs defined.
    if (!std::isfinite(record.duration) || record.duration < 0.0F || !(hours < kMaxWindowHours))
        return "the duration " + std::to_string(record.duration);
    if (type == ConfigEventType::Weekly && (record.weeklyActiveDay < 0 || record.weeklyActiveDay > 7))
        return "the weekly start day " + std::to_string(record.weeklyActiveDay);
    if (type == ConfigEventType::Monthly && (record.monthlyStartDay < 1 || record.monthlyStartDay > 31))
        return "the monthly start day " + std::to_string(record.monthlyStartDay);
    return std::nullopt;
}

// --- the windows ------------------------------------------------------------

void ConfigEventController::GetEventTime(const EventDataConfig& record, std::int64_t& active, std::int64_t& end) {
    gametime::ZkTime* clock = gametime::ZkTime::Instance();
    const std::int64_t now = clock ? clock->GetUtcTime() : zentrik::sdk::GameHelper::CurrentTimeMilisReal();
    GetEventTime(record, now, active, end);
}

void ConfigEventController::GetEventTime(const EventDataConfig& record, std::int64_t now, std::int64_t& active,
                                         std::int64_t& end) {
    // Must come first: the window functions return early without writing, and a type outside the
    // switch writes nothing either.
    active = 0;
    end = 0;
    if (WindowProblem(record)) return;
    switch (record.eventType) {
    case ConfigEventType::Daily: DailyWindow(record, now, active, end); return;
    case ConfigEventType::Weekly: WeeklyWindow(record, now, active, end); return;
    case ConfigEventType::Monthly: MonthlyWindow(record, now, active, end); return;
    case ConfigEventType::Special:
        active = record.specialStartTime;
        end = record.specialEndTime;
        return;
    }
}

std::int64_t ConfigEventController::GetTimeUntilNextDayOfWeek(std::int64_t weeks, std::int64_t from,
                                                              std::int32_t day, std::int32_t hour) {
    const Ms at = AsMilliseconds(from);
    const Ms midnight = MidnightOf(at);
    // Adding 7 keeps the remainder from going negative for day 0 and up. From a Wednesday (3), day
    // 1 and day 8 both give 5, the next Monday.
    Ms a = (day - WeekdayOf(at) + 7) % 7;
    // The comparison is strict, so at exactly hour:00 the answer is a week later. WeeklyWindow
    // needs this for its second call.
    if (a == 0) a = at - midnight < hour * kMsPerHour ? 0 : 7;
    return midnight + (a + 7 * weeks) * kMsPerDay + hour * kMsPerHour;
}

std::int64_t ConfigEventController::GetTimeToNearestDay(std::int64_t from, const std::vector<std::int32_t>& days) {
    const Ms at = AsMilliseconds(from);
    const Ms w = WeekdayOf(at);
    // Starts at 1, so from's own weekday is found only at k = 7, a week later. The time of day of
    // from is kept.
    for (Ms k = 1; k <= 7; ++k)
        if (std::find(days.begin(), days.end(), (w + k) % 7) != days.end()) return at + k * kMsPerDay;
    return 0;
}

std::string ConfigEventController::GetStringKey(EEventConfig kind) {
    std::string key = engine::EnumToString(kind);
    // The character goes in as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

std::int32_t ConfigEventController::GetMutilPointByDifficult(std::int32_t difficult) {
    // Out-of-range difficulties take the nearest entry: -1 gives 1 and 7 gives 5.
    const std::size_t index = static_cast<std::size_t>(std::clamp(difficult, 0, 2));
    return MutilPointByDifficult[index];
}
