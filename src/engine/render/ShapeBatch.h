#pragma once
// Flat coloured triangles in surface pixels (origin top-left, y down),
// gathered in drawing order and handed to an SDL renderer in one call.
// The shapes the game is drawn with are built from them: polygons, discs,
// thick segments with round ends, rounded rectangles and pie slices.
// The buffers keep their capacity across frames.

#include <vector>

#include <SDL.h>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

class ShapeBatch {
public:
    // Segments of a full circle; enough for a smooth disc a few dozen pixels wide.
    static constexpr int kCircleSegments = 24;
    // Segments of one rounded corner (a quarter circle).
    static constexpr int kCornerSegments = 6;

    void Clear();
    bool empty() const { return indices_.empty(); }

    void AddTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, const glm::vec4& color);
    // A convex polygon, points in order (either winding).
    void AddConvexPolygon(const glm::vec2* points, int count, const glm::vec4& color);
    void AddDisc(glm::vec2 center, float radius, const glm::vec4& color);
    // An ellipse filling the axis-aligned box.
    void AddEllipse(glm::vec2 min, glm::vec2 max, const glm::vec4& color);
    // A line of the given half width from a to b; with roundEnds a disc
    // closes each end, so segments of a polyline join without gaps.
    void AddThickSegment(glm::vec2 a, glm::vec2 b, float halfWidth, const glm::vec4& color, bool roundEnds);
    void AddRect(glm::vec2 min, glm::vec2 max, const glm::vec4& color);
    void AddRoundedRect(glm::vec2 min, glm::vec2 max, float radius, const glm::vec4& color);
    // The part of the box a hand sweeps from straight up, clockwise (or
    // anticlockwise) over fraction 0..1 of a full turn: a radial timer.
    void AddPie(glm::vec2 min, glm::vec2 max, float fraction, bool clockwise, const glm::vec4& color);

    // Draws everything gathered, in order, and clears the batch.
    void Flush(SDL_Renderer* renderer);

private:
    int AddVertex(glm::vec2 p, const SDL_Color& color);

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<glm::vec2> scratch_;
};

// A colour in 0..1 RGBA as 8-bit SDL channels (clamped).
SDL_Color ToSdlColor(const glm::vec4& color);

} // namespace engine
