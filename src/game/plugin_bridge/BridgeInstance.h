#pragma once
// The live component of a plugin bridge class. The main thread claims it at
// a bridge's creation (again once the last one was destroyed); the plugin's
// threads read it in every callback, so it is kept under a short lock.

#include <mutex>

#include "engine/core/Ref.h"

namespace zentrik::sdk {

template <typename T>
class BridgeInstance {
public:
    // The live bridge, or null (none yet, or destroyed).
    T* Get() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return ref_.get();
    }
    bool Live() const { return Get() != nullptr; }
    // Makes bridge the live one unless a live one exists; true when it did.
    bool Claim(T* bridge) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (ref_.get()) return false;
        ref_ = engine::Ref<T>(bridge);
        return true;
    }
    void Reset() {
        std::lock_guard<std::mutex> lock(mutex_);
        ref_.reset();
    }

private:
    mutable std::mutex mutex_;
    engine::Ref<T> ref_; // guarded by mutex_
};

} // namespace zentrik::sdk
