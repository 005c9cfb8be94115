/*
 * Runs posted tasks one at a time on a worker that the first post starts and Stop ends. Ready
 * tasks wait in tasks_ and later ones in timed_; MoveDue carries them across once their time
 * comes, called by the worker or by a waiting caller. One mutex guards both queues and the flags,
 * wake_ calls the worker, and idle_ calls those waiting for it.
 */
#include "platform/android/PluginThread.h"

#include <chrono>
#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/loop/Clock.h"

namespace platform::android {

PluginThread::PluginThread(std::string name) : name_(std::move(name)) {}

PluginThread::~PluginThread() { Stop(); }

void PluginThread::Post(std::function<void()> task) {
    if (!task) return;
    std::lock_guard<std::mutex> lock(mutex_);
    tasks_.push_back(std::move(task));
    StartWorker();
    wake_.notify_one();
}

void PluginThread::PostAt(std::int64_t dueUnixMs, std::function<void()> task) {
    if (!task) return;
    std::lock_guard<std::mutex> lock(mutex_);
    timed_.emplace(dueUnixMs, std::move(task));
    StartWorker();
    wake_.notify_one();
}

// Needs mutex_ held. The new thread first blocks on that mutex, so workerId_ is set before any
// task runs.
void PluginThread::StartWorker() {
    if (worker_.joinable()) return;
    stopping_ = false;
    worker_ = std::thread([this] { Run(); });
    workerId_ = worker_.get_id();
}

// Needs mutex_ held. With the clock at 100 and tasks due at 90, 95 and 120, the first two move in
// that order and the third stays.
bool PluginThread::MoveDue() {
    if (timed_.empty()) return false;
    const std::int64_t now = engine::Clock::Now();
    bool moved = false;
    while (!timed_.empty() && timed_.begin()->first <= now) {
        tasks_.push_back(std::move(timed_.begin()->second));
        timed_.erase(timed_.begin());
        moved = true;
    }
    return moved;
}

void PluginThread::Hold() {
    std::lock_guard<std::mutex> lock(mutex_);
    held_ = true;
}

void PluginThread::Release() {
    std::lock_guard<std::mutex> lock(mutex_);
    held_ = false;
    wake_.notify_one();
}

void PluginThread::WaitIdle() {
    WaitOwnIdle();
    std::vector<PluginThread*> companions;
    {
        std::lock_guard<std::mutex> lock(companionsMutex_);
        companions = companions_;
    }
    // A companion waits for its own companions in turn, so two threads must not be companions of
    // each other, or the calls would recurse without end.
    for (int round = 0; round < 2 && !companions.empty(); ++round) {
        for (PluginThread* companion : companions) companion->WaitIdle();
        WaitOwnIdle();
    }
}

void PluginThread::AddCompanion(PluginThread* companion) {
    std::lock_guard<std::mutex> lock(companionsMutex_);
    companions_.push_back(companion);
}

void PluginThread::RemoveCompanion(PluginThread* companion) {
    std::lock_guard<std::mutex> lock(companionsMutex_);
    std::erase(companions_, companion);
}

void PluginThread::WaitOwnIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (held_ && !tasks_.empty())
        throw std::logic_error("PluginThread " + name_ + ": waiting for held tasks that can never run");
    idle_.wait(lock, [this] {
        // The worker may be asleep between two polls, so tasks moved here need a wake-up.
        if (MoveDue()) wake_.notify_one();
        return (tasks_.empty() || held_) && !busy_;
    });
}

void PluginThread::Stop() {
    std::thread worker;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        tasks_.clear();
        timed_.clear();
        wake_.notify_one();
        // Taken out under the lock but joined without it, because the worker needs the mutex to
        // finish its task. Stop must not be called from a task of this thread, which would then
        // join itself.
        worker = std::move(worker_);
    }
    if (worker.joinable()) worker.join();
    std::lock_guard<std::mutex> lock(mutex_);
    workerId_ = {};
    held_ = false;
    idle_.notify_all();
}

std::size_t PluginThread::Pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return tasks_.size() + timed_.size() + (busy_ ? 1 : 0);
}

std::thread::id PluginThread::id() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return workerId_;
}

void PluginThread::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        const auto ready = [this] {
            MoveDue();
            return stopping_ || (!held_ && !tasks_.empty());
        };
        // Without timed tasks the worker sleeps until notified; the arrival of one ends that wait
        // so that the loop can change to polling.
        if (timed_.empty())
            wake_.wait(lock, [&] { return ready() || !timed_.empty(); });
        else
            wake_.wait_for(lock, std::chrono::milliseconds(kClockPollMs), ready);
        if (stopping_) return;
        if (held_ || tasks_.empty()) continue;
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        // Set before unlocking, so a waiter does not take the empty queue for idle while the task
        // runs.
        busy_ = true;
        lock.unlock();
        // An exception that left the thread function would end the whole process.
        try {
            task();
        } catch (const std::exception& e) {
            engine::Log::Exception("Plugin thread " + name_ + ": a task failed: " + e.what());
        } catch (...) {
            engine::Log::Exception("Plugin thread " + name_ + ": a task failed");
        }
        lock.lock();
        busy_ = false;
        idle_.notify_all();
    }
}

} // namespace platform::android
