/*
 * Keeps one process-wide pointer to the installed clock and falls back to a built-in system clock
 * while it is null.
 */
#include "engine/loop/Clock.h"

#include <chrono>

namespace engine {

namespace {
SystemClock& TheSystemClock() {
    static SystemClock clock;
    return clock;
}
std::atomic<const Clock*>& Installed() {
    static std::atomic<const Clock*> installed{nullptr};
    return installed;
}
} // namespace

const Clock& Clock::Current() {
    // Acquire pairs with the release in Install, so another thread sees what was written before
    // the clock was installed.
    const Clock* c = Installed().load(std::memory_order_acquire);
    return c ? *c : TheSystemClock();
}

void Clock::Install(const Clock* clock) { Installed().store(clock, std::memory_order_release); }

std::int64_t SystemClock::NowUnixMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace engine
