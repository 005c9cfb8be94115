#pragma once
// How the points given to a path tween are joined.

namespace engine {

enum class PathType {
    Linear,      // straight lines from point to point
    CubicBezier, // points in threes per segment: the segment's end, then its two control points
};

} // namespace engine
