#pragma once
// The main-thread action queue. Work that arrives on another thread (answers
// of the Android plugin, push notices) or that must wait (delayed balance
// adds) is queued here and runs on the main thread, once per frame, in the
// order it was queued.
//
// One queue object lives in each scene. Enqueue may be called from any
// thread; everything else runs on the main thread. A thread that keeps the
// queue must stop using it before the queue's scene is unloaded: the lock
// guards the list, not the queue object's life.

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/loop/Routine.h"

namespace zentrik::sdk {

class MainThreadDispatcher : public engine::Component {
    COMPONENT(zentrik::sdk, MainThreadDispatcher)
public:
    // The queue of the loaded scenes. Throws std::runtime_error when no scene
    // holds one. From other threads only a queue that is already awake is
    // found without touching the scene.
    static MainThreadDispatcher& Instance();

    // Queues an action; it runs on the main thread at the next Update.
    void Enqueue(std::function<void()> action);
    // Queues a routine; it is started on this queue's object on the main
    // thread at the next Update, and then waits as routines do.
    void Enqueue(engine::Routine routine);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Entry {
        std::function<void()> action;
        engine::Routine routine;
    };

    std::mutex mutex_;
    std::vector<Entry> queued_;   // guarded by mutex_
    std::vector<Entry> running_;  // the frame's batch, main thread only

    // The awake queue that Instance answers without a scene search.
    static std::atomic<MainThreadDispatcher*> awake_;
};

} // namespace zentrik::sdk
