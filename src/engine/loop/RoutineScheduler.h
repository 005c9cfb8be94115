#pragma once
// The routines the components run (see Routine.h): each is resumed in the
// frame's routine phase when what it waits for has come, or at the end of
// the frame when it waits for that. A routine stops when its owner's object
// is no longer active, when it is stopped by id, or when its owner is.
//
// Main thread only; one per Engine.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/loop/Routine.h"

namespace engine {

class Component;
struct TimeState;

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait; 0 when it cannot run
    // (already done, or its owner is not active).
    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAllOf(const Component* owner);
    std::size_t RunningCount() const;

    // Resumes every routine whose wait is over: the waits of the frame's
    // routine phase, or (endOfFrame) those waiting for the frame's end.
    void Run(bool endOfFrame, const TimeState& time);

    // Stops every routine and frees them all.
    void Clear();

private:
    void Resume(detail::RoutineState* state);

    std::vector<std::unique_ptr<detail::RoutineState>> routines_;
    RoutineId nextId_ = 1;
};

} // namespace engine
