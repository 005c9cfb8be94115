#pragma once
// How an event's occurrences are laid out in time.

#include <cstdint>

enum class ConfigEventType : std::int32_t {
    // On chosen weekdays.
    Daily = 0,
    // Every few weeks on one weekday.
    Weekly = 1,
    // Once a month from one day of the month.
    Monthly = 2,
    // One fixed window.
    Special = 3,
};
