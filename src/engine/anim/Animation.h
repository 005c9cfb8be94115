#pragma once
// One skeleton animation as the data tables describe it: a name, a duration
// and the user events keyed on it (sorted by time). The empty animation is
// the one of duration 0 that a track plays to fall quiet.

#include <string>
#include <vector>

#include "engine/anim/SkeletonEvent.h"

namespace engine {

struct Animation {
    static constexpr const char* kEmptyName = "<empty>";

    std::string name;
    float duration = 0.0f;          // seconds
    std::vector<SkeletonEvent> events;

    // The shared empty animation.
    static const Animation& Empty();
};

} // namespace engine
