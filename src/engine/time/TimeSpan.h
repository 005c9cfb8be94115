#pragma once
// A signed duration in ticks of 100 ns. Spans made from other units and
// their sums stop at the ends of the tick range (about 29,000 years either
// way) instead of overflowing: a span may come from a stored time.

#include <compare>
#include <cstdint>

#include "engine/core/Saturating.h"

namespace engine {

class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1'000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan FromMilliseconds(std::int64_t ms) {
        return TimeSpan(SaturatingMul(ms, kTicksPerMillisecond));
    }
    static constexpr TimeSpan FromSeconds(std::int64_t seconds) {
        return TimeSpan(SaturatingMul(seconds, kTicksPerSecond));
    }
    static constexpr TimeSpan FromDays(std::int64_t days) { return TimeSpan(SaturatingMul(days, kTicksPerDay)); }

    constexpr std::int64_t Ticks() const { return ticks_; }

    // Whole parts, each truncated toward zero (a negative span has negative parts).
    constexpr std::int64_t Days() const { return ticks_ / kTicksPerDay; }
    constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

    // The whole span in one unit, with the fraction.
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(SaturatingAdd(ticks_, other.ticks_)); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(SaturatingSub(ticks_, other.ticks_)); }
    constexpr TimeSpan operator-() const { return TimeSpan(SaturatingSub(std::int64_t{0}, ticks_)); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

} // namespace engine
