/*
 * Drives the game frame by frame, handing each phase to the part that owns it. Step brings the
 * shared TimeState up to date before anything else runs, so the phases of a frame read the same
 * delta. Constructing an engine makes it and its thread current, which Current and OnMainThread
 * rely on. Pausing, quitting and destruction also wait for queued writes.
 */
#include "engine/loop/Engine.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/io/QueuedWrites.h"
#include "engine/ui/ButtonDresser.h"
#include "engine/loop/MainThreadQueue.h"

namespace engine {

namespace {
Engine* g_engine = nullptr;
// The thread that runs the frames: the one that made the current engine.
std::atomic<std::thread::id> g_mainThread{};

// A fixed step counts when the accumulated time falls short of it by no
// more than this (seconds), so float drift does not drop a step.
constexpr double kFixedStepTolerance = 1e-6;
} // namespace

Engine::Engine() {
    if (g_engine) Log::Error("A second Engine was created while one is running; the newest is current");
    g_engine = this;
    g_mainThread.store(std::this_thread::get_id());
    sceneManager_ = std::make_unique<SceneManager>();
    mainThreadQueue_ = std::make_shared<MainThreadQueue>();
}

Engine::~Engine() {
    routines_.Clear();
    sceneManager_->UnloadAll();
    // Cleared a second time for routines started by callbacks while the scenes were unloading.
    routines_.Clear();
    delayedCalls_.Clear();
    mainThreadQueue_->Close();
    // What the scenes saved while closing is on disk before the engine goes.
    FinishQueuedWrites();
    ui::ForgetButtonDresser(this);
    // A newer engine may have taken over as current, and then it must stay so.
    if (g_engine == this) g_engine = nullptr;
}

Engine& Engine::Current() {
    assert(g_engine && "no Engine is running");
    return *g_engine;
}

Engine* Engine::CurrentOrNull() { return g_engine; }

bool Engine::OnMainThread() { return g_mainThread.load() == std::this_thread::get_id(); }

void Engine::Step(float dt) {
    if (dt < 0.0f) dt = 0.0f;
    TimeState& t = time_;
    ++t.frameCount;
    t.unscaledDeltaTime = dt;
    // The cap applies before the scale: a 0.5 s frame at timeScale 2 gives 1/3 * 2, about 0.67 s,
    // while the unscaled and real times still gain the full 0.5 s.
    t.deltaTime = std::min(dt, kMaximumDeltaTime) * t.timeScale;
    t.time += static_cast<double>(t.deltaTime);
    t.unscaledTime += static_cast<double>(dt);
    t.realtime += static_cast<double>(dt);

    sceneManager_->TickLoads();
    inputPhase.Raise();
    lifecycle_.RunPendingStarts();

    fixedAccumulator_ += static_cast<double>(t.deltaTime);
    // What is left over carries to the next frame: with a step of 0.02, a delta of 0.05 runs two
    // steps and keeps 0.01. A step of zero or less skips the loop, which would otherwise never
    // end.
    while (t.fixedDeltaTime > 0.0f && fixedAccumulator_ + kFixedStepTolerance >= static_cast<double>(t.fixedDeltaTime)) {
        fixedAccumulator_ -= static_cast<double>(t.fixedDeltaTime);
        t.fixedTime += static_cast<double>(t.fixedDeltaTime);
        t.inFixedStep = true;
        lifecycle_.RunHook(FrameHook::FixedUpdate);
        physicsStep.Raise(t.fixedDeltaTime);
        t.inFixedStep = false;
    }

    // Components enabled during the fixed steps get their Start here, in time for this frame's
    // Update.
    lifecycle_.RunPendingStarts();
    lifecycle_.RunHook(FrameHook::Update);
    mainThreadQueue_->RunPending();
    routines_.Run(false, t);
    delayedCalls_.Run(t);
    tweenPhase.Raise(t.deltaTime);
    lifecycle_.RunHook(FrameHook::LateUpdate);
    routines_.Run(true, t);
    lifecycle_.EndFrame();
    renderPhase.Raise();
}

void Engine::RunFrames(int frames, float dt) {
    // The flag is read between frames, so a quit requested inside a Step lets that frame finish.
    for (int i = 0; i < frames && !quitRequested_; ++i) Step(dt);
}

bool Engine::RunUntil(const std::function<bool()>& pred, int maxFrames, float dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Step(dt);
    }
    // Asked once more, because the last Step may have made it true; with maxFrames 0 this is the
    // only check.
    return pred();
}

void Engine::SendApplicationPause(bool paused) {
    lifecycle_.ForEachActiveComponent(*sceneManager_, "OnApplicationPause",
                                      [paused](Component* c) { c->OnApplicationPause(paused); });
    // An app in the background may be stopped without another word.
    if (paused) FinishQueuedWrites();
}

void Engine::SendApplicationFocus(bool focused) {
    lifecycle_.ForEachActiveComponent(*sceneManager_, "OnApplicationFocus",
                                      [focused](Component* c) { c->OnApplicationFocus(focused); });
}

void Engine::Quit() {
    if (quitRequested_) return;
    // Set before the notices go out, so a handler that calls Quit again returns at once.
    quitRequested_ = true;
    lifecycle_.ForEachActiveComponent(*sceneManager_, "OnApplicationQuit",
                                      [](Component* c) { c->OnApplicationQuit(); });
    FinishQueuedWrites();
}

DelayedCallId Engine::DelayedCall(float seconds, std::function<void()> fn, bool realtime, Ref<Object> owner) {
    return delayedCalls_.Add(time_, seconds, std::move(fn), realtime, std::move(owner));
}

} // namespace engine
