/*
 * Holds object templates in a map by name and runs a template's builder as one engine build.
 * Instantiate works on the Prefab it is given and never consults the map, so an unregistered
 * template can be built too.
 */
#include "engine/assets/Prefab.h"

#include "engine/loop/Engine.h"

namespace engine {

std::map<std::string, Prefab, std::less<>>& Prefabs::Storage() {
    static std::map<std::string, Prefab, std::less<>> prefabs;
    return prefabs;
}

bool Prefabs::Register(Prefab prefab) {
    auto& prefabs = Storage();
    if (prefabs.find(prefab.name) != prefabs.end()) {
        Log::Warning("Prefabs: a prefab named " + prefab.name + " is already registered; the new one is ignored");
        return false;
    }
    std::string name = prefab.name;
    prefabs.emplace(std::move(name), std::move(prefab));
    return true;
}

const Prefab* Prefabs::Find(std::string_view name) {
    auto& prefabs = Storage();
    auto it = prefabs.find(name);
    return it == prefabs.end() ? nullptr : &it->second;
}

std::vector<std::string> Prefabs::Names() {
    std::vector<std::string> names;
    for (const auto& [name, prefab] : Storage()) names.push_back(name);
    return names;
}

void Prefabs::Clear() { Storage().clear(); }

namespace {
// Ends the build also when the builder throws, so the engine keeps waking
// what is created later.
struct BuildScope {
    Engine& engine;
    explicit BuildScope(Engine& e) : engine(e) { engine.BeginBuild(); }
    ~BuildScope() { engine.EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};
} // namespace

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    // Calling an empty std::function would throw, so this case is answered before a build is
    // opened.
    if (!prefab.build) {
        Log::Error("Prefab " + prefab.name + " has no builder; nothing was created");
        return nullptr;
    }
    // Declared outside the inner block so that it outlives the scope: EndBuild has run before root
    // is checked or returned, and no caller receives an object whose build is still open.
    GameObject* root = nullptr;
    {
        BuildScope scope(Engine::Current());
        root = prefab.build(parent);
    }
    if (!root) Log::Error("Prefab " + prefab.name + ": its builder created no object");
    return root;
}

} // namespace engine
