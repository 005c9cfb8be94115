#pragma once
// Scene-wide look-ups over every loaded scene (the persistent one included).

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/loop/Engine.h"

namespace engine {

// The first component of type T on an object active in the hierarchy.
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return nullptr;
    for (Scene* scene : engine->sceneManager().LoadedScenes())
        for (auto& root : scene->roots())
            if (T* found = root->template GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return out;
    for (Scene* scene : engine->sceneManager().LoadedScenes())
        for (auto& root : scene->roots()) {
            auto found = root->template GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), found.begin(), found.end());
        }
    return out;
}

// The first active object with this name, searched depth first.
GameObject* FindGameObject(std::string_view name);

} // namespace engine
