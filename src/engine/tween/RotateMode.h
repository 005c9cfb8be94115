#pragma once
// How a rotation tween reads its target angles.

namespace engine {

enum class RotateMode {
    Fast,          // each axis turns the short way (at most 180 degrees)
    FastBeyond360, // the angles are taken as written, so 720 turns twice
};

} // namespace engine
