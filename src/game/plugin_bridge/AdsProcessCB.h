#pragma once
// The main-thread callback queue. The Android plugin answers on threads of
// its own; the plugin bridges wrap each answer in a callback and queue it
// here, and it runs on the main thread in the next frame. The same queue
// serves short delays on the main thread ("run this in 2 s").
//
// The list of entries and its lock belong to the class and outlive any
// component; a scene component gives the queue its per-frame drain and its
// public handle. The first component created becomes the registered one.
//
// Threads: Enqueue may be called from any thread, through Instance(). The
// drain runs on the main thread and never holds the lock while a callback
// runs, so a callback may queue more work. Delays run on the device's UTC
// wall clock (engine::Clock), read once per drain.

#include <cstdint>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "plugin_bridge/AdsCBPro.h"

namespace zentrik::sdk {

class AdsProcessCB : public engine::Component {
    COMPONENT(zentrik::sdk, AdsProcessCB)
public:
    // The registered component; raises std::runtime_error when none is alive
    // (it never creates one).
    static AdsProcessCB& Instance();
    // Whether a registered component is alive.
    static bool Exists();

    // Appends work due at the next drain. Any thread; an empty callback is
    // accepted and dropped when due.
    void Enqueue(std::function<void()> cb);
    // Appends work due `seconds` after now (see AdsCBPro::DelayMs).
    void Enqueue(std::function<void()> cb, float seconds);
    // Drops every piece of work still waiting (a test starts from an empty queue).
    static void ClearQueue();
    // The entries waiting now.
    static std::size_t QueueLength();

protected:
    void Awake() override;
    void Update() override;

private:
    static void Append(AdsCBPro entry);

    static inline std::mutex queueLock;                 // guards _executionQueue
    static inline std::deque<AdsCBPro> _executionQueue; // in the order appended
    static inline std::mutex instanceLock;              // guards _instance (read by plugin threads)
    static inline engine::Ref<AdsProcessCB> _instance;

    std::int64_t tcurr = 0;  // the clock at the start of the current drain
};

} // namespace zentrik::sdk
