#pragma once
// Framework singleton that makes its manager when the scenes hold none: the
// manager sits on an object named after its short type name. The instance can
// also be set from outside.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace master {

template <typename T>
class SingletonAutoCreate : public engine::Component {
public:
    // The stored manager; else the first active T in the loaded scenes; else
    // a new one made by Setup.
    static T* Instance() {
        if (!instance) FindOrSetup();
        return instance.get();
    }

    // Stores the given manager as is (null included).
    static void set_Instance(T* value) { instance = value; }

    // Makes a holder object named T's short type name with a new T on it and
    // stores that T.
    static void Setup() {
        engine::GameObject* holder = engine::GameObject::Create(std::string(T::StaticTypeName()));
        instance = holder->AddComponent<T>();
    }

protected:
    // Fills the instance when nothing is stored yet (found in the scenes, or
    // made); leaves a stored one alone. An override calls this one first.
    void Awake() override {
        if (!instance) FindOrSetup();
    }

    static inline engine::Ref<T> instance;

private:
    static void FindOrSetup() {
        instance = engine::FindObjectOfType<T>();
        if (!instance) Setup();
    }
};

} // namespace master
