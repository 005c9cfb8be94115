#pragma once
// The frame loop. One Engine exists at a time (Engine::Current()); it owns
// the scenes, the components' lifecycle (Lifecycle), the routines
// (RoutineScheduler) and the delayed calls (DelayedCalls). A frame runs, in
// order:
//   scene loads, input, pending Starts, FixedUpdate and physics steps,
//   pending Starts, Update, work handed over by other threads, routines and
//   delayed calls, tweens, LateUpdate,
//   end of frame (end-of-frame routines, deferred destroys), render.
// Tests drive it with Step(dt); the app does the same with measured time.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/event/Event.h"
#include "engine/loop/DelayedCalls.h"
#include "engine/loop/Lifecycle.h"
#include "engine/loop/Routine.h"
#include "engine/loop/RoutineScheduler.h"
#include "engine/loop/TimeState.h"

namespace engine {

class Component;
class MainThreadQueue;
class Object;

class Engine {
public:
    using TimeState = ::engine::TimeState;

    // Seconds per fixed step, and the most scaled time one frame may count.
    static constexpr float kDefaultFixedDeltaTime = TimeState::kDefaultFixedDeltaTime;
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;
    static constexpr float kDefaultFrameTime = 1.0f / 60.0f;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();
    // Whether the caller runs on the thread that made the current engine
    // (the one that runs the frames). Any thread may ask.
    static bool OnMainThread();

    SceneManager& sceneManager() { return *sceneManager_; }

    // Runs one frame of dt seconds of real time.
    void Step(float dt = kDefaultFrameTime);
    void RunFrames(int frames, float dt = kDefaultFrameTime);
    // Steps until pred() holds or maxFrames ran; true when it held.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames, float dt = kDefaultFrameTime);

    // Hooks of other engine parts.
    Event<> inputPhase;
    Event<float> physicsStep;       // each fixed step, after FixedUpdate
    Event<float> tweenPhase;        // scaled dt
    Event<> renderPhase;

    // Application notices.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    int targetFrameRate = -1;
    bool multiTouchEnabled = true;

    // Delayed calls: run fn after `seconds` (scaled unless realtime) in the
    // routine phase; with an owner, skipped once the owner is gone.
    DelayedCallId DelayedCall(float seconds, std::function<void()> fn, bool realtime = false, Ref<Object> owner = {});
    bool CancelDelayedCall(DelayedCallId id) { return delayedCalls_.Cancel(id); }

    // Work other threads hand to the main thread (see MainThreadQueue): run
    // each frame at the start of the routine phase, so a routine waiting on
    // it resumes in the same frame.
    const std::shared_ptr<MainThreadQueue>& mainThreadQueue() const { return mainThreadQueue_; }

    // Time state (read through engine::Time).
    const TimeState& time() const { return time_; }
    TimeState& mutableTime() { return time_; }

    // Lifecycle plumbing used by GameObject / Component.
    Lifecycle& lifecycle() { return lifecycle_; }
    void OnComponentAttached(Component* c) { lifecycle_.OnComponentAttached(c); }
    void Activate(Component* c) { lifecycle_.Activate(c); }     // Awake if needed, OnEnable if enabled
    void Deactivate(Component* c) { lifecycle_.Deactivate(c); } // OnDisable if enabled state
    void QueueDestroy(Object* o) { lifecycle_.QueueDestroy(o); }
    void DestroyNow(Object* o) { lifecycle_.DestroyNow(o); }
    void BeginBuild() { lifecycle_.BeginBuild(); }
    void EndBuild() { lifecycle_.EndBuild(); }
    bool building() const { return lifecycle_.building(); }

    // Routines.
    RoutineId StartRoutine(Component* owner, Routine routine) { return routines_.Start(owner, std::move(routine)); }
    void StopRoutine(RoutineId id) { routines_.Stop(id); }
    void StopRoutinesOf(const Component* owner) { routines_.StopAllOf(owner); }
    std::size_t RunningRoutineCount() const { return routines_.RunningCount(); }

private:
    std::unique_ptr<SceneManager> sceneManager_;
    std::shared_ptr<MainThreadQueue> mainThreadQueue_;
    TimeState time_;
    double fixedAccumulator_ = 0.0;
    bool quitRequested_ = false;

    RoutineScheduler routines_;
    Lifecycle lifecycle_{routines_};
    DelayedCalls delayedCalls_;
};

} // namespace engine
