#pragma once
// Finds a widget by name below a root, for tests and prefab wiring: a path
// "Panel/BtnClose" walks down by direct children, a plain name searches the
// whole subtree depth first (inactive objects included). Gives the object's
// component T (or the object itself for T = GameObject), or nullptr.

#include <string_view>
#include <type_traits>

#include "engine/core/GameObject.h"

namespace engine::ui {

namespace detail {

inline GameObject* FindByName(GameObject* root, std::string_view name) {
    for (const auto& child : root->children()) {
        if (!child->IsAlive()) continue;
        if (child->name() == name) return child.get();
    }
    for (const auto& child : root->children()) {
        if (!child->IsAlive()) continue;
        if (GameObject* found = FindByName(child.get(), name)) return found;
    }
    return nullptr;
}

inline GameObject* FindByPath(GameObject* root, std::string_view path) {
    GameObject* at = root;
    while (at && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        GameObject* next = nullptr;
        for (const auto& child : at->children())
            if (child->IsAlive() && child->name() == part) {
                next = child.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

} // namespace detail

template <typename T = GameObject>
T* FindChild(GameObject* root, std::string_view pathOrName) {
    if (!root) return nullptr;
    GameObject* found = pathOrName.find('/') != std::string_view::npos ? detail::FindByPath(root, pathOrName)
                                                                        : detail::FindByName(root, pathOrName);
    if (!found) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>)
        return found;
    else
        return found->GetComponent<T>();
}

template <typename T = GameObject>
T* FindChild(const Component* root, std::string_view pathOrName) {
    return root ? FindChild<T>(root->gameObject(), pathOrName) : nullptr;
}

} // namespace engine::ui
