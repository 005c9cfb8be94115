#pragma once
// Days of the week, numbered as calendars of the game count them: Sunday 0
// to Saturday 6.

#include <cstdint>

namespace engine {

enum class DayOfWeek : std::int32_t {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6,
};

} // namespace engine
