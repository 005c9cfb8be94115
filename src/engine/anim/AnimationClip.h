#pragma once
// One animator clip as the data tables describe it: no curves exist, only a
// length, a loop flag and the event markers (sorted by time).

#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"

namespace engine {

struct AnimationClip {
    std::string name;
    float length = 0.0f;            // seconds
    bool isLooping = false;
    std::vector<AnimationEvent> events;
};

} // namespace engine
