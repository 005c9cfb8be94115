/*
 * Hands work from any thread to the main thread through a list under a mutex. Enqueue appends an
 * entry holding either an action or a routine; Update takes the whole list in one swap and runs it
 * without the lock. Awake and OnDestroy publish and withdraw the queue in an atomic pointer, which
 * lets Instance answer other threads.
 */
#include "sdk/MainThreadDispatcher.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/Find.h"
#include "engine/loop/Engine.h"
#include "engine/core/Log.h"

namespace zentrik::sdk {

std::atomic<MainThreadDispatcher*> MainThreadDispatcher::awake_{nullptr};

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    if (MainThreadDispatcher* queue = awake_.load(std::memory_order_acquire); queue && queue->IsAlive()) return *queue;
    // Only the main thread may look through the scenes; another thread
    // would walk them while the main thread changes them.
    if (engine::Engine::OnMainThread())
        if (MainThreadDispatcher* queue = engine::FindObjectOfType<MainThreadDispatcher>()) return *queue;
    throw std::runtime_error("No " + std::string(StaticFullTypeName()) +
                             " object in the scene: add the main-thread action queue to the scene before queuing on it");
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    if (!action) return;
    std::lock_guard<std::mutex> lock(mutex_);
    queued_.push_back(Entry{std::move(action), {}});
}

void MainThreadDispatcher::Enqueue(engine::Routine routine) {
    if (!routine.valid()) return;
    std::lock_guard<std::mutex> lock(mutex_);
    queued_.push_back(Entry{nullptr, std::move(routine)});
}

void MainThreadDispatcher::Awake() {
    MainThreadDispatcher* none = nullptr;
    // Only an empty slot is filled, so the first awake queue stays published when another one
    // wakes.
    awake_.compare_exchange_strong(none, this, std::memory_order_acq_rel);
}

void MainThreadDispatcher::OnDestroy() {
    MainThreadDispatcher* self = this;
    // Clears the slot only if it holds this queue; destroying a second one leaves the first
    // published.
    awake_.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
}

void MainThreadDispatcher::Update() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (queued_.empty()) return;
        running_.swap(queued_);
    }
    // Outside the lock: an action may queue more, which then runs next frame.
    for (Entry& entry : running_) {
        if (entry.routine.valid()) {
            StartCoroutine(std::move(entry.routine));
            continue;
        }
        // A throw caught here costs one action; if it escaped, the rest of the batch would be
        // skipped and clear() never reached, so the next swap would put the old entries back in
        // queued_.
        try {
            entry.action();
        } catch (const std::exception& e) {
            engine::Log::Exception(std::string("MainThreadDispatcher: a queued action failed: ") + e.what());
        } catch (...) {
            engine::Log::Exception("MainThreadDispatcher: a queued action failed with an unknown exception");
        }
    }
    running_.clear();
}

} // namespace zentrik::sdk
