#pragma once
// Framework singleton made on first use on its own object that lives across
// scene loads (named T's short type name followed by "DDOL"). The instance
// can also be set from outside.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/loop/Engine.h"

namespace master {

template <typename T>
class SingletonDDOLAutoCreate : public engine::Component {
public:
    // The stored manager, made by Setup when none is stored (or it was
    // destroyed). The scenes are not searched.
    static T* Instance() {
        if (!instance) Setup();
        return instance.get();
    }

    // Stores the given manager as is (null included).
    static void set_Instance(T* value) { instance = value; }

    static void Setup() {
        engine::GameObject* holder = engine::GameObject::Create(std::string(T::StaticTypeName()) + "DDOL");
        instance = holder->AddComponent<T>();
        engine::Engine::Current().sceneManager().DontDestroyOnLoad(holder);
    }

protected:
    static inline engine::Ref<T> instance;
};

} // namespace master
