#pragma once
// Routes the pointer to the UI. Each frame, after input, it finds the
// topmost graphic under the pointer that catches touches (highest canvas
// sorting order first, then the one drawn last: later siblings and children
// are drawn over earlier ones) and sends the notices of EventHandlers.h to
// that object or its nearest parent that handles them:
//   press:   enter, down (pointerPress), potential drag (pointerDrag)
//   moving:  begin drag once the pointer is kDefaultDragThreshold pixels from
//            where it went down, then drag; a pressed widget that is not the
//            dragged one hears up then and gets no click
//   release: up, click (when released over the pressed object), end drag,
//            exit.
// The last enabled event system is the current one.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem : public Component {
    COMPONENT(engine, EventSystem)
public:
    // Screen pixels the pointer must travel from its press before a drag
    // begins: a finger wobbles a few pixels during a tap.
    static constexpr int kDefaultDragThreshold = 10;
    // Seconds within which a second click on the same object counts as a
    // double click.
    static constexpr float kDoubleClickSeconds = 0.3f;

    int pixelDragThreshold = kDefaultDragThreshold;

    static EventSystem* current();

    // Every graphic under the screen point that catches touches, topmost first.
    std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint) const;
    // Whether the pointer, while touching, is over a UI object that catches it.
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int pointerId) const { return IsPointerOverGameObject(); }

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* selected) { selected_ = selected; }

    // The pointer as last routed.
    const PointerEventData& pointerEventData() const { return data_; }

    // One frame of routing (the UI's input phase calls it).
    void Process();

    // The object at or above `object` with an enabled component implementing T.
    template <typename T>
    static GameObject* GetEventHandler(GameObject* object);
    // Calls `call` on every enabled component of `object` implementing T;
    // true when there was one.
    template <typename T, typename F>
    static bool Execute(GameObject* object, F&& call);
    // Execute on the object or its nearest parent that handles T; that object.
    template <typename T, typename F>
    static GameObject* ExecuteHierarchy(GameObject* object, F&& call);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessPress(GameObject* target);
    void ProcessDrag();
    void ProcessRelease(GameObject* target);
    void HandleEnterExit(GameObject* newEnter);

    PointerEventData data_;
    Ref<GameObject> selected_;
    bool hasPosition_ = false;
};

template <typename T>
GameObject* EventSystem::GetEventHandler(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent())
        for (const auto& c : o->components())
            if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<T*>(c.get())) return o;
    return nullptr;
}

template <typename T, typename F>
bool EventSystem::Execute(GameObject* object, F&& call) {
    if (!object) return false;
    // A handler may add components or destroy objects: walk a snapshot.
    std::vector<Ref<Component>> targets;
    for (const auto& c : object->components())
        if (c->IsAlive() && dynamic_cast<T*>(c.get())) targets.emplace_back(c.get());
    bool handled = false;
    for (auto& ref : targets) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        call(*dynamic_cast<T*>(c));
        handled = true;
    }
    return handled;
}

template <typename T, typename F>
GameObject* EventSystem::ExecuteHierarchy(GameObject* object, F&& call) {
    GameObject* handler = GetEventHandler<T>(object);
    if (handler) Execute<T>(handler, call);
    return handler;
}

} // namespace engine
