/*
 * Answers badge queries from a per-kind cache and pushes fresh answers to listeners. GetResult
 * asks the provider just while the kind's flag in _stateCallback is false; PostEvent asks at once
 * when someone listens, else clears the flag. Posts from other threads enter through
 * PostEventNoti, which parks the kind in listPostEvent until DeliverQueued runs and calls
 * PostEvent. The mutex covers that list alone, so the maps must stay on the main thread.
 */
#include "core/NotiEventDispatcher.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "sdk/MainThreadDispatcher.h"

void NotiEventDispatcher::RegisterCallback(ENotiEvent key, delegateBool callback) {
    _callback[key] = std::move(callback);
    _stateCallback[key] = false;
    _result[key] = false;
}

void NotiEventDispatcher::RemoveCallBack(ENotiEvent key) {
    if (_callback.erase(key) == 0) return;
    _stateCallback.erase(key);
    _result.erase(key);
}

bool NotiEventDispatcher::GetResult(ENotiEvent key) {
    auto provider = _callback.find(key);
    if (provider == _callback.end()) return false;
    // A provider that answered false is still cached: the flag, not the result, tells whether to
    // ask again.
    if (!_stateCallback[key]) {
        _result[key] = provider->second ? provider->second() : false;
        _stateCallback[key] = true;
    }
    return _result[key];
}

bool NotiEventDispatcher::onProgressCallBack(ENotiEvent key) {
    auto provider = _callback.find(key);
    if (provider == _callback.end() || !provider->second) return false;
    return provider->second();
}

void NotiEventDispatcher::MarkStale(ENotiEvent key) {
    // Uses find, not operator[], so posting a kind without a provider leaves no entry behind.
    if (auto state = _stateCallback.find(key); state != _stateCallback.end()) state->second = false;
}

void NotiEventDispatcher::PostEvent(ENotiEvent key) {
    auto entry = _listeners.find(key);
    if (entry == _listeners.end()) {
        MarkStale(key);
        return;
    }
    if (entry->second.empty()) {
        MarkStale(key);
        _listeners.erase(entry);
        return;
    }
    _stateCallback[key] = true;
    const bool answer = onProgressCallBack(key);
    _result[key] = answer;
    // A snapshot: a badge view may stop listening while it is told.
    const std::vector<Listener> combined = entry->second;
    for (const Listener& listener : combined) listener(answer);
}

void NotiEventDispatcher::DeliverQueued(ENotiEvent key) {
    {
        std::lock_guard<std::mutex> lock(listPostEventMutex_);
        auto found = std::find(listPostEvent.begin(), listPostEvent.end(), key);
        if (found != listPostEvent.end()) listPostEvent.erase(found);
    }
    // Runs after the kind has left the list and the lock is released: a listener may post the same
    // kind again, which queues a new delivery instead of being dropped or blocking on the mutex.
    PostEvent(key);
}

void NotiEventDispatcher::PostEventNoti(ENotiEvent key) {
    {
        std::lock_guard<std::mutex> lock(listPostEventMutex_);
        // A listed kind already has a delivery coming; three quick posts give one PostEvent, which
        // asks the provider when it runs and so sees the latest state.
        if (std::find(listPostEvent.begin(), listPostEvent.end(), key) != listPostEvent.end()) return;
        listPostEvent.push_back(key);
    }
    try {
        zentrik::sdk::MainThreadDispatcher::Instance().Enqueue([this, key] { DeliverQueued(key); });
    } catch (const std::runtime_error& error) {
        // Without the queue the post cannot reach the main thread: drop it,
        // and let a later post of the kind try again.
        {
            std::lock_guard<std::mutex> lock(listPostEventMutex_);
            auto found = std::find(listPostEvent.begin(), listPostEvent.end(), key);
            if (found != listPostEvent.end()) listPostEvent.erase(found);
        }
        engine::Log::Error("NotiEventDispatcher: badge post " + engine::EnumToString(key) + " dropped: " + error.what());
    }
}
