/*
 * Searches the loaded scenes root by root for an active object with a given name.
 */
#include "engine/core/Find.h"

namespace engine {

GameObject* FindGameObject(std::string_view name) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return nullptr;
    GameObject* found = nullptr;
    for (Scene* scene : engine->sceneManager().LoadedScenes())
        for (auto& root : scene->roots()) {
            if (found) return found;
            root->VisitDepthFirst([&](GameObject* g) {
                // The walk cannot stop early, so !found protects the first match.
                if (!found && g->name() == name && g->activeInHierarchy()) found = g;
            });
        }
    return found;
}

} // namespace engine
