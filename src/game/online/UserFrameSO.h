#pragma once
// The table of avatar frames: each frame's id (its index), kind (worn for
// good or for a time) and visual template, made under an avatar's frame
// holder.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"

enum class FrameType : std::int32_t { Infinity = 0, TimeLimit = 1 };

struct FrameObject {
    std::int32_t id = 0;
    std::string description;
    FrameType type = FrameType::Infinity;
    engine::Prefab frame;
};

class UserFrameSO {
public:
    std::vector<FrameObject> Data;

    // The game's frames: a ring per sprite name, the last of them timed.
    static UserFrameSO BuiltIn();
};
