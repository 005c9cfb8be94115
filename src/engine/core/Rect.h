/*
 * Stores a box as corner plus size and derives its edges and centre on request, so moving x or y
 * shifts the whole box. The edge tests assume width and height are not negative.
 */
#pragma once
// An axis-aligned box: lower-left corner (x, y) and size, y pointing up.

#include <algorithm>

#include <glm/vec2.hpp>

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Rect() = default;
    Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    Rect(glm::vec2 position, glm::vec2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
    // Builds from two corners: (1, 2) and (4, 6) give position (1, 2) and size 3 by 4.
    static Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return Rect(xMin, yMin, xMax - xMin, yMax - yMin);
    }

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    glm::vec2 position() const { return {x, y}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Edges included, as a touch on the border of a button counts.
    bool Contains(glm::vec2 p) const { return p.x >= xMin() && p.x <= xMax() && p.y >= yMin() && p.y <= yMax(); }
    // Strict comparisons, unlike Contains: boxes that merely share an edge, such as x 0 to 2 and x
    // 2 to 4, do not overlap.
    bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace engine
