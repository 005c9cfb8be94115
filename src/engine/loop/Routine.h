#pragma once
// Frame routines: C++20 coroutines run by the engine on behalf of a
// component. Inside one, co_await one of
//   WaitForSeconds(s)          s seconds of scaled game time (stops while timeScale is 0)
//   WaitForSecondsRealtime(s)  s seconds of real (unscaled) time
//   NextFrame()                the next frame's routine phase
//   EndOfFrame()               the end of the current frame
//   WaitUntil(pred)            the first routine phase in which pred() is true
//   another Routine            runs it to its end, then continues
// A routine stops (its frame is destroyed) when its owner's object is
// deactivated or destroyed, or when it is stopped by id. A throw that
// escapes it (or its WaitUntil condition) ends it, with one error line
// naming it; a throw in an awaited routine reaches the one awaiting it.
//
// Build a WaitUntil as a named local and await the local
// (`WaitUntil w(pred); co_await w;`): GCC 12 destroys temporaries that hold
// state inside a co_await expression twice.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;

namespace detail {
struct RoutineState;
RoutineState* CurrentRoutine();
void SuspendOnSeconds(std::coroutine_handle<> h, float seconds, bool realtime);
void SuspendOnNextFrame(std::coroutine_handle<> h);
void SuspendOnEndOfFrame(std::coroutine_handle<> h);
void SuspendOnPredicate(std::coroutine_handle<> h, std::function<bool()> pred);
} // namespace detail

namespace detail {
// When a routine or task ends, control passes back to whoever awaited it.
template <typename Promise>
struct ContinuationAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> h) noexcept {
        auto next = h.promise().continuation;
        return next ? next : std::noop_coroutine();
    }
    void await_resume() noexcept {}
};
} // namespace detail

class Routine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        detail::ContinuationAwaiter<promise_type> final_suspend() noexcept { return {}; }
        void return_void() {}
        // Kept for whoever awaited the routine, or, for a routine the
        // engine runs, for the engine's line naming it.
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    // Awaiting a routine runs it as a step of the awaiting one.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() {
        if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
    }

private:
    Handle handle_;
};

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { detail::SuspendOnSeconds(h, seconds, false); }
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { detail::SuspendOnSeconds(h, seconds, true); }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { detail::SuspendOnNextFrame(h); }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { detail::SuspendOnEndOfFrame(h); }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> pred) : predicate(std::move(pred)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { detail::SuspendOnPredicate(h, predicate); }
    void await_resume() const noexcept {}
};

} // namespace engine
