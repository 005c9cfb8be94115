/*
 * Walks the object tree depth first and returns the first object whose name matches, or nullptr.
 * Both public searches reject a bad query first, then differ in where they begin: SearchTree tests
 * the starting object itself, SearchChildren begins with its children.
 */
#include "core/FindUlti.h"

#include "engine/core/Log.h"

namespace {

bool NameMatches(const engine::GameObject& object, std::string_view name, bool isContain) {
    // The comparison is case-sensitive in both modes.
    return isContain ? object.name().find(name) != std::string::npos : object.name() == name;
}

engine::GameObject* SearchTree(engine::GameObject* object, std::string_view name, bool isContain) {
    if (NameMatches(*object, name, isContain)) return object;
    for (const auto& child : object->children())
        if (engine::GameObject* found = SearchTree(child.get(), name, isContain)) return found;
    return nullptr;
}

// Each child is tested before its own descendants, and its whole branch before the next sibling,
// so a deep match under the first child wins over a direct second child.
engine::GameObject* SearchChildren(const engine::GameObject* object, std::string_view name, bool includeInactive,
                                   bool isContain) {
    for (const auto& child : object->children()) {
        if (!includeInactive && !child->activeSelf()) continue;
        if (NameMatches(*child, name, isContain)) return child.get();
        if (engine::GameObject* found = SearchChildren(child.get(), name, includeInactive, isContain)) return found;
    }
    return nullptr;
}

// True means the search must not run. An empty name is refused because, with isContain, it would
// match the first object visited.
bool BadQuery(const engine::Component* transform, std::string_view name) {
    if (transform && transform->IsAlive() && transform->gameObject() && !name.empty()) return false;
    engine::Log::Warning("Transform or name is null/empty!");
    return true;
}

} // namespace

engine::GameObject* FindUlti::FindAllChild(const engine::Component* transform, std::string_view name, bool isContain) {
    if (BadQuery(transform, name)) return nullptr;
    return SearchTree(transform->gameObject(), name, isContain);
}

engine::GameObject* FindUlti::FindChildDirect(const engine::Component* transform, std::string_view name,
                                              bool includeInactive, bool isContain) {
    if (BadQuery(transform, name)) return nullptr;
    return SearchChildren(transform->gameObject(), name, includeInactive, isContain);
}
