#pragma once
// Cutting convex polygons on the screen by other convex polygons: what lies
// inside a mask, and what lies outside it as convex pieces that share edges
// but no area, so a translucent shape drawn as its pieces blends once.
// Either winding is accepted; a polygon of fewer than three points, or of
// (almost) no area, is empty. The cutter keeps its working buffers, and the
// pool its polygons, from one cut to the next: once they have grown, a frame
// cuts without allocating.

#include <cstddef>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

using ConvexPolygon = std::vector<glm::vec2>;

// Pieces thinner than this in square pixels are dropped.
inline constexpr float kMinPieceArea = 1e-3f;

// Twice the signed area (counter-clockwise positive in a y-up frame).
float DoubleArea(const ConvexPolygon& polygon);

// Polygons whose storage is kept when the pool is emptied.
class PolygonPool {
public:
    void Clear() { count_ = 0; }
    // A new, empty polygon at the end of the pool.
    ConvexPolygon& Add();
    void Add(const ConvexPolygon& polygon) { Add() = polygon; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const ConvexPolygon& operator[](std::size_t i) const { return polygons_[i]; }
    void swap(PolygonPool& other) noexcept {
        polygons_.swap(other.polygons_);
        std::swap(count_, other.count_);
    }

private:
    std::vector<ConvexPolygon> polygons_;
    std::size_t count_ = 0;
};

class ConvexCutter {
public:
    // The part of `shape` inside `mask`, into `out` (empty when none).
    void Inside(const ConvexPolygon& shape, const ConvexPolygon& mask, ConvexPolygon& out);
    // The part of `shape` outside `mask`, as convex pieces added to `out`.
    void Outside(const ConvexPolygon& shape, const ConvexPolygon& mask, PolygonPool& out);

private:
    ConvexPolygon rest_;
    ConvexPolygon beyond_;
    ConvexPolygon within_;
};

} // namespace engine
