#pragma once
// Wall-clock time in Unix milliseconds (UTC). The game never reads the OS
// clock itself: it asks the installed Clock, which tests replace with a
// ManualClock they move by hand.

#include <atomic>
#include <cstdint>
#include <memory>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t NowUnixMs() const = 0;

    // The installed clock (the system clock unless replaced).
    static const Clock& Current();
    static std::int64_t Now() { return Current().NowUnixMs(); }
    // Installs a clock; nullptr restores the system clock. The caller keeps
    // ownership and must outlive its installation.
    static void Install(const Clock* clock);
};

class SystemClock final : public Clock {
public:
    std::int64_t NowUnixMs() const override;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t startUnixMs = 1767225600000) : now_(startUnixMs) {} // 2026-01-01 00:00 UTC
    std::int64_t NowUnixMs() const override { return now_.load(); }
    void Set(std::int64_t unixMs) { now_.store(unixMs); }
    void Advance(std::int64_t ms) { now_.fetch_add(ms); }

private:
    std::atomic<std::int64_t> now_;
};

// Installs a clock for a scope.
class ScopedClock {
public:
    explicit ScopedClock(const Clock& clock) { Clock::Install(&clock); }
    ~ScopedClock() { Clock::Install(nullptr); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};

} // namespace engine
