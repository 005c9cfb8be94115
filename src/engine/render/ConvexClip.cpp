#include "engine/render/ConvexClip.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Keeps the part of `in` on the kept side of the line a->b: the left side
// when sign is +1, the right side when it is -1 (Sutherland-Hodgman).
void ClipToHalfPlane(const ConvexPolygon& in, glm::vec2 a, glm::vec2 b, float sign, ConvexPolygon& out) {
    out.clear();
    const std::size_t n = in.size();
    if (n == 0) return;
    const glm::vec2 edge = b - a;
    auto side = [&](glm::vec2 p) { return sign * Cross(edge, p - a); };
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 p = in[i];
        const glm::vec2 q = in[(i + 1) % n];
        const float sp = side(p);
        const float sq = side(q);
        if (sp >= 0.0f) out.push_back(p);
        if ((sp >= 0.0f) != (sq >= 0.0f)) {
            const float t = sp / (sp - sq);
            out.push_back(p + (q - p) * t);
        }
    }
}

bool Solid(const ConvexPolygon& polygon) {
    return polygon.size() >= 3 && std::abs(DoubleArea(polygon)) * 0.5f > kMinPieceArea;
}

// Inside a counter-clockwise mask is left of every edge.
float InsideSign(const ConvexPolygon& mask) { return DoubleArea(mask) > 0.0f ? 1.0f : -1.0f; }

} // namespace

float DoubleArea(const ConvexPolygon& polygon) {
    float area = 0.0f;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) area += Cross(polygon[i], polygon[(i + 1) % n]);
    return area;
}

ConvexPolygon& PolygonPool::Add() {
    if (count_ == polygons_.size()) polygons_.emplace_back();
    ConvexPolygon& polygon = polygons_[count_++];
    polygon.clear();
    return polygon;
}

void ConvexCutter::Inside(const ConvexPolygon& shape, const ConvexPolygon& mask, ConvexPolygon& out) {
    out.clear();
    if (!Solid(shape) || !Solid(mask)) return;
    const float sign = InsideSign(mask);
    rest_ = shape;
    const std::size_t n = mask.size();
    for (std::size_t i = 0; i < n && !rest_.empty(); ++i) {
        ClipToHalfPlane(rest_, mask[i], mask[(i + 1) % n], sign, within_);
        rest_.swap(within_);
    }
    if (Solid(rest_)) out = rest_;
}

void ConvexCutter::Outside(const ConvexPolygon& shape, const ConvexPolygon& mask, PolygonPool& out) {
    if (!Solid(shape)) return;
    if (!Solid(mask)) {
        out.Add(shape);
        return;
    }
    const float sign = InsideSign(mask);
    // Edge by edge: what lies beyond this edge (and within the earlier ones)
    // is a piece outside the mask; what lies within goes on to the next.
    rest_ = shape;
    const std::size_t n = mask.size();
    for (std::size_t i = 0; i < n && !rest_.empty(); ++i) {
        const glm::vec2 a = mask[i];
        const glm::vec2 b = mask[(i + 1) % n];
        ClipToHalfPlane(rest_, a, b, -sign, beyond_);
        if (Solid(beyond_)) out.Add(beyond_);
        ClipToHalfPlane(rest_, a, b, sign, within_);
        rest_.swap(within_);
    }
}

} // namespace engine
