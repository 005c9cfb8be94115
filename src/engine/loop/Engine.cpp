#include "engine/loop/Engine.h"

#include <algorithm>
#include <cassert>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/loop/MainThreadQueue.h"

namespace engine {

namespace detail {

struct RoutineState {
    enum class Wait { None, Seconds, Realtime, NextFrame, EndOfFrame, Predicate };

    RoutineId id = 0;
    Ref<Component> owner;
    const Component* ownerRaw = nullptr;
    Routine root;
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
    const auto& t = Engine::Current().time();
    g_current->until = (realtime ? t.realtime : t.time) + static_cast<double>(seconds);
}

void SuspendOnNextFrame(std::coroutine_handle<> h) { BeginSuspend(h, RoutineState::Wait::NextFrame); }

void SuspendOnEndOfFrame(std::coroutine_handle<> h) { BeginSuspend(h, RoutineState::Wait::EndOfFrame); }

void SuspendOnPredicate(std::coroutine_handle<> h, std::function<bool()> pred) {
    if (!BeginSuspend(h, RoutineState::Wait::Predicate)) return;
    g_current->predicate = std::move(pred);
}

void LogRoutineException(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        Log::Exception(std::string("Exception in a routine: ") + ex.what());
    } catch (...) {
        Log::Exception("Unknown exception in a routine");
    }
}

} // namespace detail

namespace {
Engine* g_engine = nullptr;
}

Engine::Engine() {
    if (g_engine) Log::Error("A second Engine was created while one is running; the newest is current");
    g_engine = this;
    sceneManager_ = std::make_unique<SceneManager>();
    mainThreadQueue_ = std::make_shared<MainThreadQueue>();
}

Engine::~Engine() {
    for (auto& r : routines_) r->cancelled = true;
    routines_.clear();
    sceneManager_->UnloadAll();
    routines_.clear();
    delayed_.clear();
    mainThreadQueue_->Close();
    if (g_engine == this) g_engine = nullptr;
}

Engine& Engine::Current() {
    assert(g_engine && "no Engine is running");
    return *g_engine;
}

Engine* Engine::CurrentOrNull() { return g_engine; }

// ---------------------------------------------------------------- frame

void Engine::Step(float dt) {
    if (dt < 0.0f) dt = 0.0f;
    TimeState& t = time_;
    ++t.frameCount;
    t.unscaledDeltaTime = dt;
    t.deltaTime = std::min(dt, kMaximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += dt;
    t.realtime += dt;

    sceneManager_->TickLoads();
    inputPhase.Raise();
    RunPendingStarts();

    fixedAccumulator_ += t.deltaTime;
    // A small tolerance keeps float drift from dropping a step.
    const double kStepTolerance = 1e-6;
    while (fixedAccumulator_ + kStepTolerance >= t.fixedDeltaTime && t.fixedDeltaTime > 0.0f) {
        fixedAccumulator_ -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        RunUpdates(0);
        physicsStep.Raise(t.fixedDeltaTime);
        t.inFixedStep = false;
    }

    RunPendingStarts();
    RunUpdates(1);
    mainThreadQueue_->RunPending();
    RunRoutines(false);
    RunDelayedCalls();
    tweenPhase.Raise(t.deltaTime);
    RunUpdates(2);
    RunRoutines(true);
    FlushDestroys();
    CompactUpdateList();
    renderPhase.Raise();
}

void Engine::RunFrames(int frames, float dt) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Step(dt);
}

bool Engine::RunUntil(const std::function<bool()>& pred, int maxFrames, float dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Step(dt);
    }
    return pred();
}

void Engine::RunPendingStarts() {
    if (pendingStart_.empty()) return;
    std::vector<Ref<Component>> batch;
    batch.swap(pendingStart_);
    for (auto& ref : batch) {
        Component* c = ref.get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->enabledState_) continue;
        c->started_ = true;
        c->Start();
    }
}

void Engine::RunUpdates(int phase) {
    const std::size_t count = updateList_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = updateList_[i];
        if (!c || !c->started_ || !c->enabledState_) continue;
        switch (phase) {
            case 0: c->FixedUpdate(); break;
            case 1: c->Update(); break;
            default: c->LateUpdate(); break;
        }
    }
}

void Engine::CompactUpdateList() {
    if (!updateListDirty_) return;
    std::size_t w = 0;
    for (std::size_t r = 0; r < updateList_.size(); ++r) {
        if (Component* c = updateList_[r]) {
            c->updateSlot_ = static_cast<int>(w);
            updateList_[w++] = c;
        }
    }
    updateList_.resize(w);
    updateListDirty_ = false;
}

// ------------------------------------------------------------ lifecycle

void Engine::OnComponentAttached(Component* c) {
    if (building()) {
        pendingBuild_.emplace_back(c);
        return;
    }
    if (c->gameObject()->activeInHierarchy()) Activate(c);
}

void Engine::EndBuild() {
    if (buildDepth_ == 0) return;
    if (--buildDepth_ > 0) return;
    std::vector<Ref<Component>> batch;
    batch.swap(pendingBuild_);
    for (auto& ref : batch) {
        Component* c = ref.get();
        if (c && c->gameObject()->activeInHierarchy()) Activate(c);
    }
}

void Engine::Activate(Component* c) {
    if (!c->IsAlive()) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        if (!c->IsAlive()) return;
    }
    if (!c->enabled_ || c->enabledState_ || !c->gameObject()->activeInHierarchy()) return;
    c->enabledState_ = true;
    c->updateSlot_ = static_cast<int>(updateList_.size());
    updateList_.push_back(c);
    c->OnEnable();
    if (c->IsAlive() && !c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        pendingStart_.emplace_back(c);
    }
}

void Engine::Deactivate(Component* c) {
    if (!c->enabledState_) return;
    c->enabledState_ = false;
    if (c->updateSlot_ >= 0 && c->updateSlot_ < static_cast<int>(updateList_.size()) &&
        updateList_[static_cast<std::size_t>(c->updateSlot_)] == c) {
        updateList_[static_cast<std::size_t>(c->updateSlot_)] = nullptr;
        updateListDirty_ = true;
    }
    c->updateSlot_ = -1;
    c->OnDisable();
}

void Engine::QueueDestroy(Object* o) {
    if (auto* c = dynamic_cast<Component*>(o)) {
        if (dynamic_cast<Transform*>(c) && c->gameObject() && c->gameObject()->transform() == c) {
            Log::Error("Destroying the transform of an object is not allowed: " + c->name());
            return;
        }
        if (c->destroyQueued_) return;
        c->destroyQueued_ = true;
    }
    pendingDestroy_.emplace_back(o);
}

void Engine::FlushDestroys() {
    while (!pendingDestroy_.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(pendingDestroy_);
        for (auto& ref : batch)
            if (Object* o = ref.get()) DestroyNow(o);
    }
}

void Engine::DestroyNow(Object* o) {
    if (!o || !o->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        DestroyGameObjectTree(go);
        std::unique_ptr<GameObject> owned = go->Detach();
        owned.reset();
        return;
    }
    if (auto* c = dynamic_cast<Component*>(o)) DestroyComponent(c, true);
}

void Engine::DestroyGameObjectTree(GameObject* go) {
    // Disable first (OnDisable), then destroy (OnDestroy), then mark dead.
    if (go->activeInHierarchy()) {
        go->VisitDepthFirst([this](GameObject* g) {
            for (std::size_t i = 0; i < g->components_.size(); ++i) {
                Component* c = g->components_[i].get();
                Deactivate(c);
                StopRoutinesOf(c);
            }
        });
    }
    go->VisitDepthFirst([this](GameObject* g) {
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->IsAlive()) DestroyComponent(c, false);
        }
    });
    go->VisitDepthFirst([](GameObject* g) { g->MarkDestroyed(); });
}

void Engine::DestroyComponent(Component* c, bool detach) {
    if (!c->IsAlive()) return;
    Deactivate(c);
    StopRoutinesOf(c);
    if (c->awoken_) c->OnDestroy();
    StopRoutinesOf(c);
    c->MarkDestroyed();
    if (!detach) return;
    GameObject* go = c->gameObject();
    auto& list = go->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

// ------------------------------------------------------- app notices

namespace {
void ForEachActiveComponent(SceneManager& sm, const std::function<void(Component*)>& fn) {
    std::vector<Ref<Component>> all;
    for (Scene* s : sm.LoadedScenes())
        for (auto& root : s->roots())
            root->VisitDepthFirst([&](GameObject* g) {
                if (!g->activeInHierarchy()) return;
                for (auto& c : g->components()) all.emplace_back(c.get());
            });
    for (auto& ref : all)
        if (Component* c = ref.get()) fn(c);
}
} // namespace

void Engine::SendApplicationPause(bool paused) {
    ForEachActiveComponent(*sceneManager_, [paused](Component* c) { c->OnApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
    ForEachActiveComponent(*sceneManager_, [focused](Component* c) { c->OnApplicationFocus(focused); });
}

void Engine::Quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    ForEachActiveComponent(*sceneManager_, [](Component* c) { c->OnApplicationQuit(); });
}

// ------------------------------------------------------------ routines

RoutineId Engine::StartRoutine(Component* owner, Routine routine) {
    if (!routine.valid() || routine.done()) return 0;
    if (!owner || !owner->IsAlive() || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object is inactive or destroyed");
        return 0;
    }
    auto state = std::make_unique<detail::RoutineState>();
    state->id = nextRoutineId_++;
    state->owner = Ref<Component>(owner);
    state->ownerRaw = owner;
    state->resumePoint = routine.handle();
    state->root = std::move(routine);
    detail::RoutineState* raw = state.get();
    routines_.push_back(std::move(state));
    RoutineId id = raw->id;
    Resume(raw);
    return id;
}

void Engine::Resume(detail::RoutineState* state) {
    detail::RoutineState* previous = detail::g_current;
    detail::g_current = state;
    state->running = true;
    state->wait = detail::RoutineState::Wait::None;
    state->predicate = nullptr;
    std::coroutine_handle<> h = state->resumePoint;
    state->resumePoint = nullptr;
    h.resume();
    state->running = false;
    detail::g_current = previous;
    if (state->root.done() || state->wait == detail::RoutineState::Wait::None) {
        // Finished, or suspended on something that is not a routine wait.
        if (!state->root.done())
            Log::Error("A routine awaited something the engine cannot resume; it was stopped");
        state->cancelled = true;
    }
    if (state->cancelled) state->root = Routine();
}

void Engine::StopRoutine(RoutineId id) {
    for (auto& r : routines_) {
        if (r->id == id && !r->cancelled) {
            r->cancelled = true;
            if (!r->running) r->root = Routine();
        }
    }
}

void Engine::StopRoutinesOf(const Component* owner) {
    for (auto& r : routines_) {
        if (r->ownerRaw == owner && !r->cancelled) {
            r->cancelled = true;
            if (!r->running) r->root = Routine();
        }
    }
}

std::size_t Engine::RunningRoutineCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](auto& r) { return !r->cancelled; }));
}

void Engine::RunRoutines(bool endOfFrame) {
    using Wait = detail::RoutineState::Wait;
    const std::size_t count = routines_.size();
    const int frame = time_.frameCount;
    for (std::size_t i = 0; i < count; ++i) {
        detail::RoutineState* s = routines_[i].get();
        if (s->cancelled || s->running) continue;
        Component* owner = s->owner.get();
        if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
            s->cancelled = true;
            s->root = Routine();
            continue;
        }
        bool ready = false;
        switch (s->wait) {
            case Wait::EndOfFrame: ready = endOfFrame; break;
            case Wait::NextFrame: ready = !endOfFrame && frame > s->frame; break;
            case Wait::Seconds: ready = !endOfFrame && frame > s->frame && time_.time >= s->until; break;
            case Wait::Realtime: ready = !endOfFrame && frame > s->frame && time_.realtime >= s->until; break;
            case Wait::Predicate: ready = !endOfFrame && frame > s->frame && s->predicate && s->predicate(); break;
            case Wait::None: break;
        }
        if (ready && !s->cancelled) Resume(s);
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& r) { return r->cancelled && !r->running; }),
                    routines_.end());
}

// -------------------------------------------------------- delayed calls

DelayedCallId Engine::DelayedCall(float seconds, std::function<void()> fn, bool realtime, Ref<Object> owner) {
    if (!fn) return 0;
    DelayedCallId id = nextDelayedId_++;
    double now = realtime ? time_.realtime : time_.time;
    bool hasOwner = owner.WasAssigned();
    delayed_.push_back({id, now + static_cast<double>(std::max(0.0f, seconds)), realtime, hasOwner, std::move(owner),
                        std::move(fn)});
    return id;
}

bool Engine::CancelDelayedCall(DelayedCallId id) {
    for (auto& d : delayed_) {
        if (d.id == id && d.fn) {
            d.fn = nullptr;
            return true;
        }
    }
    return false;
}

void Engine::RunDelayedCalls() {
    if (delayed_.empty()) return;
    std::vector<Delayed> due;
    std::vector<Delayed> keep;
    for (auto& d : delayed_) {
        if (!d.fn) continue;
        double now = d.realtime ? time_.realtime : time_.time;
        if (d.due <= now) due.push_back(std::move(d));
        else keep.push_back(std::move(d));
    }
    delayed_ = std::move(keep);
    std::stable_sort(due.begin(), due.end(), [](const Delayed& a, const Delayed& b) { return a.due < b.due; });
    for (auto& d : due) {
        if (d.hasOwner && !d.owner) continue;
        d.fn();
    }
}

// ------------------------------------------------------------- find

GameObject* FindGameObject(std::string_view name) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return nullptr;
    GameObject* found = nullptr;
    for (Scene* scene : engine->sceneManager().LoadedScenes())
        for (auto& root : scene->roots()) {
            if (found) return found;
            root->VisitDepthFirst([&](GameObject* g) {
                if (!found && g->name() == name && g->activeInHierarchy()) found = g;
            });
        }
    return found;
}

} // namespace engine
