#pragma once
// How a looping tween starts its next loop.

namespace engine {

enum class LoopType {
    Restart, // each loop runs from the start value to the end value again
    Yoyo,    // every other loop runs back from the end value to the start value
};

} // namespace engine
