#pragma once
// The timing record of one event kind: when its occurrences start and how
// long they run, in UTC, and from which level the player meets the event.
// Hours and durations are hours; the special window's instants are Unix ms.
// Weekdays in daysOfWeek count 0 = Sunday to 6 = Saturday; weeklyActiveDay
// counts 1 = Monday to 7 = Sunday.

#include <cstdint>
#include <vector>

#include "core/JsonFields.h"
#include "events/ConfigEventType.h"

class EventDataConfig {
public:
    ConfigEventType eventType = ConfigEventType::Daily;
    // The event can start from this level; 0 or less keeps it off.
    std::int32_t levelUnlock = 0;
    // From this level the event's home button shows as a locked teaser.
    std::int32_t levelShowUnlock = 0;
    std::int32_t levelDownloadAssets = 0;
    // Start hour of an occurrence, 0 to 23.
    std::int32_t activeHour = 0;
    // Length of an occurrence in hours.
    float duration = 0.0F;
    float playTime = -1.0F;
    // Daily: the weekdays on which an occurrence starts.
    std::vector<std::int32_t> daysOfWeek;
    // Weekly: the start weekday; 0 makes Sunday the end day.
    std::int32_t weeklyActiveDay = -1;
    // Weekly: an occurrence every this many weeks; 0 or less, none.
    std::int32_t weeklyCycle = 0;
    // Weekly: which week of the cycle holds the occurrence.
    std::int32_t weeklyCycleSurplus = 0;
    // Monthly: the day of the month on which an occurrence starts.
    std::int32_t monthlyStartDay = 0;
    // Special: the window, Unix ms.
    std::int64_t specialStartTime = 0;
    std::int64_t specialEndTime = 0;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const EventDataConfig& c) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "eventType", static_cast<std::int32_t>(c.eventType));
    JsonFields::Write(j, "levelUnlock", c.levelUnlock);
    JsonFields::Write(j, "levelShowUnlock", c.levelShowUnlock);
    JsonFields::Write(j, "levelDownloadAssets", c.levelDownloadAssets);
    JsonFields::Write(j, "activeHour", c.activeHour);
    JsonFields::Write(j, "duration", c.duration);
    JsonFields::Write(j, "playTime", c.playTime);
    JsonFields::Write(j, "daysOfWeek", c.daysOfWeek);
    JsonFields::Write(j, "weeklyActiveDay", c.weeklyActiveDay);
    JsonFields::Write(j, "weeklyCycle", c.weeklyCycle);
    JsonFields::Write(j, "weeklyCycleSurplus", c.weeklyCycleSurplus);
    JsonFields::Write(j, "monthlyStartDay", c.monthlyStartDay);
    JsonFields::Write(j, "specialStartTime", c.specialStartTime);
    JsonFields::Write(j, "specialEndTime", c.specialEndTime);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, EventDataConfig& c) {
    JsonFields::ExpectObject(j, "EventDataConfig");
    JsonFields::Read(j, "eventType", c.eventType);
    JsonFields::Read(j, "levelUnlock", c.levelUnlock);
    JsonFields::Read(j, "levelShowUnlock", c.levelShowUnlock);
    JsonFields::Read(j, "levelDownloadAssets", c.levelDownloadAssets);
    JsonFields::Read(j, "activeHour", c.activeHour);
    JsonFields::Read(j, "duration", c.duration);
    JsonFields::Read(j, "playTime", c.playTime);
    JsonFields::Read(j, "daysOfWeek", c.daysOfWeek);
    JsonFields::Read(j, "weeklyActiveDay", c.weeklyActiveDay);
    JsonFields::Read(j, "weeklyCycle", c.weeklyCycle);
    JsonFields::Read(j, "weeklyCycleSurplus", c.weeklyCycleSurplus);
    JsonFields::Read(j, "monthlyStartDay", c.monthlyStartDay);
    JsonFields::Read(j, "specialStartTime", c.specialStartTime);
    JsonFields::Read(j, "specialEndTime", c.specialEndTime);
}
