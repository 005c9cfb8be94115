/*
 * Runs callbacks after a delay or a condition, as coroutines on the caller's component. The public
 * methods check their arguments, and log and return if one is missing; the routines then wait and
 * call back. Timed waits share objects from a map keyed by duration, while condition waits build
 * their own.
 */
#include "core/WaitUlti.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/loop/Time.h"

namespace {

// Durations are compared exactly; every NaN is one key, and 0 and -0 are one.
struct DurationHash {
    // Keys that compare equal must hash alike, so the values whose bits may differ are handled
    // first: NaNs come in many bit patterns, and -0.0f has its sign bit set while 0.0f has not.
    std::size_t operator()(float duration) const {
        if (std::isnan(duration)) return 0x7fc00000u;
        if (duration == 0.0f) return 0;
        std::uint32_t bits = 0;
        std::memcpy(&bits, &duration, sizeof bits);
        return bits;
    }
};
// With plain == a NaN key would not equal itself, so each lookup would miss and add one more
// entry.
struct DurationEqual {
    bool operator()(float a, float b) const { return a == b || (std::isnan(a) && std::isnan(b)); }
};

using WaitCache = std::unordered_map<float, std::shared_ptr<const engine::WaitForSeconds>, DurationHash, DurationEqual>;

WaitCache& waitCache() {
    static WaitCache cache;
    return cache;
}

bool RunnerMissing(const engine::Component* runner) { return !runner || !runner->IsAlive(); }

} // namespace

std::shared_ptr<const engine::WaitForSeconds> WaitUlti::GetWaitForSeconds(float duration) {
    auto& cache = waitCache();
    auto found = cache.find(duration);
    // A second request for 1.5f gets the same object as the first, until the cache is cleared.
    if (found != cache.end()) return found->second;
    auto wait = std::make_shared<const engine::WaitForSeconds>(duration);
    cache.emplace(duration, wait);
    return wait;
}

void WaitUlti::ClearWaitCache(engine::Component* /*runner*/) { waitCache().clear(); }

void WaitUlti::Wait(engine::Component* runner, float duration, std::function<void()> onComplete) {
    if (RunnerMissing(runner) || !onComplete) {
        engine::Log::Warning("Runner or callback is null!");
        return;
    }
    runner->StartCoroutine(WaitRoutine(duration, std::move(onComplete)));
}

void WaitUlti::WaitUntil(engine::Component* runner, std::function<bool()> condition, std::function<void()> onComplete) {
    if (RunnerMissing(runner) || !condition || !onComplete) {
        engine::Log::Warning("Runner, condition, or callback is null!");
        return;
    }
    runner->StartCoroutine(WaitUntilRoutine(std::move(condition), std::move(onComplete)));
}

void WaitUlti::WaitUntil(engine::Component* runner, std::function<bool()> condition, float maxDuration,
                         std::function<void()> onComplete) {
    if (RunnerMissing(runner) || !condition || !onComplete) {
        engine::Log::Warning("Runner, condition, or callback is null!");
        return;
    }
    runner->StartCoroutine(WaitUntilRoutine(std::move(condition), maxDuration, std::move(onComplete)));
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the first suspension.
engine::Routine WaitUlti::WaitRoutine(float duration, std::function<void()> onComplete) {
    if (!onComplete) {
        engine::Log::Warning("Callback is null!");
        co_return;
    }
    // This shared_ptr lives in the coroutine's frame and keeps the wait object alive even if
    // ClearWaitCache empties the map meanwhile.
    const std::shared_ptr<const engine::WaitForSeconds> wait = GetWaitForSeconds(duration);
    co_await *wait;
    onComplete();
}

engine::Routine WaitUlti::WaitUntilRoutine(std::function<bool()> condition, std::function<void()> onComplete) {
    if (!condition || !onComplete) {
        engine::Log::Warning("Condition or callback is null!");
        co_return;
    }
    engine::WaitUntil wait(std::move(condition));
    co_await wait;
    onComplete();
}

engine::Routine WaitUlti::WaitUntilRoutine(std::function<bool()> condition, float maxDuration,
                                           std::function<void()> onComplete) {
    if (!condition || !onComplete) {
        engine::Log::Warning("Condition or callback is null!");
        co_return;
    }
    const double start = engine::Time::timeAsDouble();
    const double limit = static_cast<double>(maxDuration);
    // The condition is asked first, so it still gets its call in the frame that passes the limit.
    // With start 10 and limit 3, a clock of 13.0 waits on and 13.1 ends the wait. A negative limit
    // ends it at the first check, and onComplete is not told which side ended it.
    engine::WaitUntil wait([condition = std::move(condition), start, limit] {
        return condition() || engine::Time::timeAsDouble() - start > limit;
    });
    co_await wait;
    onComplete();
}
