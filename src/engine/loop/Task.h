#pragma once
// An awaitable step with a result: a coroutine that routines (and other
// tasks) co_await to get a value, e.g. an asset load or a file read. It runs
// on the main thread as part of the routine that awaits it, and may itself
// await the routine waits of Routine.h.

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "engine/loop/Routine.h"

namespace engine {

template <typename T>
class Task {
public:
    struct promise_type {
        std::optional<T> value;
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        detail::ContinuationAwaiter<promise_type> final_suspend() noexcept { return {}; }
        template <typename U>
        void return_value(U&& v) {
            value.emplace(std::forward<U>(v));
        }
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        if (handle_) handle_.destroy();
    }

    bool done() const { return !handle_ || handle_.done(); }

    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
        handle_.promise().continuation = awaiting;
        return handle_;
    }
    T await_resume() { return TakeResult(); }

    // Runs a task that never waits on frames to its end and gives its result;
    // nullopt when it suspended on a frame wait (await it from a routine then).
    std::optional<T> RunSynchronously() {
        if (!handle_) return std::nullopt;
        if (!handle_.done()) handle_.resume();
        if (!handle_.done()) return std::nullopt;
        return TakeResult();
    }

private:
    T TakeResult() {
        auto& p = handle_.promise();
        if (p.exception) std::rethrow_exception(p.exception);
        return std::move(*p.value);
    }

    Handle handle_;
};

} // namespace engine
