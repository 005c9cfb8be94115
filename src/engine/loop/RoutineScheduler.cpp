/*
 * Keeps the started routines and resumes each one when its wait is over. Start runs a routine up
 * to its first wait; awaiting that wait calls one of the SuspendOn functions, which note on the
 * current RoutineState where and when to go on, and Run tests those notes in each pass. g_current
 * joins the two sides: Resume sets it before entering the coroutine, so a wait finds its state
 * without being handed it. Stopping marks the entry cancelled, and the sweep at the end of Run
 * erases it.
 */
#include "engine/loop/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/CaughtThrow.h"
#include "engine/loop/Engine.h"
#include "engine/loop/TimeState.h"

namespace engine {

namespace detail {

struct RoutineState {
    enum class Wait { None, Seconds, Realtime, NextFrame, EndOfFrame, Predicate };

    RoutineId id = 0;
    Ref<Component> owner;
    // Compared by address in StopAllOf and not dereferenced, so it may outlast the component.
    const Component* ownerRaw = nullptr;
    Routine root;
    // The innermost suspended coroutine; it differs from root while root awaits another routine or
    // a task.
    std::coroutine_handle<> resumePoint;
    Wait wait = Wait::None;
    double until = 0.0;
    int frame = 0;
    std::function<bool()> predicate;
    bool running = false;
    bool cancelled = false;
};

namespace {
thread_local RoutineState* g_current = nullptr;

// Notes h as the place to resume. When it returns false, g_current is null and the caller must not
// store anything through it.
bool BeginSuspend(std::coroutine_handle<> h, RoutineState::Wait wait) {
    RoutineState* s = g_current;
    if (!s) {
        Log::Error("A routine wait was awaited outside a running routine; start it with StartCoroutine");
        return false;
    }
    s->resumePoint = h;
    s->wait = wait;
    s->frame = Engine::Current().time().frameCount;
    return true;
}
} // namespace

RoutineState* CurrentRoutine() { return g_current; }

void SuspendOnSeconds(std::coroutine_handle<> h, float seconds, bool realtime) {
    if (!BeginSuspend(h, realtime ? RoutineState::Wait::Realtime : RoutineState::Wait::Seconds)) return;
    const TimeState& t = Engine::Current().time();
    // An absolute time: 0.5 seconds awaited at time 10.0 gives 10.5.
    g_current->until = (realtime ? t.realtime : t.time) + static_cast<double>(seconds);
}

void SuspendOnNextFrame(std::coroutine_handle<> h) { BeginSuspend(h, RoutineState::Wait::NextFrame); }

void SuspendOnEndOfFrame(std::coroutine_handle<> h) { BeginSuspend(h, RoutineState::Wait::EndOfFrame); }

void SuspendOnPredicate(std::coroutine_handle<> h, std::function<bool()> pred) {
    if (!BeginSuspend(h, RoutineState::Wait::Predicate)) return;
    g_current->predicate = std::move(pred);
}

} // namespace detail

namespace {
using detail::RoutineState;

// Leaves the entry in routines_, so a routine can stop others while Run is walking the vector.
void Cancel(RoutineState& r) {
    r.cancelled = true;
    // A running routine's frame is freed once it suspends.
    if (!r.running) r.root = Routine();
}

// "routine 3 of Vornic.CameraManager on \"Camera\"", for a line about it.
std::string RoutineName(const RoutineState& r) {
    return "routine " + std::to_string(r.id) + " of " + DescribeObject(r.owner.get());
}

// Whether the routine's WaitUntil condition holds; a condition that throws
// ends the routine.
bool ConditionHolds(RoutineState& r) {
    bool holds = false;
    if (!RunCaught([&r, &holds] { holds = r.predicate(); },
                   [&r] { return "The wait condition of the " + RoutineName(r); }))
        Cancel(r);
    return holds;
}
} // namespace

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
    for (auto& r : routines_) r->cancelled = true;
    routines_.clear();
}

RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
    // 0 can stand for "not started" because nextId_ begins at 1.
    if (!routine.valid() || routine.done()) return 0;
    if (!owner || !owner->IsAlive() || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object is inactive or destroyed");
        return 0;
    }
    auto state = std::make_unique<RoutineState>();
    state->id = nextId_++;
    state->owner = Ref<Component>(owner);
    state->ownerRaw = owner;
    state->resumePoint = routine.handle();
    state->root = std::move(routine);
    RoutineState* raw = state.get();
    routines_.push_back(std::move(state));
    const RoutineId id = raw->id;
    // The id is returned even when the routine already finishes in this first step.
    Resume(raw);
    return id;
}

void RoutineScheduler::Resume(RoutineState* state) {
    // Resume can nest, as a routine may start another one; the outer state is put back afterwards.
    RoutineState* previous = detail::g_current;
    detail::g_current = state;
    state->running = true;
    // Reset so that a value still at None after the step shows that no SuspendOn function took the
    // suspension.
    state->wait = RoutineState::Wait::None;
    state->predicate = nullptr;
    std::coroutine_handle<> h = state->resumePoint;
    state->resumePoint = nullptr;
    // One call may run through several coroutines: when an awaited routine ends, its final suspend
    // passes control straight to the one awaiting it.
    h.resume();
    state->running = false;
    detail::g_current = previous;
    // A throw that escaped the routine ends it, with one line naming it.
    if (state->root.valid() && state->root.done() && state->root.handle().promise().exception)
        LogCaughtThrow("The " + RoutineName(*state), state->root.handle().promise().exception);
    if (state->root.done() || state->wait == RoutineState::Wait::None) {
        // Finished, or suspended on something that is not a routine wait.
        if (!state->root.done()) Log::Error("A routine awaited something the engine cannot resume; it was stopped");
        state->cancelled = true;
    }
    // A routine that stopped itself during its own step is freed here, since its frame could not
    // be destroyed while it was executing.
    if (state->cancelled) state->root = Routine();
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& r : routines_)
        if (r->id == id && !r->cancelled) Cancel(*r);
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    for (auto& r : routines_)
        if (r->ownerRaw == owner && !r->cancelled) Cancel(*r);
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& r) { return !r->cancelled; }));
}

void RoutineScheduler::Run(bool endOfFrame, const TimeState& time) {
    using Wait = RoutineState::Wait;
    // Routines started while these run wait for the next pass.
    const std::size_t count = routines_.size();
    const int frame = time.frameCount;
    // Walks by index because a resumed routine may call Start, and the push_back can reallocate
    // the vector. The states themselves stay put behind their unique_ptr, so s remains valid.
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState* s = routines_[i].get();
        if (s->cancelled || s->running) continue;
        const Component* owner = s->owner.get();
        if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
            s->cancelled = true;
            s->root = Routine();
            continue;
        }
        bool ready = false;
        // The frame test holds back a wait begun in this frame: WaitForSeconds(0) awaited in frame
        // 7 goes on in frame 8 at the earliest. EndOfFrame has no such test, so one awaited in the
        // routine phase of frame 7 ends in frame 7.
        switch (s->wait) {
            case Wait::EndOfFrame: ready = endOfFrame; break;
            case Wait::NextFrame: ready = !endOfFrame && frame > s->frame; break;
            case Wait::Seconds: ready = !endOfFrame && frame > s->frame && time.time >= s->until; break;
            case Wait::Realtime: ready = !endOfFrame && frame > s->frame && time.realtime >= s->until; break;
            case Wait::Predicate: ready = !endOfFrame && frame > s->frame && s->predicate && ConditionHolds(*s); break;
            case Wait::None: break;
        }
        // Evaluating the condition may have cancelled s, because it threw or because it stopped
        // its own routine.
        if (ready && !s->cancelled) Resume(s);
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const auto& r) { return r->cancelled && !r->running; }),
                    routines_.end());
}

} // namespace engine
