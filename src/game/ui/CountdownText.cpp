/*
 * Formats durations as text, each function with its own choice of parts and padding; the two that
 * switch layout at one day share the IsUnderOneDay test.
 */
#include "ui/CountdownText.h"

#include "engine/text/Format.h"

std::string TimeRemainText(engine::TimeSpan left) {
    // 23 hours 59 minutes gives "23H 59M", and exactly 24 hours gives "01D 00H". Negative
    // durations take this branch too.
    if (IsUnderOneDay(left)) return engine::Format("{0:00}H {1:00}M", left.Hours(), left.Minutes());
    return engine::Format("{0:00}D {1:00}H", left.Days(), left.Hours());
}

std::string CountTimeText(engine::TimeSpan left) {
    if (IsUnderOneDay(left)) return engine::Format("{0:00}H {1:00}M", left.Hours(), left.Minutes());
    return engine::Format("{0}D {1:00}H", left.Days(), left.Hours());
}

std::string CountTime2Text(engine::TimeSpan left) {
    return engine::Format("{0:#0}D {1:00}H {2:00}M {3:00}S", left.Days(), left.Hours(), left.Minutes(),
                          left.Seconds());
}

std::string CountTime3Text(engine::TimeSpan left) {
    // Whole days drop out: 26 hours shows as "02:00:00".
    return engine::Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds());
}

std::string CountTimeLeftText(engine::TimeSpan left) {
    const engine::TimeSpan size = left.Ticks() < 0 ? -left : left;
    return engine::Format("{0:00}:{1:00}:{2:00}:{3:00}", size.Days(), size.Hours(), size.Minutes(), size.Seconds());
}

std::string TimeText2(std::int64_t seconds) {
    // Hours are a total here and do not wrap at 24: 90061 seconds gives "25:01:01".
    return engine::Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}
