/*
 * Turns shape, text and picture calls into one flat list of commands, kept in the order they are
 * to be drawn. Polygon corners, texts and pictures lie in side buffers, and a command holds only
 * an index into them. Push fills in colour and blend and tells the caller whether anything would
 * show. Clip and blend are running state: a new clip box becomes a command of its own, while the
 * blend is copied into each later shape. Clear starts a new frame and resets the buffers, their
 * indices and that state together.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

namespace {
constexpr float kTwoPi = 6.28318530718f;
// A ray of a pie's edge counts as parallel to a box side below this slope.
constexpr float kParallelSlope = 1e-6f;
} // namespace

DrawColor ToDrawColor(const glm::vec4& color) {
    // Clamping comes first because a value beyond 255 would wrap in the 8-bit cast: 1.2 gives 255,
    // and 0.5 gives 127.5, rounded to 128.
    auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return DrawColor{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x);
    const int y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w);
    const int y1 = std::min(a.y + a.h, b.y + b.h);
    // Boxes that merely touch count as apart: spans 0..10 and 10..20 give x0 = x1 = 10. Returning
    // the zero box keeps negative sizes out of the result.
    if (x1 <= x0 || y1 <= y0) return PixelRect{};
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

void DrawList::Clear() {
    commands_.clear();
    points_.clear();
    textCount_ = 0;
    pictureCount_ = 0;
    // An empty list means unclipped, so this state has to agree with it. With last frame's box
    // left here, SetClip would take an equal box for no change and add no command.
    clipped_ = false;
    clip_ = PixelRect{};
    blend_ = DrawBlend::Alpha;
}

bool DrawList::Push(DrawShape shape, const glm::vec4& color, DrawCommand& out) {
    out.shape = shape;
    out.color = ToDrawColor(color);
    if (shape != DrawShape::Text && shape != DrawShape::Picture) out.blend = blend_;
    // Tested after rounding, so a faint colour is dropped too: alpha 0.001 becomes 0.255 and
    // rounds to 0, while 0.002 becomes 0.51 and stays as 1.
    return out.color.a != 0;
}

void DrawList::AddTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, const glm::vec4& color) {
    const glm::vec2 corners[3] = {a, b, c};
    AddConvexPolygon(corners, 3, color);
}

void DrawList::AddConvexPolygon(const glm::vec2* points, int count, const glm::vec4& color) {
    if (count < 3) return;
    DrawCommand command;
    if (!Push(DrawShape::Polygon, color, command)) return;
    // Taken before the insert, while the size is still the index of the first new corner. The
    // caller's points must not lie in points_ itself, since a vector cannot insert a range of its
    // own.
    command.first = static_cast<std::uint32_t>(points_.size());
    command.count = static_cast<std::uint32_t>(count);
    points_.insert(points_.end(), points, points + count);
    commands_.push_back(command);
}

void DrawList::AddEllipse(glm::vec2 min, glm::vec2 max, const glm::vec4& color) {
    DrawCommand command;
    if (!Push(DrawShape::Ellipse, color, command)) return;
    command.a = min;
    command.b = max;
    commands_.push_back(command);
}

void DrawList::AddDisc(glm::vec2 center, float radius, const glm::vec4& color) {
    AddEllipse(center - glm::vec2(radius), center + glm::vec2(radius), color);
}

void DrawList::AddThickSegment(glm::vec2 a, glm::vec2 b, float halfWidth, const glm::vec4& color, bool roundEnds) {
    if (roundEnds) {
        DrawCommand command;
        if (!Push(DrawShape::Capsule, color, command)) return;
        command.a = a;
        command.b = b;
        command.radius = halfWidth;
        commands_.push_back(command);
        return;
    }
    const glm::vec2 d = b - a;
    const float length = glm::length(d);
    // A segment of no length has no direction to take a normal from, and the division below would
    // be by zero. With round ends it is still added, as a capsule.
    if (length <= 0.0f) return;
    // The normal scaled to the half width: from (0,0) to (10,0) with half width 2 it is (0,2), so
    // the quad spans y from -2 to 2.
    const glm::vec2 n = glm::vec2(-d.y, d.x) / length * halfWidth;
    const glm::vec2 quad[4] = {a + n, b + n, b - n, a - n};
    AddConvexPolygon(quad, 4, color);
}

void DrawList::AddRect(glm::vec2 min, glm::vec2 max, const glm::vec4& color) { AddRoundedRect(min, max, 0.0f, color); }

void DrawList::AddRoundedRect(glm::vec2 min, glm::vec2 max, float radius, const glm::vec4& color) {
    if (max.x <= min.x || max.y <= min.y) return;
    DrawCommand command;
    if (!Push(DrawShape::RoundedRect, color, command)) return;
    command.a = min;
    command.b = max;
    // The check above leaves both sides positive, so the upper bound is never below the lower one,
    // as clamp requires. A 100 x 40 box asked for radius 30 gets 20.
    command.radius = std::clamp(radius, 0.0f, std::min(max.x - min.x, max.y - min.y) * 0.5f);
    commands_.push_back(command);
}

void DrawList::AddPie(glm::vec2 min, glm::vec2 max, float fraction, bool clockwise, const glm::vec4& color) {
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
        // With y down, angle 0 points straight up and growing angles turn clockwise.
        const glm::vec2 dir(std::sin(angle), -std::cos(angle));
        const float sx = std::abs(dir.x) > kParallelSlope ? half.x / std::abs(dir.x) : 1e30f;
        const float sy = std::abs(dir.y) > kParallelSlope ? half.y / std::abs(dir.y) : 1e30f;
        return center + dir * std::min(sx, sy);
    };
    const float sweep = kTwoPi * fraction * (clockwise ? 1.0f : -1.0f);
    // Rounded up so that no step exceeds 7.5 degrees: a quarter turn takes 12 steps, and a
    // fraction of 0.01 still takes one.
    const int steps = std::max(1, static_cast<int>(std::ceil(static_cast<float>(kPieSegments) * fraction)));
    glm::vec2 previous = onEdge(0.0f);
    for (int k = 1; k <= steps; ++k) {
        const glm::vec2 next = onEdge(sweep * static_cast<float>(k) / static_cast<float>(steps));
        AddTriangle(center, previous, next, color);
        previous = next;
    }
}

void DrawList::AddText(std::string_view utf8, int pixelSize, int style, const glm::vec4& color, float x,
                       float centerY, bool continuesLine) {
    if (utf8.empty()) return;
    DrawCommand command;
    // A clear piece still moves the pen of the pieces after it.
    Push(DrawShape::Text, color, command);
    // Grows only when every kept entry is in use. A reused entry still holds an older text, so
    // each of its fields must be written below.
    if (textCount_ == texts_.size()) texts_.emplace_back();
    DrawText& text = texts_[textCount_];
    text.utf8.assign(utf8);
    text.pixelSize = pixelSize;
    text.style = style;
    text.x = x;
    text.centerY = centerY;
    text.continuesLine = continuesLine;
    command.first = static_cast<std::uint32_t>(textCount_++);
    commands_.push_back(command);
}

void DrawList::AddPicture(std::string_view name, float scale, glm::vec2 min, glm::vec2 max, const glm::vec4& tint,
                          const glm::vec2* showMin, const glm::vec2* showMax) {
    // Written as negated comparisons so that a NaN corner is turned away as well.
    if (name.empty() || !(max.x > min.x) || !(max.y > min.y)) return;
    DrawCommand command;
    if (!Push(DrawShape::Picture, tint, command)) return;
    if (pictureCount_ == pictures_.size()) pictures_.emplace_back();
    DrawPicture& picture = pictures_[pictureCount_];
    picture.name.assign(name);
    picture.scale = scale;
    // Cropping needs both corners; one given alone is ignored and the whole picture shows.
    picture.cropped = showMin && showMax;
    picture.showMin = picture.cropped ? *showMin : glm::vec2(0.0f);
    picture.showMax = picture.cropped ? *showMax : glm::vec2(0.0f);
    command.a = min;
    command.b = max;
    command.first = static_cast<std::uint32_t>(pictureCount_++);
    commands_.push_back(command);
}

void DrawList::SetClip(const PixelRect* clip) {
    const bool clipped = clip != nullptr;
    // The boxes are compared only while clipping is on; two unclipped states are equal whatever
    // clip_ holds.
    if (clipped == clipped_ && (!clipped || *clip == clip_)) return;
    clipped_ = clipped;
    clip_ = clipped ? *clip : PixelRect{};
    DrawCommand command;
    command.shape = DrawShape::Clip;
    command.clipped = clipped;
    command.clip = clip_;
    commands_.push_back(command);
}

} // namespace engine
