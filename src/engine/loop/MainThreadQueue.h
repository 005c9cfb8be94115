#pragma once
// Work that other threads (the HTTP workers) hand to the main
// thread. Post may be called from any thread; RunPending runs on the main
// thread, once per frame from the engine's loop, and runs what was posted
// before it started, in the order it was posted.
//
// Holders keep the queue by shared pointer: a worker may still post after the
// engine is gone, and such work is dropped. Posted work should carry plain
// data (and weak references), since work that is dropped is destroyed on
// whichever thread lets go of the queue last.

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    // Queues an action; false (and the action is dropped) once closed.
    bool Post(std::function<void()> action);
    // Runs the queued actions; an action that throws gives one error line
    // and the rest still run. Returns how many ran.
    std::size_t RunPending();
    // Drops what is queued and refuses later posts (the engine is closing).
    void Close();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> queued_;  // guarded by mutex_
    bool closed_ = false;                        // guarded by mutex_
    std::vector<std::function<void()>> running_; // main thread only
};

} // namespace engine
