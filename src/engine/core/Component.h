#pragma once
// A behaviour attached to a GameObject. The engine calls its hooks:
//   Awake      once, when the object is first active (at creation if it is)
//   OnEnable   each time it becomes active and enabled
//   Start      once, before its first Update
//   FixedUpdate / Update / LateUpdate every step or frame while active and enabled
//   OnDisable  each time it stops being active and enabled
//   OnDestroy  once, when destroyed (only if it was ever awake)
// plus the application notices (pause, focus, quit).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace engine {

class GameObject;
class Transform;
class Routine;
using RoutineId = std::uint64_t;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    bool isActiveAndEnabled() const;

    // Type names as the component declares them with COMPONENT.
    virtual std::string_view TypeName() const { return "Component"; }
    virtual std::string_view FullTypeName() const { return "Component"; }
    // The frame hooks its class overrides (detail::k*Hook bits), as COMPONENT
    // records them; a class without COMPONENT may override any.
    virtual std::uint8_t DeclaredFrameHooks() const { return detail::kAllFrameHooks; }

    // Starts a routine owned by this component: it runs at once up to its
    // first wait and stops when the object is deactivated or destroyed.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    template <typename T>
    T* GetComponent() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Lifecycle;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledState_ = false;     // OnEnable ran and OnDisable has not
    bool destroyQueued_ = false;
    bool startQueued_ = false;
    bool frameHooksKnown_ = false;
    std::uint8_t frameHooks_ = 0;   // the frame hook lists it joins
    std::int32_t hookSlots_[3] = {-1, -1, -1}; // its index in each of them
};

} // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <typename T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
} // namespace engine
