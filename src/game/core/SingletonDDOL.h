#pragma once
// Framework singleton that lives across scene loads. The first manager
// created wins: a later copy destroys its own object when it is created.
// Instance never searches or creates; it answers what was registered.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/loop/Engine.h"

namespace master {

template <typename T>
class SingletonDDOL : public engine::Component {
public:
    static T* Instance() { return instance.get(); }

protected:
    // A copy made while a manager is registered destroys its object (at the
    // end of the frame). Otherwise this T becomes the instance, and when its
    // object is a root it is moved out of the scene so loads keep it; on a
    // child object it stays registered but goes with its scene. An override
    // calls this one first.
    void Awake() override {
        if (instance) {
            engine::Object::Destroy(gameObject());
            return;
        }
        instance = GetComponent<T>();
        if (gameObject()->parent() == nullptr)
            engine::Engine::Current().sceneManager().DontDestroyOnLoad(gameObject());
    }

    static inline engine::Ref<T> instance;
};

} // namespace master
