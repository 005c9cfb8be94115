#pragma once
// The event kinds' timing: one EventDataConfig per kind, turned into the
// current or next occurrence of the event, a start instant (active) and an
// end instant, Unix ms. An occurrence runs while active < now < end; a
// record that gives no occurrence answers 0 for both.
//
// The records come from the remote "cf_all_event" document, kept in the
// plain file "config_all_event.cieet" across launches and read once per
// process; a kind the document lacks reads its built-in record, the data
// resource "ConfigEvent/<kind in lower case>_config".
//
// Every calendar step is in UTC; weekdays are 0 = Sunday … 6 = Saturday in
// the daily lists and 1 = Monday … 7 = Sunday in the weekly records; weekly
// cycles count whole weeks from Monday 2000-01-10 00:00 UTC. Main thread only.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events/ConfigAllEventData.h"
#include "events/EEventConfig.h"
#include "events/EventDataConfig.h"

class ConfigEventController {
public:
    ConfigEventController() = delete;

    static constexpr const char* FILE_CONFIG_ALL_EVENT = "config_all_event.cieet";
    static constexpr const char* kResourceFolder = "ConfigEvent/";
    static constexpr const char* kResourceSuffix = "_config";
    static constexpr std::int64_t kMsPerHour = 3'600'000;
    static constexpr std::int64_t kMsPerDay = 86'400'000;
    static constexpr std::int64_t kMsPerWeek = 604'800'000;
    // Monday 2000-01-10 00:00 UTC, where the weekly cycles' weeks are counted from.
    static constexpr std::int64_t kFirstCycleWeekMs = 947'462'400'000;
    // Instants above this are milliseconds, the others seconds.
    static constexpr std::int64_t kSecondsOrMilliseconds = 1'000'000'000'000;

    static constexpr std::int32_t BasePointUp = 1;
    // Points multiplier per level difficulty.
    static constexpr std::array<std::int32_t, 3> MutilPointByDifficult{1, 3, 5};

    // Takes the remote document (the value of "cf_all_event"): it becomes the
    // one in force and is saved. An empty text empties the map in force; a
    // text that does not read keeps the previous document and file.
    static void SetDataEventConfig(std::string_view text);
    // The record in force for the kind: the remote one, else the built-in one.
    static EventDataConfig GetDataEventConfig(EEventConfig kind);

    // The current or next occurrence of the record, as of now (the game clock).
    static void GetEventTime(const EventDataConfig& record, std::int64_t& active, std::int64_t& end);
    // The same as of the given instant.
    static void GetEventTime(const EventDataConfig& record, std::int64_t now, std::int64_t& active,
                             std::int64_t& end);

    // Midnight of from's day + a days + hour hours + weeks weeks, a being the
    // days to the next `day` (0 = Sunday; above 6 counts on into the next
    // week); on that day itself a is 0 before hour:00 and 7 from then on.
    static std::int64_t GetTimeUntilNextDayOfWeek(std::int64_t weeks, std::int64_t from, std::int32_t day,
                                                  std::int32_t hour);
    // from + k days for the first k of 1 … 7 whose weekday is in days; 0 when
    // none is.
    static std::int64_t GetTimeToNearestDay(std::int64_t from, const std::vector<std::int32_t>& days);

    // The kind's member name in lower case.
    static std::string GetStringKey(EEventConfig kind);
    static std::int32_t GetMutilPointByDifficult(std::int32_t difficult);

    // Why the record gives no occurrence (an hour outside 0 … 23, a negative,
    // NaN or oversized duration, a weekly start day outside 0 … 7, a monthly
    // start day outside 1 … 31); none when it is usable. Daily weekdays
    // outside 0 … 6 are only left out.
    static std::optional<std::string> WindowProblem(const EventDataConfig& record);

    // The document in force and whether its file was read (statics reset).
    static inline std::optional<ConfigAllEventData> _configAllEventData;
    static inline bool _isLoadConfig = false;

private:
    static std::optional<EventDataConfig> LoadBuiltIn(EEventConfig kind);
    static void LogProblems(const ConfigAllEventData& document);
};
