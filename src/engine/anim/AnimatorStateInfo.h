#pragma once
// What the animator reports of the state it plays (or fades to).

#include <string>
#include <string_view>

namespace engine {

struct AnimatorStateInfo {
    std::string name;               // empty when nothing plays
    float length = 0.0f;            // seconds of one pass at the state's speed
    float normalizedTime = 0.0f;    // passes done: 0.5 is half way, 2.0 two loops
    float speed = 1.0f;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

} // namespace engine
