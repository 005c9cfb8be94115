#pragma once
// An integer grid box: the cells where a knot may be dropped. It covers the
// columns min.x .. max.x - 1 and the rows min.y .. max.y - 1.

#include <glm/vec2.hpp>

struct RectRegion {
    glm::ivec2 min{0};
    glm::ivec2 max{0};

    bool Contains(const glm::ivec2& p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
};
