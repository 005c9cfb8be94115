#pragma once
// Calls to run once some seconds have passed (scaled game time, or real
// time), in the frame's routine phase, earliest first. A call with an owner
// is skipped once the owner is gone. A call that throws is logged (its id
// and owner) and the next one runs.
//
// Main thread only; one per Engine.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Object;
struct TimeState;

using DelayedCallId = std::uint64_t;

class DelayedCalls {
public:
    // 0 (and nothing queued) for an empty function.
    DelayedCallId Add(const TimeState& now, float seconds, std::function<void()> fn, bool realtime, Ref<Object> owner);
    // True when the call was still waiting; it will not run.
    bool Cancel(DelayedCallId id);
    // Runs the calls that are due.
    void Run(const TimeState& now);
    void Clear();

private:
    struct Call {
        DelayedCallId id = 0;
        double due = 0.0;
        bool realtime = false;
        bool hasOwner = false;
        Ref<Object> owner;
        std::function<void()> fn;
    };

    std::vector<Call> waiting_;
    // The buffer the due calls are moved to while they run; kept between
    // frames so that running them allocates nothing.
    std::vector<Call> dueSpare_;
    DelayedCallId nextId_ = 1;
};

} // namespace engine
