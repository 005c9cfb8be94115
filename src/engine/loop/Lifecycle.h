#pragma once
// The components' lifecycle as the frame loop drives it: Awake and OnEnable
// when a component becomes active, Start before its first frame hook, the
// frame hooks (FixedUpdate, Update, LateUpdate) of the active ones, OnDisable
// and OnDestroy, and destroys deferred to the end of the frame with the
// children of an object destroyed with it.
//
// A component is on the list of a frame hook only while it is active and
// enabled, and only when its class overrides that hook (COMPONENT records
// which it does), so a frame calls no empty hooks. Each list keeps the order
// in which its components were enabled; a component that is disabled leaves
// a hole that is closed at the end of the frame. A Start, frame hook,
// application notice or OnDestroy that throws gives one error line naming
// the component, and the next runs.
//
// Main thread only; one per Engine.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class GameObject;
class Object;
class RoutineScheduler;
class SceneManager;

enum class FrameHook : std::uint8_t { FixedUpdate = 0, Update = 1, LateUpdate = 2 };

class Lifecycle {
public:
    explicit Lifecycle(RoutineScheduler& routines) : routines_(routines) {}
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    void OnComponentAttached(Component* c);
    void Activate(Component* c);    // Awake if needed, OnEnable if enabled
    void Deactivate(Component* c);  // OnDisable if it was enabled
    void QueueDestroy(Object* o);
    void DestroyNow(Object* o);

    // While a build is open (a prefab being made), new components wait and
    // wake together when it closes.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    // Frame phases.
    void RunPendingStarts();
    void RunHook(FrameHook hook);
    // Destroys what was queued, then closes the holes in the hook lists.
    void EndFrame();

    // Calls fn for every component of an active object in the loaded scenes
    // (the application notices, hook names the notice for the line of one
    // that throws); components gone by their turn are skipped.
    void ForEachActiveComponent(SceneManager& scenes, const char* hook, const std::function<void(Component*)>& fn);

    // Components on a frame hook's list (for tests and benches).
    std::size_t HookListSize(FrameHook hook) const;

private:
    static constexpr std::size_t kHookCount = 3;
    struct HookList {
        std::vector<Component*> items;
        bool holes = false;
    };

    void AddToHookLists(Component* c);
    void RemoveFromHookLists(Component* c);
    void DestroyGameObjectTree(GameObject* go);
    void DestroyComponent(Component* c, bool detach);

    RoutineScheduler& routines_;
    std::array<HookList, kHookCount> hooks_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Object>> pendingDestroy_;
    std::vector<Ref<Component>> pendingBuild_;
    // Buffers a batch is moved to while it runs; kept between frames so
    // that running a batch allocates nothing.
    std::vector<Ref<Component>> startSpare_;
    std::vector<Ref<Object>> destroySpare_;
    std::vector<Ref<Component>> noticeSpare_;
    int buildDepth_ = 0;
};

} // namespace engine
