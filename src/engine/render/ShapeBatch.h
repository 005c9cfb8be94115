#pragma once
// The SDL back-end's painter: fills the shapes of a frame's draw list into
// an ARGB8888 SDL surface, row by row, each pixel whose centre lies inside a
// shape taking the shape's colour (blended by its alpha). Convex polygons are
// filled between the two sides of their outline, ellipses, capsules and
// rounded rectangles by their exact outline. Two polygons sharing an edge share no pixel, so the
// triangles of a mesh blend once.
//
// A shape of the additive blend adds its colour (times its alpha) to the
// pixels instead, each channel up to full.
//
// The frame stays opaque: every pixel keeps an alpha of 255.

#include <cstdint>
#include <vector>

#include <SDL.h>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/DrawList.h"

namespace engine {

class ShapeBatch {
public:
    // Starts drawing on the surface (ARGB8888) with no clip.
    void Begin(SDL_Surface* target);
    // Fills the whole surface with the colour (opaque).
    void Clear(DrawColor color);
    // Whether the list begins with opaque square boxes, unclipped, that
    // paint every pixel of the surface before any other shape is drawn (a
    // tiled backdrop): then a clear before them would only be painted over.
    bool LeadingBoxesCover(const DrawList& list);
    // Paints what lies behind the rest of the frame and returns the index of
    // the first command still to draw: the leading boxes when they cover
    // the surface, else a clear to `background`. Translucent shapes right
    // after them that veil the whole surface (a tint over the backdrop) are
    // folded in: each box, or the clear, takes the colour the veils would
    // have blended it to, the same pixels as painting them one by one.
    std::size_t PaintBackdrop(const DrawList& list, DrawColor background);
    // Limits the shapes after it to the box (null: the whole surface).
    void SetClip(const PixelRect* clip);
    // Fills one shape command of the list (not a text, a clip or a picture).
    void Fill(const DrawCommand& command, const DrawList& list);

    void FillConvexPolygon(const glm::vec2* points, int count, DrawColor color);
    void FillEllipse(glm::vec2 min, glm::vec2 max, DrawColor color);
    void FillCapsule(glm::vec2 a, glm::vec2 b, float radius, DrawColor color);
    void FillRoundedRect(glm::vec2 min, glm::vec2 max, float radius, DrawColor color);
    // Stretches the part `source` of a picture (ARGB8888, straight alpha)
    // over the box from min to max: each pixel whose centre lies inside
    // takes the nearest picture pixel, times the tint, blended by its alpha.
    void FillPicture(const SDL_Surface* picture, const SDL_Rect& source, glm::vec2 min, glm::vec2 max,
                     DrawColor tint);

private:
    // An edge of a capsule's band from its upper end down: x at the upper
    // end's height, and how much x changes per unit of y.
    struct Edge {
        float y0 = 0.0f;
        float y1 = 0.0f;
        float x0 = 0.0f;
        float slope = 0.0f;
    };

    // One side of a convex polygon's outline, walked down row by row.
    class Chain {
    public:
        // From the top point to the bottom one, `step` points at a time
        // round the outline (1 or count - 1).
        Chain(const glm::vec2* points, int count, int top, int bottom, int step);
        // Where the row centre yc crosses it; rows come in order.
        float XAt(float yc);

    private:
        void Next();

        const glm::vec2* points_;
        int count_;
        int bottom_;
        int step_;
        int at_;
        int next_ = 0;
        float slope_ = 0.0f;
    };

    // How many commands the leading boxes take when they cover the surface
    // (0 when they do not).
    std::size_t LeadingBoxes(const DrawList& list);
    // Whether the command paints every pixel of the surface, unclipped.
    bool CoversSurface(const DrawCommand& command, const DrawList& list) const;
    // Rows whose centres lie in [top, bottom), clipped.
    void Rows(float top, float bottom, int& first, int& end) const;
    // Fills the row's pixels whose centres lie in [left, right).
    void Span(int y, float left, float right, DrawColor color);
    // Adds the colour, times its alpha, to the row's pixels [x0, x1).
    static void AddSpan(std::uint32_t* row, int x0, int x1, DrawColor color);
    // The part of row centre yc inside the edges' polygon; false when none.
    static bool CrossEdges(const Edge* edges, int count, float yc, float& left, float& right);
    static int MakeEdges(const glm::vec2* points, int count, Edge* out);
    // FillPicture's untinted row, four pixels at a time from x0 while four
    // remain (SSE2 builds); returns where the rest starts.
    static int PictureRowFourAtATime(const std::uint32_t* from, const int* columns, std::uint32_t* row, int x0,
                                     int x1);

    std::uint32_t* pixels_ = nullptr;
    int pitch_ = 0;  // in pixels
    int width_ = 0;
    int height_ = 0;
    // By row, how far from the left edge the leading boxes have painted it
    // without a gap (LeadingBoxesCover's working data).
    std::vector<int> paintedTo_;
    // FillPicture's picture column for each frame column it covers.
    std::vector<int> columns_;
    // The clip box as pixel bounds: [x0, x1) x [y0, y1).
    int clipX0_ = 0;
    int clipY0_ = 0;
    int clipX1_ = 0;
    int clipY1_ = 0;
    // The shape being filled adds its colour (DrawBlend::Additive).
    bool additive_ = false;
};

// A colour in 0..1 RGBA as 8-bit SDL channels (clamped).
SDL_Color ToSdlColor(const glm::vec4& color);

} // namespace engine
