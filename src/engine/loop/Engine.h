#pragma once
// The frame loop. One Engine exists at a time (Engine::Current()); it owns
// the scenes and calls the components. A frame runs, in order:
//   scene loads, input, pending Starts, FixedUpdate and physics steps,
//   pending Starts, Update, work handed over by other threads, routines and
//   delayed calls, tweens, LateUpdate,
//   end of frame (end-of-frame routines, deferred destroys), render.
// Tests drive it with Step(dt); the app does the same with measured time.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/event/Event.h"
#include "engine/loop/Routine.h"

namespace engine {

class Component;
class GameObject;
class MainThreadQueue;
class Object;

using DelayedCallId = std::uint64_t;

class Engine {
public:
    // Seconds per fixed step, and the most scaled time one frame may count.
    static constexpr float kDefaultFixedDeltaTime = 0.02f;
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;
    static constexpr float kDefaultFrameTime = 1.0f / 60.0f;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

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
    bool CancelDelayedCall(DelayedCallId id);

    // Work other threads hand to the main thread (see MainThreadQueue): run
    // each frame at the start of the routine phase, so a routine waiting on
    // it resumes in the same frame.
    const std::shared_ptr<MainThreadQueue>& mainThreadQueue() const { return mainThreadQueue_; }

    // Time state (read through engine::Time).
    struct TimeState {
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        float timeScale = 1.0f;
        double time = 0.0;
        double unscaledTime = 0.0;
        float fixedDeltaTime = kDefaultFixedDeltaTime;
        double fixedTime = 0.0;
        int frameCount = 0;
        double realtime = 0.0;
        bool inFixedStep = false;
    };
    const TimeState& time() const { return time_; }
    TimeState& mutableTime() { return time_; }

    // Lifecycle plumbing used by GameObject / Component.
    void OnComponentAttached(Component* c);
    void Activate(Component* c);    // Awake if needed, OnEnable if enabled
    void Deactivate(Component* c);  // OnDisable if enabled state
    void QueueDestroy(Object* o);
    void DestroyNow(Object* o);
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    // Routines.
    RoutineId StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Component* owner);
    std::size_t RunningRoutineCount() const;

private:
    void RunPendingStarts();
    void RunUpdates(int phase);
    void RunRoutines(bool endOfFrame);
    void RunDelayedCalls();
    void FlushDestroys();
    void CompactUpdateList();
    void Resume(detail::RoutineState* state);
    void DestroyGameObjectTree(GameObject* go);
    void DestroyComponent(Component* c, bool detach);

    friend detail::RoutineState* detail::CurrentRoutine();

    std::unique_ptr<SceneManager> sceneManager_;
    std::shared_ptr<MainThreadQueue> mainThreadQueue_;
    TimeState time_;
    double fixedAccumulator_ = 0.0;
    bool quitRequested_ = false;

    std::vector<Component*> updateList_;
    bool updateListDirty_ = false;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Object>> pendingDestroy_;
    std::vector<Ref<Component>> pendingBuild_;
    int buildDepth_ = 0;

    std::vector<std::unique_ptr<detail::RoutineState>> routines_;
    RoutineId nextRoutineId_ = 1;

    struct Delayed {
        DelayedCallId id;
        double due;
        bool realtime;
        bool hasOwner;
        Ref<Object> owner;
        std::function<void()> fn;
    };
    std::vector<Delayed> delayed_;
    DelayedCallId nextDelayedId_ = 1;
};

} // namespace engine
