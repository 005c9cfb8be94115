#pragma once
// The shapes a multi-hole knot takes: two or three holes in a row
// (horizontal, along the board's x) or in a column (vertical, along z).

#include <cstdint>

namespace Vornic {

enum class TypeMultiKnot : std::int32_t {
    multiKnot2Horizontal = 0,
    multiKnot2Vertical = 1,
    multiKnot3Vertical = 2,
    multiKnot3Horizontal = 3,
};

} // namespace Vornic
