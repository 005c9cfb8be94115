#pragma once
// The countdown texts of offers, events and the battle pass, worked out from
// the time left. These are the words and digits only; UIExtention puts them
// on screen (through the string table where a countdown has a caption).
//
// A part of a duration is its whole component (hours 0 to 23, minutes and
// seconds 0 to 59), not its total; a negative duration has negative parts.

#include <cstdint>
#include <string>

#include "engine/time/TimeSpan.h"

// Under one day "05H 09M" (hours, minutes), else "01D 02H" (days, hours).
std::string TimeRemainText(engine::TimeSpan left);
// As TimeRemainText, the days without padding: "05H 09M", else "1D 02H".
std::string CountTimeText(engine::TimeSpan left);
// Always every part: "1D 02H 05M 09S".
std::string CountTime2Text(engine::TimeSpan left);
// "02:05:09": hours (0 to 23, days not shown), minutes, seconds.
std::string CountTime3Text(engine::TimeSpan left);
// "01:02:05:09": days, hours, minutes, seconds of the duration's size (a
// negative duration loses its sign).
std::string CountTimeLeftText(engine::TimeSpan left);
// "01:02:05" from whole seconds: s / 3600, (s mod 3600) / 60, s mod 60.
std::string TimeText2(std::int64_t seconds);

// Time is left while the duration is above zero.
inline bool HasTimeLeft(engine::TimeSpan left) { return left.Ticks() > 0; }
// The duration's day component is below one.
inline bool IsUnderOneDay(engine::TimeSpan left) { return left.Days() < 1; }
