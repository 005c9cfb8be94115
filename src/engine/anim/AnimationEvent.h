#pragma once
// A marker on an animator clip: when the clip's time passes `time`, the
// animator sends the message `functionName` with its text argument to the
// components of its object (and to its animationEvent subscribers).

#include <string>

namespace engine {

struct AnimationEvent {
    float time = 0.0f;              // seconds into the clip
    std::string functionName;
    std::string stringParameter;
};

} // namespace engine
