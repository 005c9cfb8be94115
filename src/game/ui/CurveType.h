#pragma once
// The shape of a reward's flight path: one control point or two.

#include <cstdint>

namespace Vornic {

enum class CurveType : std::int32_t {
    Quadratic = 0,
    Cubic = 1,
};

} // namespace Vornic
