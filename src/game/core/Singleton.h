#pragma once
// The two scene-singleton bases named Singleton.
//
// ::Singleton<T> is the base of the game's own scene managers (DataManager,
// UIManager, GameManager, ...): Instance never answers null, it finds the
// active manager in the loaded scenes or makes a holder object for one.
//
// master::Singleton<T> is the framework's base (ZkTime, AddressableManager,
// ...): the manager registers itself when created and Instance only finds
// one in the scenes, it never makes one.
//
// T derives from the base it names (T : Singleton<T>) and declares its type
// names with COMPONENT. Each closed type keeps its own static slot, a Ref, so
// a destroyed manager reads as null and the next access looks again. All of
// this runs on the main thread and takes no locks.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

template <typename T>
class Singleton : public engine::Component {
public:
    // The stored manager while its object is active in the hierarchy; else
    // the first active T in the loaded scenes; else a new T on a fresh object
    // named "(singleton)" followed by T's full type name.
    static T* Instance() {
        if (!_instance || !_instance->gameObject()->activeInHierarchy()) {
            _instance = engine::FindObjectOfType<T>();
            if (!_instance) {
                engine::GameObject* holder = engine::GameObject::Create();
                _instance = holder->AddComponent<T>();
                holder->set_name(std::string("(singleton)") + std::string(T::StaticFullTypeName()));
            }
        }
        return _instance.get();
    }

protected:
    static inline engine::Ref<T> _instance;
};

namespace master {

template <typename T>
class Singleton : public engine::Component {
public:
    // The stored manager; when none is stored (or it was destroyed), the
    // first active T in the loaded scenes. Null, with an error line, when the
    // scenes hold none: callers must cope with that.
    static T* Instance() {
        if (!instance) {
            instance = engine::FindObjectOfType<T>();
            if (!instance) {
                engine::Log::Error("Instance doesn't exist");
                return nullptr;
            }
        }
        return instance.get();
    }

protected:
    // Registers the T on this object as the instance. A manager that
    // overrides Awake calls this one first.
    void Awake() override { instance = GetComponent<T>(); }

    static inline engine::Ref<T> instance;
};

} // namespace master
