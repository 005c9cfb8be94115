#include "engine/render/ShapeBatch.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

namespace {
constexpr float kTwoPi = 6.28318530718f;
constexpr float kHalfPi = 1.57079632679f;
} // namespace

SDL_Color ToSdlColor(const glm::vec4& color) {
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return SDL_Color{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

void ShapeBatch::Clear() {
    vertices_.clear();
    indices_.clear();
}

int ShapeBatch::AddVertex(glm::vec2 p, const SDL_Color& color) {
    vertices_.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, color, SDL_FPoint{0.0f, 0.0f}});
    return static_cast<int>(vertices_.size()) - 1;
}

void ShapeBatch::AddTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, const glm::vec4& color) {
    const SDL_Color sc = ToSdlColor(color);
    if (sc.a == 0) return;
    const int i = AddVertex(a, sc);
    AddVertex(b, sc);
    AddVertex(c, sc);
    indices_.insert(indices_.end(), {i, i + 1, i + 2});
}

void ShapeBatch::AddConvexPolygon(const glm::vec2* points, int count, const glm::vec4& color) {
    if (count < 3) return;
    const SDL_Color sc = ToSdlColor(color);
    if (sc.a == 0) return;
    const int first = AddVertex(points[0], sc);
    for (int k = 1; k < count; ++k) AddVertex(points[k], sc);
    for (int k = 1; k + 1 < count; ++k) indices_.insert(indices_.end(), {first, first + k, first + k + 1});
}

void ShapeBatch::AddEllipse(glm::vec2 min, glm::vec2 max, const glm::vec4& color) {
    const glm::vec2 center = (min + max) * 0.5f;
    const glm::vec2 radius = (max - min) * 0.5f;
    scratch_.clear();
    for (int k = 0; k < kCircleSegments; ++k) {
        const float a = kTwoPi * static_cast<float>(k) / static_cast<float>(kCircleSegments);
        scratch_.push_back(center + glm::vec2(std::cos(a), std::sin(a)) * radius);
    }
    AddConvexPolygon(scratch_.data(), static_cast<int>(scratch_.size()), color);
}

void ShapeBatch::AddDisc(glm::vec2 center, float radius, const glm::vec4& color) {
    AddEllipse(center - glm::vec2(radius), center + glm::vec2(radius), color);
}

void ShapeBatch::AddThickSegment(glm::vec2 a, glm::vec2 b, float halfWidth, const glm::vec4& color, bool roundEnds) {
    const glm::vec2 d = b - a;
    const float length = glm::length(d);
    if (length > 0.0f) {
        const glm::vec2 n = glm::vec2(-d.y, d.x) / length * halfWidth;
        const glm::vec2 quad[4] = {a + n, b + n, b - n, a - n};
        AddConvexPolygon(quad, 4, color);
    }
    if (roundEnds) {
        AddDisc(a, halfWidth, color);
        AddDisc(b, halfWidth, color);
    }
}

void ShapeBatch::AddRect(glm::vec2 min, glm::vec2 max, const glm::vec4& color) {
    const glm::vec2 quad[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    AddConvexPolygon(quad, 4, color);
}

void ShapeBatch::AddRoundedRect(glm::vec2 min, glm::vec2 max, float radius, const glm::vec4& color) {
    radius = std::min(radius, std::min(max.x - min.x, max.y - min.y) * 0.5f);
    if (radius <= 0.5f) {
        AddRect(min, max, color);
        return;
    }
    // Corner centres clockwise on screen from the top-left, each with the
    // angle its quarter starts at (y grows downwards).
    const glm::vec2 centers[4] = {{min.x + radius, min.y + radius},
                                  {max.x - radius, min.y + radius},
                                  {max.x - radius, max.y - radius},
                                  {min.x + radius, max.y - radius}};
    const float starts[4] = {2.0f * kHalfPi, 3.0f * kHalfPi, 0.0f, kHalfPi};
    scratch_.clear();
    for (int c = 0; c < 4; ++c) {
        for (int k = 0; k <= kCornerSegments; ++k) {
            const float a = starts[c] + kHalfPi * static_cast<float>(k) / static_cast<float>(kCornerSegments);
            scratch_.push_back(centers[c] + glm::vec2(std::cos(a), std::sin(a)) * radius);
        }
    }
    AddConvexPolygon(scratch_.data(), static_cast<int>(scratch_.size()), color);
}

void ShapeBatch::AddPie(glm::vec2 min, glm::vec2 max, float fraction, bool clockwise, const glm::vec4& color) {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (fraction <= 0.0f) return;
    if (fraction >= 1.0f) {
        AddRect(min, max, color);
        return;
    }
    const glm::vec2 center = (min + max) * 0.5f;
    const glm::vec2 half = (max - min) * 0.5f;
    // Points on the box's edge along rays from the centre; a ray's reach is
    // cut where it leaves the box, so the slice fills the box's corners.
    auto onEdge = [&](float angle) {
        const glm::vec2 dir(std::sin(angle), -std::cos(angle));
        const float sx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e30f;
        const float sy = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e30f;
        return center + dir * std::min(sx, sy);
    };
    const float sweep = kTwoPi * fraction * (clockwise ? 1.0f : -1.0f);
    constexpr int kSteps = kCircleSegments * 2;
    const int steps = std::max(1, static_cast<int>(std::ceil(static_cast<float>(kSteps) * fraction)));
    glm::vec2 previous = onEdge(0.0f);
    for (int k = 1; k <= steps; ++k) {
        const glm::vec2 next = onEdge(sweep * static_cast<float>(k) / static_cast<float>(steps));
        AddTriangle(center, previous, next, color);
        previous = next;
    }
}

void ShapeBatch::Flush(SDL_Renderer* renderer) {
    if (!indices_.empty())
        SDL_RenderGeometry(renderer, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    Clear();
}

} // namespace engine
