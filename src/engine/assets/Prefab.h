#pragma once
// Object templates. A prefab is a name and a builder: a function that creates
// the object tree under the given parent (nullptr: a root of the active
// scene), wires the components' fields and returns the root. Instantiate runs
// the builder as one build, so Awake and OnEnable of the whole new tree run
// after the builder has set every field, as they would on a copied template.
//
// Prefabs registers templates by name for code that asks for one by name.

#include <functional>
#include <map>
#include <string>
#include <vector>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

class Transform;

struct Prefab {
    using Builder = std::function<GameObject*(Transform* parent)>;

    std::string name;
    Builder build;
};

class Prefabs {
public:
    // Adds a template; a second one under a name already registered is
    // refused with a warning (the first stays).
    static bool Register(Prefab prefab);
    // The template of that name, or nullptr.
    static const Prefab* Find(std::string_view name);
    static void Clear();
    // The names of every template registered, in order.
    static std::vector<std::string> Names();

private:
    static std::map<std::string, Prefab, std::less<>>& Storage();
};

// Builds a new instance of the template under parent and returns its root
// (nullptr, with an error line, when the template has no builder or the
// builder made nothing).
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

// Same, answering the root's component T (nullptr, with an error line, when
// the root has none).
template <typename T>
T* Instantiate(const Prefab& prefab, Transform* parent = nullptr) {
    GameObject* root = Instantiate(prefab, parent);
    if (!root) return nullptr;
    if (T* component = root->GetComponent<T>()) return component;
    std::string type = "the asked type";
    if constexpr (requires { T::StaticTypeName(); }) type = std::string(T::StaticTypeName());
    Log::Error("Prefab " + prefab.name + ": its root has no component " + type);
    return nullptr;
}

} // namespace engine
