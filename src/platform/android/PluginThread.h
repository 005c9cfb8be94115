#pragma once
// A thread of the simulated plugin's own, on which it answers later: tasks
// posted to it run there one after another, in the order posted.
//
// Tests stay deterministic without sleeping: Hold() keeps posted tasks
// waiting until Release(), and WaitIdle() blocks the caller until every
// posted task has run. Stop() (also at destruction) drops the tasks not yet
// started, lets the running one finish and joins the thread; a later Post
// starts a fresh thread.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace platform::android {

class PluginThread {
public:
    explicit PluginThread(std::string name);
    ~PluginThread();
    PluginThread(const PluginThread&) = delete;
    PluginThread& operator=(const PluginThread&) = delete;

    void Post(std::function<void()> task);

    void Hold();
    void Release();
    // Blocks until no task is waiting or running. Raises std::logic_error when
    // tasks wait while the thread is held (they would never run).
    void WaitIdle();
    void Stop();

    // Tasks posted and not yet finished.
    std::size_t Pending() const;
    // The worker's id (default id when no thread runs).
    std::thread::id id() const;
    const std::string& name() const { return name_; }

private:
    void Run();

    std::string name_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;   // the worker waits for tasks or release
    std::condition_variable idle_;   // WaitIdle waits for the worker
    std::deque<std::function<void()>> tasks_;
    bool held_ = false;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
    std::thread::id workerId_;
};

} // namespace platform::android
