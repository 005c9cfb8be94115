#include "plugin_bridge/AdsProcessCB.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/loop/Clock.h"

namespace zentrik::sdk {

AdsProcessCB& AdsProcessCB::Instance() {
    {
        std::lock_guard<std::mutex> lock(instanceLock);
        if (AdsProcessCB* queue = _instance.get()) return *queue;
    }
    throw std::runtime_error("No " + std::string(StaticFullTypeName()) +
                             " object in the scene: add the AdsProcessCB callback queue object to the first scene");
}

bool AdsProcessCB::Exists() {
    std::lock_guard<std::mutex> lock(instanceLock);
    return _instance.get() != nullptr;
}

void AdsProcessCB::Awake() {
    std::lock_guard<std::mutex> lock(instanceLock);
    if (!_instance.get()) _instance = engine::Ref<AdsProcessCB>(this);
}

void AdsProcessCB::Enqueue(std::function<void()> cb) { Append(AdsCBPro(std::move(cb), 0.0f)); }

void AdsProcessCB::Enqueue(std::function<void()> cb, float seconds) { Append(AdsCBPro(std::move(cb), seconds)); }

std::size_t AdsProcessCB::QueueLength() {
    std::lock_guard<std::mutex> lock(queueLock);
    return _executionQueue.size();
}

void AdsProcessCB::Append(AdsCBPro entry) {
    // The entry (and its time stamp) is made before the lock is taken.
    std::lock_guard<std::mutex> lock(queueLock);
    _executionQueue.push_back(std::move(entry));
}

void AdsProcessCB::Update() {
    {
        std::lock_guard<std::mutex> lock(queueLock);
        if (_executionQueue.empty()) return;
    }
    tcurr = engine::Clock::Now();
    std::size_t i = 0;
    for (;;) {
        AdsCBPro entry;
        {
            std::lock_guard<std::mutex> lock(queueLock);
            // The length is read afresh: entries appended during the pass are seen.
            if (i >= _executionQueue.size()) return;
            if (!_executionQueue[i].IsDue(tcurr)) {
                ++i;
                continue;
            }
            entry = std::move(_executionQueue[i]);
            _executionQueue.erase(_executionQueue.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (!entry.cb) continue;
        // A failing callback ends this pass; it is logged as the frame's
        // failure and the entries behind it wait for the next frame.
        try {
            entry.cb();
        } catch (const std::exception& e) {
            engine::Log::Exception(std::string("AdsProcessCB: a queued callback failed: ") + e.what());
            return;
        } catch (...) {
            engine::Log::Exception("AdsProcessCB: a queued callback failed with an unknown exception");
            return;
        }
    }
}

void AdsProcessCB::ClearQueue() {
    std::lock_guard<std::mutex> lock(queueLock);
    _executionQueue.clear();
}

} // namespace zentrik::sdk
