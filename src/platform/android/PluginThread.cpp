#include "platform/android/PluginThread.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"

namespace platform::android {

PluginThread::PluginThread(std::string name) : name_(std::move(name)) {}

PluginThread::~PluginThread() { Stop(); }

void PluginThread::Post(std::function<void()> task) {
    if (!task) return;
    std::lock_guard<std::mutex> lock(mutex_);
    tasks_.push_back(std::move(task));
    if (!worker_.joinable()) {
        stopping_ = false;
        worker_ = std::thread([this] { Run(); });
        workerId_ = worker_.get_id();
    }
    wake_.notify_one();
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
    std::unique_lock<std::mutex> lock(mutex_);
    if (held_ && !tasks_.empty())
        throw std::logic_error("PluginThread " + name_ + ": waiting for held tasks that can never run");
    idle_.wait(lock, [this] { return (tasks_.empty() || held_) && !busy_; });
}

void PluginThread::Stop() {
    std::thread worker;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        tasks_.clear();
        wake_.notify_one();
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
    return tasks_.size() + (busy_ ? 1 : 0);
}

std::thread::id PluginThread::id() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return workerId_;
}

void PluginThread::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || (!held_ && !tasks_.empty()); });
        if (stopping_) return;
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        busy_ = true;
        lock.unlock();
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
