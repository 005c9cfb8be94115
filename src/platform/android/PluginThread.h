#pragma once
// A thread of the simulated plugin's own, on which it answers later: tasks
// posted to it run there one after another, in the order posted.
//
// A task may also be posted for a time on the wall clock (engine::Clock): it
// waits, without holding up the tasks behind it, until the clock reaches
// that time. The thread looks at the clock every kClockPollMs of real time
// while such a task waits, and whenever WaitIdle asks.
//
// Tests stay deterministic without sleeping: Hold() keeps posted tasks
// waiting until Release(), and WaitIdle() blocks the caller until every
// posted task that is due has run. Stop() (also at destruction) drops the tasks not yet
// started, lets the running one finish and joins the thread; a later Post
// starts a fresh thread.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform::android {

class PluginThread {
public:
    explicit PluginThread(std::string name);
    ~PluginThread();
    PluginThread(const PluginThread&) = delete;
    PluginThread& operator=(const PluginThread&) = delete;

    // Real milliseconds between two looks at the wall clock while a timed
    // task waits: short against the frame, long against a clock read.
    static constexpr int kClockPollMs = 5;

    void Post(std::function<void()> task);
    // Runs the task once engine::Clock reaches dueUnixMs (at once when it has).
    void PostAt(std::int64_t dueUnixMs, std::function<void()> task);

    void Hold();
    void Release();
    // Blocks until no task that is due is waiting or running (tasks timed
    // for later stay). Raises std::logic_error when
    // tasks wait while the thread is held (they would never run).
    // Also waits for the companion threads (and for this one again after
    // them, twice), whose tasks may post here and the other way round.
    void WaitIdle();
    void Stop();

    // A thread that answers what this one posts to it: the plugin object
    // that serves a network's answers. The companion must be removed before
    // it is destroyed.
    void AddCompanion(PluginThread* companion);
    void RemoveCompanion(PluginThread* companion);

    // Tasks posted and not yet finished, timed ones included.
    std::size_t Pending() const;
    // The worker's id (default id when no thread runs).
    std::thread::id id() const;
    const std::string& name() const { return name_; }

private:
    void WaitOwnIdle();
    void Run();
    void StartWorker();
    // Moves the timed tasks that are due to the end of tasks_; true when any.
    bool MoveDue();

    std::string name_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;   // the worker waits for tasks or release
    std::condition_variable idle_;   // WaitIdle waits for the worker
    std::deque<std::function<void()>> tasks_;
    std::multimap<std::int64_t, std::function<void()>> timed_;  // by due time, then posting order
    bool held_ = false;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
    std::thread::id workerId_;
    mutable std::mutex companionsMutex_;
    std::vector<PluginThread*> companions_;
};

} // namespace platform::android
