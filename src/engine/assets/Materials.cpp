/*
 * Keeps materials in one name-keyed map; Find's pointers stay valid across later registrations,
 * because map nodes don't move, and end with Clear.
 */
#include "engine/assets/Materials.h"

#include "engine/core/Log.h"

namespace engine {

std::map<std::string, Material, std::less<>>& Materials::Storage() {
    static std::map<std::string, Material, std::less<>> materials;
    return materials;
}

bool Materials::Register(Material material) {
    if (Storage().contains(material.name)) {
        Log::Warning("Materials: a material named " + material.name + " is already registered");
        return false;
    }
    // The key is copied first, so it never depends on the material that is moved from.
    std::string name = material.name;
    Storage().emplace(std::move(name), std::move(material));
    return true;
}

const Material* Materials::Find(std::string_view name) {
    auto found = Storage().find(name);
    return found == Storage().end() ? nullptr : &found->second;
}

void Materials::Clear() { Storage().clear(); }

} // namespace engine
