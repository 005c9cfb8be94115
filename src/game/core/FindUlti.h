#pragma once
// Finds a scene object below another by its name.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class FindUlti {
public:
    FindUlti() = delete;

    // The first object of the whole tree, the object itself first and
    // inactive objects included, depth first, whose name equals `name`
    // (or contains it, with isContain).
    static engine::GameObject* FindAllChild(const engine::Component* transform, std::string_view name,
                                            bool isContain = false);
    // The same among the descendants only. Without includeInactive, an
    // inactive child is skipped together with everything below it.
    static engine::GameObject* FindChildDirect(const engine::Component* transform, std::string_view name,
                                               bool includeInactive = true, bool isContain = false);
};
