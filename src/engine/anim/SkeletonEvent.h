#pragma once
// A user event keyed on a skeleton animation ("open", "Unlock", ...), as the
// animation state hands it to its listeners.

#include <string>

namespace engine {

struct SkeletonEvent {
    std::string name;
    float time = 0.0f;              // seconds into the animation
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

} // namespace engine
