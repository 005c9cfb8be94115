/*
 * Collects actions under the mutex in Post and lets RunPending take the whole batch and run it
 * unlocked, so an action may itself call Post without a deadlock.
 */
#include "engine/loop/MainThreadQueue.h"

#include <utility>

#include "engine/loop/CaughtThrow.h"

namespace engine {

bool MainThreadQueue::Post(std::function<void()> action) {
    if (!action) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    if (closed_) return false;
    queued_.push_back(std::move(action));
    return true;
}

std::size_t MainThreadQueue::RunPending() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (queued_.empty()) return 0;
        running_.swap(queued_);
    }
    std::vector<std::function<void()>> batch;
    batch.swap(running_);
    for (auto& action : batch) RunCaught(action, [] { return "An action handed to the main thread"; });
    return batch.size();
}

void MainThreadQueue::Close() {
    // Declared before the lock, so the dropped actions are destroyed after the mutex is released.
    std::vector<std::function<void()>> dropped;
    std::lock_guard<std::mutex> lock(mutex_);
    closed_ = true;
    dropped.swap(queued_);
}

} // namespace engine
