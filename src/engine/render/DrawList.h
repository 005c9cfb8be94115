#pragma once
// What one frame shows, as flat shapes and texts in surface pixels (origin
// at the top-left corner, y down), in drawing order. The passes fill it from
// the scene; a back-end draws it. A shape covers the pixels whose centres lie
// inside it; a clip limits the commands after it to a box.
//
// The buffers keep their capacity from frame to frame.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

// A colour in 8-bit channels.
struct DrawColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

// A colour in 0..1 RGBA as 8-bit channels (clamped, rounded).
DrawColor ToDrawColor(const glm::vec4& color);

// A box of whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The overlap of two boxes (empty when they do not meet).
PixelRect Intersect(const PixelRect& a, const PixelRect& b);

enum class DrawShape : std::uint8_t {
    // A convex polygon: `count` points from `first` in points().
    Polygon,
    // The ellipse filling the box from `a` (min) to `b` (max).
    Ellipse,
    // The points within `radius` of the segment from `a` to `b`.
    Capsule,
    // The box from `a` to `b` with corners rounded by `radius` (0: square).
    RoundedRect,
    // texts()[first], in the command's colour.
    Text,
    // The commands after it show only inside `clip` (all of the surface
    // when clipped is false).
    Clip,
    // pictures()[first]: a sprite's drawing over the box from `a` (min) to
    // `b` (max), tinted by the command's colour.
    Picture,
};

// How a shape's colour meets the pixels below it: laid over them by its
// alpha, or added to them (times its alpha), which brightens what it
// covers, as glowing sparks do.
enum class DrawBlend : std::uint8_t { Alpha, Additive };

// Text styles, as bits.
inline constexpr int kTextBold = 1;
inline constexpr int kTextItalic = 2;

struct DrawText {
    std::string utf8;
    // Font size in pixels and style bits.
    int pixelSize = 0;
    int style = 0;
    // The left end of the piece and its vertical middle, in pixels; a piece
    // that continues a line starts where the piece before it ended instead.
    float x = 0.0f;
    float centerY = 0.0f;
    bool continuesLine = false;
};

struct DrawPicture {
    // The sprite whose drawing is shown (see SpriteDrawings).
    std::string name;
    // Pixels per canvas unit where it is drawn.
    float scale = 1.0f;
    // Only this part of the box shows (a filled bar's fill), when cropped.
    bool cropped = false;
    glm::vec2 showMin{0.0f};
    glm::vec2 showMax{0.0f};
};

struct DrawCommand {
    DrawShape shape = DrawShape::Polygon;
    bool clipped = false;
    DrawBlend blend = DrawBlend::Alpha;
    DrawColor color;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    glm::vec2 a{0.0f};
    glm::vec2 b{0.0f};
    float radius = 0.0f;
    PixelRect clip;
};

class DrawList {
public:
    // Segments of a full turn of a pie's edge.
    static constexpr int kPieSegments = 48;

    void Clear();

    // Shapes in a colour of alpha 0 are left out.
    void AddTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, const glm::vec4& color);
    // A convex polygon, points in order (either winding).
    void AddConvexPolygon(const glm::vec2* points, int count, const glm::vec4& color);
    void AddEllipse(glm::vec2 min, glm::vec2 max, const glm::vec4& color);
    void AddDisc(glm::vec2 center, float radius, const glm::vec4& color);
    // A line of the given half width from a to b; with roundEnds its ends
    // are half discs, so segments of a polyline join without gaps.
    void AddThickSegment(glm::vec2 a, glm::vec2 b, float halfWidth, const glm::vec4& color, bool roundEnds);
    void AddRect(glm::vec2 min, glm::vec2 max, const glm::vec4& color);
    void AddRoundedRect(glm::vec2 min, glm::vec2 max, float radius, const glm::vec4& color);
    // The part of the box a hand sweeps from straight up, clockwise (or
    // anticlockwise) over fraction 0..1 of a full turn: a radial timer.
    void AddPie(glm::vec2 min, glm::vec2 max, float fraction, bool clockwise, const glm::vec4& color);
    // A piece of text in the colour (its alpha included).
    void AddText(std::string_view utf8, int pixelSize, int style, const glm::vec4& color, float x, float centerY,
                 bool continuesLine);
    // A sprite's drawing stretched over the box, tinted; with a crop box
    // (showMin, showMax) only that part of it shows.
    void AddPicture(std::string_view name, float scale, glm::vec2 min, glm::vec2 max, const glm::vec4& tint,
                    const glm::vec2* showMin = nullptr, const glm::vec2* showMax = nullptr);
    // Limits what follows to the box (null: the whole surface); only a
    // change adds a command.
    void SetClip(const PixelRect* clip);
    // The blend of the shapes added after it (texts and pictures always
    // blend by alpha); a new frame starts with Alpha.
    void SetBlend(DrawBlend blend) { blend_ = blend; }

    const std::vector<DrawCommand>& commands() const { return commands_; }
    const std::vector<glm::vec2>& points() const { return points_; }
    const DrawText& text(std::uint32_t index) const { return texts_[index]; }
    std::size_t textCount() const { return textCount_; }
    const DrawPicture& picture(std::uint32_t index) const { return pictures_[index]; }
    std::size_t pictureCount() const { return pictureCount_; }

private:
    bool Push(DrawShape shape, const glm::vec4& color, DrawCommand& out);

    std::vector<DrawCommand> commands_;
    std::vector<glm::vec2> points_;
    // Kept with their strings' capacity; the first textCount_ are this frame's.
    std::vector<DrawText> texts_;
    std::size_t textCount_ = 0;
    // Kept like the texts; the first pictureCount_ are this frame's.
    std::vector<DrawPicture> pictures_;
    std::size_t pictureCount_ = 0;
    bool clipped_ = false;
    PixelRect clip_;
    DrawBlend blend_ = DrawBlend::Alpha;
};

} // namespace engine
