/*
 * Takes components from awake through enabled and started to destroyed, with flags on each
 * component recording how far it has come. Activate puts a component on its hook lists and queues
 * its Start; RunPendingStarts and RunHook make the calls, and Deactivate takes it off again.
 * Starts and destroys wait in pending vectors that are swapped out before they are walked, so
 * callbacks can queue more meanwhile. Hook lists keep their slots fixed during a frame, and
 * EndFrame compacts them after the queued destroys.
 */
#include "engine/loop/Lifecycle.h"

#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/loop/CaughtThrow.h"
#include "engine/loop/RoutineScheduler.h"

namespace engine {

namespace {

// Indexed by the value of FrameHook, so the order here must follow the enum.
constexpr std::uint8_t kHookBit[] = {detail::kFixedUpdateHook, detail::kUpdateHook, detail::kLateUpdateHook};

std::size_t IndexOf(FrameHook hook) { return static_cast<std::size_t>(hook); }

const char* HookName(FrameHook hook) {
    switch (hook) {
        case FrameHook::FixedUpdate: return "FixedUpdate";
        case FrameHook::Update: return "Update";
        case FrameHook::LateUpdate: return "LateUpdate";
    }
    return "a frame hook";
}

// "The Update of Vornic.CameraManager on \"Camera\"", for the line of a hook that threw.
std::string HookCallName(const char* hook, const Component* c) {
    return std::string("The ") + hook + " of " + DescribeObject(c);
}

} // namespace

// ------------------------------------------------------------ hook lists

void Lifecycle::AddToHookLists(Component* c) {
    // The class's hooks are asked for once per component and kept for later enables.
    if (!c->frameHooksKnown_) {
        c->frameHooks_ = c->DeclaredFrameHooks();
        c->frameHooksKnown_ = true;
    }
    for (std::size_t h = 0; h < kHookCount; ++h) {
        if (!(c->frameHooks_ & kHookBit[h])) continue;
        std::vector<Component*>& items = hooks_[h].items;
        // Remembering the slot lets RemoveFromHookLists go straight to the entry without a search.
        c->hookSlots_[h] = static_cast<std::int32_t>(items.size());
        items.push_back(c);
    }
}

void Lifecycle::RemoveFromHookLists(Component* c) {
    for (std::size_t h = 0; h < kHookCount; ++h) {
        const std::int32_t slot = c->hookSlots_[h];
        c->hookSlots_[h] = -1;
        std::vector<Component*>& items = hooks_[h].items;
        if (slot < 0 || static_cast<std::size_t>(slot) >= items.size()) continue;
        if (items[static_cast<std::size_t>(slot)] != c) continue;
        // Blanked rather than erased: RunHook may be walking this list, and erasing would shift
        // the slots the other components remember.
        items[static_cast<std::size_t>(slot)] = nullptr;
        hooks_[h].holes = true;
    }
}

void Lifecycle::RunHook(FrameHook hook) {
    std::vector<Component*>& items = hooks_[IndexOf(hook)].items;
    // Components enabled by these hooks wait for the next pass.
    const std::size_t count = items.size();
    // Walks by index because a hook that enables a component can make the vector grow, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = items[i];
        // An empty slot is a component disabled since the last compaction. One that is enabled but
        // not started waits until RunPendingStarts has reached it.
        if (!c || !c->started_ || !c->enabledState_) continue;
        RunCaught(
            [hook, c] {
                switch (hook) {
                    case FrameHook::FixedUpdate: c->FixedUpdate(); break;
                    case FrameHook::Update: c->Update(); break;
                    case FrameHook::LateUpdate: c->LateUpdate(); break;
                }
            },
            [hook, c] { return HookCallName(HookName(hook), c); });
    }
}

std::size_t Lifecycle::HookListSize(FrameHook hook) const {
    const std::vector<Component*>& items = hooks_[IndexOf(hook)].items;
    return static_cast<std::size_t>(std::count_if(items.begin(), items.end(), [](const Component* c) { return c; }));
}

void Lifecycle::EndFrame() {
    // Destroys may queue further destroys (OnDestroy); all go this frame.
    while (!pendingDestroy_.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(destroySpare_);
        // The pending list now holds the spare's empty buffer, so destroys queued by OnDestroy
        // land there and the outer loop picks them up.
        batch.swap(pendingDestroy_);
        for (Ref<Object>& ref : batch)
            if (Object* o = ref.get()) DestroyNow(o);
        batch.clear();
        destroySpare_.swap(batch);
    }
    for (std::size_t h = 0; h < kHookCount; ++h) {
        HookList& list = hooks_[h];
        if (!list.holes) continue;
        // Moves live entries down in order and renews their slots: A, hole, B becomes A, B, with
        // B's slot going from 2 to 1 and the size from 3 to 2.
        std::size_t w = 0;
        for (Component* c : list.items) {
            if (!c) continue;
            c->hookSlots_[h] = static_cast<std::int32_t>(w);
            list.items[w++] = c;
        }
        list.items.resize(w);
        list.holes = false;
    }
}

// ------------------------------------------------------------ lifecycle

void Lifecycle::OnComponentAttached(Component* c) {
    if (building()) {
        pendingBuild_.emplace_back(c);
        return;
    }
    if (c->gameObject()->activeInHierarchy()) Activate(c);
}

void Lifecycle::EndBuild() {
    if (buildDepth_ == 0) return;
    // Builds nest, and only the outermost close wakes the components: after two BeginBuild calls,
    // the first EndBuild just lowers the depth to 1.
    if (--buildDepth_ > 0) return;
    std::vector<Ref<Component>> batch;
    batch.swap(pendingBuild_);
    for (Ref<Component>& ref : batch) {
        Component* c = ref.get();
        if (c && c->gameObject()->activeInHierarchy()) Activate(c);
    }
}

void Lifecycle::Activate(Component* c) {
    if (!c->IsAlive()) return;
    if (!c->awoken_) {
        // Set before the call, so an Awake that leads back to Activate does not run twice.
        c->awoken_ = true;
        c->Awake();
        if (!c->IsAlive()) return;
    }
    // enabled_ is the setting, enabledState_ whether the component is now active. Both are read
    // after Awake, which may have changed them or the object's active state.
    if (!c->enabled_ || c->enabledState_ || !c->gameObject()->activeInHierarchy()) return;
    c->enabledState_ = true;
    AddToHookLists(c);
    c->OnEnable();
    // OnEnable may have destroyed the component. startQueued_ keeps it to one entry when it is
    // disabled and enabled again before its Start.
    if (c->IsAlive() && !c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        pendingStart_.emplace_back(c);
    }
}

void Lifecycle::Deactivate(Component* c) {
    if (!c->enabledState_) return;
    c->enabledState_ = false;
    RemoveFromHookLists(c);
    c->OnDisable();
}

void Lifecycle::RunPendingStarts() {
    if (pendingStart_.empty()) return;
    std::vector<Ref<Component>> batch;
    batch.swap(startSpare_);
    batch.swap(pendingStart_);
    for (Ref<Component>& ref : batch) {
        Component* c = ref.get();
        if (!c) continue;
        // Cleared even when Start is skipped below, so a component disabled in the meantime is
        // queued again by its next Activate.
        c->startQueued_ = false;
        if (c->started_ || !c->enabledState_) continue;
        c->started_ = true;
        RunCaught([c] { c->Start(); }, [c] { return HookCallName("Start", c); });
    }
    batch.clear();
    startSpare_.swap(batch);
}

// -------------------------------------------------------------- destroy

void Lifecycle::QueueDestroy(Object* o) {
    if (auto* c = dynamic_cast<Component*>(o)) {
        // An object's own transform can't be removed alone; it goes with the object.
        if (dynamic_cast<Transform*>(c) && c->gameObject() && c->gameObject()->transform() == c) {
            Log::Error("Destroying the transform of an object is not allowed: " + c->name());
            return;
        }
        if (c->destroyQueued_) return;
        c->destroyQueued_ = true;
    }
    pendingDestroy_.emplace_back(o);
}

void Lifecycle::DestroyNow(Object* o) {
    if (!o || !o->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        DestroyGameObjectTree(go);
        std::unique_ptr<GameObject> owned = go->Detach();
        // Frees the object only after its whole tree has been disabled, destroyed and marked.
        owned.reset();
        return;
    }
    if (auto* c = dynamic_cast<Component*>(o)) DestroyComponent(c, true);
}

void Lifecycle::DestroyGameObjectTree(GameObject* go) {
    // Disable first (OnDisable), then destroy (OnDestroy), then mark dead.
    if (go->activeInHierarchy()) {
        go->VisitDepthFirst([this](GameObject* g) {
            // The size is read again each turn, as OnDisable may change the component list.
            for (std::size_t i = 0; i < g->components_.size(); ++i) {
                Component* c = g->components_[i].get();
                Deactivate(c);
                routines_.StopAllOf(c);
            }
        });
    }
    // This pass also covers inactive objects, whose components may have been awake earlier and are
    // still owed OnDestroy. Components are not detached here, since erasing would shift the list
    // being walked.
    go->VisitDepthFirst([this](GameObject* g) {
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->IsAlive()) DestroyComponent(c, false);
        }
    });
    go->VisitDepthFirst([](GameObject* g) { g->MarkDestroyed(); });
}

void Lifecycle::DestroyComponent(Component* c, bool detach) {
    if (!c->IsAlive()) return;
    Deactivate(c);
    routines_.StopAllOf(c);
    // A component that never had its Awake gets no OnDestroy either.
    if (c->awoken_) RunCaught([c] { c->OnDestroy(); }, [c] { return HookCallName("OnDestroy", c); });
    // Stops routines that OnDestroy itself started.
    routines_.StopAllOf(c);
    c->MarkDestroyed();
    if (!detach) return;
    GameObject* go = c->gameObject();
    auto& list = go->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) {
        // The list owns the component, so c must not be used after this.
        list.erase(it);
        ++go->componentsVersion_;
    }
}

// ---------------------------------------------------------- app notices

void Lifecycle::ForEachActiveComponent(SceneManager& scenes, const char* hook,
                                       const std::function<void(Component*)>& fn) {
    // The components are gathered first: a notice may change the scenes.
    std::vector<Ref<Component>> all;
    // A notice sent from inside fn finds the spare empty and gathers into its own vector, leaving
    // this one untouched.
    all.swap(noticeSpare_);
    for (Scene* s : scenes.LoadedScenes())
        for (const auto& root : s->roots())
            root->VisitDepthFirst([&all](GameObject* g) {
                if (!g->activeInHierarchy()) return;
                // The enabled state is not checked, so a disabled component on an active object is
                // notified too.
                for (const auto& c : g->components()) all.emplace_back(c.get());
            });
    for (Ref<Component>& ref : all)
        if (Component* c = ref.get()) RunCaught([&fn, c] { fn(c); }, [hook, c] { return HookCallName(hook, c); });
    all.clear();
    noticeSpare_.swap(all);
}

} // namespace engine
