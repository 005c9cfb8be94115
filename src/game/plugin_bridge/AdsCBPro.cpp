#include "plugin_bridge/AdsCBPro.h"

#include <cmath>
#include <limits>

#include "engine/loop/Clock.h"

namespace zentrik::sdk {

namespace {
// 2^63, exactly representable as a float: the first product past the range.
constexpr float kTwoPow63 = 9223372036854775808.0f;
constexpr float kMillisecondsPerSecond = 1000.0f;
} // namespace

AdsCBPro::AdsCBPro(std::function<void()> callback, float seconds)
    : cb(std::move(callback)), timeDelay(DelayMs(seconds)), tAddCb(engine::Clock::Now()) {}

std::int64_t AdsCBPro::DelayMs(float seconds) {
    const float ms = seconds * kMillisecondsPerSecond;  // single precision on purpose: 0.01 s is 10 ms, not 9
    if (std::isnan(ms)) return 0;
    if (ms == std::numeric_limits<float>::infinity()) return std::numeric_limits<std::int64_t>::min();
    if (ms >= kTwoPow63) return std::numeric_limits<std::int64_t>::max();
    if (ms < -kTwoPow63) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(ms);
}

bool AdsCBPro::IsDue(std::int64_t now) const {
    if (timeDelay == 0) return true;
    // The difference wraps like the device's 64-bit arithmetic instead of overflowing.
    const auto elapsed = static_cast<std::int64_t>(static_cast<std::uint64_t>(now) - static_cast<std::uint64_t>(tAddCb));
    return elapsed >= timeDelay;
}

} // namespace zentrik::sdk
