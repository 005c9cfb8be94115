#pragma once
// Cutting convex polygons on the screen by other convex polygons: what lies
// inside a mask, and what lies outside it as convex pieces that share edges
// but no area, so a translucent shape drawn as its pieces blends once.
// Either winding is accepted; a polygon of fewer than three points, or of
// (almost) no area, is empty.

#include <vector>

#include <glm/vec2.hpp>

namespace engine {

using ConvexPolygon = std::vector<glm::vec2>;

// Pieces thinner than this in square pixels are dropped.
inline constexpr float kMinPieceArea = 1e-3f;

// Twice the signed area (counter-clockwise positive in a y-up frame).
float DoubleArea(const ConvexPolygon& polygon);

// The part of `shape` inside `mask`, into `out` (empty when none).
void ClipInside(const ConvexPolygon& shape, const ConvexPolygon& mask, ConvexPolygon& out);

// The part of `shape` outside `mask`, as convex pieces appended to `out`.
void ClipOutside(const ConvexPolygon& shape, const ConvexPolygon& mask, std::vector<ConvexPolygon>& out);

} // namespace engine
