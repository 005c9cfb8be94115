#include "engine/render/ShapeBatch.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <glm/geometric.hpp>

namespace engine {

namespace {

// Segments shorter than this (pixels) are drawn as the disc at their start.
constexpr float kDegenerateLength = 1e-4f;

constexpr std::uint32_t kOpaque = 0xff000000u;
constexpr std::uint32_t kRedBlue = 0x00ff00ffu;
constexpr std::uint32_t kGreen = 0x0000ff00u;

std::uint32_t Pack(DrawColor c) {
    return kOpaque | static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b;
}

// Pixels with centres in [from, to): from ceil(from - 0.5) up to ceil(to - 0.5).
// The ceiling taken through a truncation, which costs a fraction of a
// std::ceil call: for values in int range, truncation falls short of the
// ceiling by one exactly when it drops a part above zero.
int FirstCentre(float from) {
    const float t = from - 0.5f;
    const int truncated = static_cast<int>(t);
    return static_cast<float>(truncated) < t ? truncated + 1 : truncated;
}

// The pixel `dst` with `src` (its own alpha ignored) laid over it at alpha
// a, each channel rounded to the nearest step, two channels in each 32-bit
// word; the result is opaque.
std::uint32_t BlendOver(std::uint32_t dst, std::uint32_t src, std::uint32_t a) {
    const std::uint32_t inverse = 255u - a;
    std::uint32_t rb = (src & kRedBlue) * a + 0x00800080u + (dst & kRedBlue) * inverse;
    rb = ((rb + ((rb >> 8) & kRedBlue)) >> 8) & kRedBlue;
    std::uint32_t g = (src & kGreen) * a + 0x00008000u + (dst & kGreen) * inverse;
    g = ((g + ((g >> 8) & kGreen)) >> 8) & kGreen;
    return kOpaque | rb | g;
}

} // namespace

SDL_Color ToSdlColor(const glm::vec4& color) {
    const DrawColor c = ToDrawColor(color);
    return SDL_Color{c.r, c.g, c.b, c.a};
}

void ShapeBatch::Begin(SDL_Surface* target) {
    pixels_ = static_cast<std::uint32_t*>(target->pixels);
    pitch_ = target->pitch / static_cast<int>(sizeof(std::uint32_t));
    width_ = target->w;
    height_ = target->h;
    SetClip(nullptr);
}

void ShapeBatch::Clear(DrawColor color) {
    const std::uint32_t packed = Pack(color);
    for (int y = 0; y < height_; ++y) {
        std::uint32_t* row = pixels_ + static_cast<std::ptrdiff_t>(y) * pitch_;
        std::fill(row, row + width_, packed);
    }
}

bool ShapeBatch::LeadingBoxesCover(const DrawList& list) { return LeadingBoxes(list) > 0; }

std::size_t ShapeBatch::LeadingBoxes(const DrawList& list) {
    if (width_ <= 0 || height_ <= 0) return 0;
    paintedTo_.assign(static_cast<std::size_t>(height_), 0);
    int fullRows = 0;
    const std::vector<DrawCommand>& commands = list.commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        if (command.shape == DrawShape::Clip) {
            if (command.clipped) return 0;
            continue;
        }
        if (command.shape != DrawShape::RoundedRect || command.color.a != 255 || !(command.radius <= 0.0f) ||
            command.blend != DrawBlend::Alpha)
            return 0;
        // The pixels FillRoundedRect paints for a square opaque box.
        const glm::vec2 min = command.a, max = command.b;
        if (max.x <= min.x || max.y <= min.y) continue;
        const int x0 = std::max(0, FirstCentre(min.x));
        const int x1 = std::min(width_, FirstCentre(max.x));
        const int y0 = std::max(0, FirstCentre(min.y));
        const int y1 = std::min(height_, FirstCentre(max.y));
        if (x1 <= x0) continue;
        for (int y = y0; y < y1; ++y) {
            int& painted = paintedTo_[static_cast<std::size_t>(y)];
            if (x0 > painted || x1 <= painted) continue;
            painted = x1;
            if (painted == width_) ++fullRows;
        }
        if (fullRows == height_) return i + 1;
    }
    return 0;
}

bool ShapeBatch::CoversSurface(const DrawCommand& command, const DrawList& list) const {
    // The surface with a pixel's margin, so rounding at its edges cannot
    // leave a pixel out.
    const glm::vec2 corners[4] = {{-1.0f, -1.0f},
                                  {static_cast<float>(width_) + 1.0f, -1.0f},
                                  {static_cast<float>(width_) + 1.0f, static_cast<float>(height_) + 1.0f},
                                  {-1.0f, static_cast<float>(height_) + 1.0f}};
    if (command.blend != DrawBlend::Alpha) return false;
    switch (command.shape) {
    case DrawShape::RoundedRect:
        return command.radius <= 0.0f && command.a.x <= corners[0].x && command.a.y <= corners[0].y &&
               command.b.x >= corners[2].x && command.b.y >= corners[2].y;
    case DrawShape::Polygon: {
        const glm::vec2* points = list.points().data() + command.first;
        const int count = static_cast<int>(command.count);
        if (count < 3) return false;
        // A box with sides along the axes (a veil laid over the screen) is
        // filled row by row between its two upright sides exactly: it
        // paints every pixel when the first and last pixel centres of both
        // axes lie within it, as FillConvexPolygon counts them.
        if (count == 4) {
            glm::vec2 lo = points[0], hi = points[0];
            for (int i = 1; i < 4; ++i) {
                lo = glm::min(lo, points[i]);
                hi = glm::max(hi, points[i]);
            }
            bool box = true;
            for (int i = 0; i < 4; ++i) {
                const glm::vec2 p = points[i], q = points[(i + 1) % 4];
                box = box && (p.x == lo.x || p.x == hi.x) && (p.y == lo.y || p.y == hi.y) && (p.x == q.x || p.y == q.y);
            }
            if (box && lo.x < hi.x && lo.y < hi.y)
                return FirstCentre(lo.x) <= 0 && FirstCentre(hi.x) >= width_ && FirstCentre(lo.y) <= 0 &&
                       FirstCentre(hi.y) >= height_;
        }
        // Twice the signed area gives the winding; every corner must lie on
        // the inner side of every edge.
        float area = 0.0f;
        for (int i = 0; i < count; ++i) {
            const glm::vec2 p = points[i], q = points[(i + 1) % count];
            area += p.x * q.y - q.x * p.y;
        }
        if (area == 0.0f) return false;
        for (int i = 0; i < count; ++i) {
            const glm::vec2 p = points[i], q = points[(i + 1) % count];
            for (const glm::vec2& c : corners) {
                const float side = (q.x - p.x) * (c.y - p.y) - (q.y - p.y) * (c.x - p.x);
                if (!(area > 0.0f ? side > 0.0f : side < 0.0f)) return false;
            }
        }
        return true;
    }
    default: return false;
    }
}

std::size_t ShapeBatch::PaintBackdrop(const DrawList& list, DrawColor background) {
    const std::vector<DrawCommand>& commands = list.commands();
    const std::size_t boxes = LeadingBoxes(list);
    // The veils: unclipped translucent shapes over every pixel, and the
    // clip commands lifting no clip between them.
    std::size_t end = boxes;
    for (std::size_t i = boxes; i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        if (command.shape == DrawShape::Clip ? command.clipped
                                             : command.color.a == 255 || !CoversSurface(command, list))
            break;
        end = i + 1;
    }
    const auto veiled = [&](DrawColor color) {
        std::uint32_t pixel = Pack(color);
        for (std::size_t i = boxes; i < end; ++i)
            if (const DrawColor veil = commands[i].color; commands[i].shape != DrawShape::Clip)
                pixel = BlendOver(pixel, Pack(veil), veil.a);
        return DrawColor{static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                         static_cast<std::uint8_t>(pixel), 255};
    };
    if (boxes == 0) {
        Clear(veiled(background));
        return end;
    }
    for (std::size_t i = 0; i < boxes; ++i) {
        const DrawCommand& box = commands[i];
        if (box.shape == DrawShape::RoundedRect) FillRoundedRect(box.a, box.b, 0.0f, veiled(box.color));
    }
    return end;
}

void ShapeBatch::SetClip(const PixelRect* clip) {
    clipX0_ = 0;
    clipY0_ = 0;
    clipX1_ = width_;
    clipY1_ = height_;
    if (!clip) return;
    clipX0_ = std::clamp(clip->x, 0, width_);
    clipY0_ = std::clamp(clip->y, 0, height_);
    clipX1_ = std::clamp(clip->x + std::max(0, clip->w), clipX0_, width_);
    clipY1_ = std::clamp(clip->y + std::max(0, clip->h), clipY0_, height_);
}

void ShapeBatch::Rows(float top, float bottom, int& first, int& end) const {
    first = std::max(clipY0_, FirstCentre(top));
    end = std::min(clipY1_, FirstCentre(bottom));
}

void ShapeBatch::Span(int y, float left, float right, DrawColor color) {
    const int x0 = std::max(clipX0_, FirstCentre(left));
    const int x1 = std::min(clipX1_, FirstCentre(right));
    if (x1 <= x0) return;
    std::uint32_t* row = pixels_ + static_cast<std::ptrdiff_t>(y) * pitch_;
    if (additive_) {
        AddSpan(row, x0, x1, color);
        return;
    }
    const std::uint32_t packed = Pack(color);
    if (color.a == 255) {
        std::fill(row + x0, row + x1, packed);
        return;
    }
    // dst = (src * a + dst * (255 - a)) / 255, rounded: t = src * a + dst *
    // (255 - a) + 128, then (t + t / 256) / 256, which is at most 65407 on
    // the way, so every channel fits in 16 bits.
    const std::uint32_t a = color.a;
    int x = x0;
#if defined(__SSE2__)
    // Four pixels at a time, a channel in each 16-bit lane (blue, green,
    // red, alpha); the alpha lane's result is replaced by opaque.
    const auto term = [a](std::uint32_t channel) { return static_cast<short>(channel * a + 128u); };
    const __m128i source = _mm_set_epi16(0, term(color.r), term(color.g), term(color.b), 0, term(color.r),
                                         term(color.g), term(color.b));
    const __m128i keep = _mm_set1_epi16(static_cast<short>(255u - a));
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(kOpaque));
    const auto blend = [&](__m128i channels) {
        const __m128i t = _mm_add_epi16(_mm_mullo_epi16(channels, keep), source);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    for (; x + 4 <= x1; x += 4) {
        __m128i* at = reinterpret_cast<__m128i*>(row + x);
        const __m128i d = _mm_loadu_si128(at);
        const __m128i low = blend(_mm_unpacklo_epi8(d, zero)), high = blend(_mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(at, _mm_or_si128(_mm_packus_epi16(low, high), opaque));
    }
#endif
    // The rest one at a time.
    for (; x < x1; ++x) row[x] = BlendOver(row[x], packed, a);
}

void ShapeBatch::AddSpan(std::uint32_t* row, int x0, int x1, DrawColor color) {
    // Each channel gains the colour's times its alpha, up to full.
    const auto times = [&color](std::uint8_t channel) {
        return static_cast<std::uint32_t>((static_cast<unsigned>(channel) * color.a + 127u) / 255u);
    };
    const std::uint32_t r = times(color.r), g = times(color.g), b = times(color.b);
    const std::uint32_t added = r << 16 | g << 8 | b;
    if (added == 0) return;
    int x = x0;
#if defined(__SSE2__)
    const __m128i source = _mm_set1_epi32(static_cast<int>(added));
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(kOpaque));
    for (; x + 4 <= x1; x += 4) {
        __m128i* at = reinterpret_cast<__m128i*>(row + x);
        _mm_storeu_si128(at, _mm_or_si128(_mm_adds_epu8(_mm_loadu_si128(at), source), opaque));
    }
#endif
    for (; x < x1; ++x) {
        const std::uint32_t d = row[x];
        const std::uint32_t dr = std::min(255u, ((d >> 16) & 0xffu) + r);
        const std::uint32_t dg = std::min(255u, ((d >> 8) & 0xffu) + g);
        const std::uint32_t db = std::min(255u, (d & 0xffu) + b);
        row[x] = kOpaque | dr << 16 | dg << 8 | db;
    }
}

void ShapeBatch::FillPicture(const SDL_Surface* picture, const SDL_Rect& source, glm::vec2 min, glm::vec2 max,
                             DrawColor tint) {
    if (!picture || source.w <= 0 || source.h <= 0 || tint.a == 0 || !(max.x > min.x) || !(max.y > min.y)) return;
    int first = 0;
    int end = 0;
    Rows(min.y, max.y, first, end);
    const int x0 = std::max(clipX0_, FirstCentre(min.x));
    const int x1 = std::min(clipX1_, FirstCentre(max.x));
    if (first >= end || x1 <= x0) return;
    const float stepX = static_cast<float>(source.w) / (max.x - min.x);
    const float stepY = static_cast<float>(source.h) / (max.y - min.y);
    columns_.resize(static_cast<std::size_t>(x1 - x0));
    for (int x = x0; x < x1; ++x) {
        const int u = static_cast<int>((static_cast<float>(x) + 0.5f - min.x) * stepX);
        columns_[static_cast<std::size_t>(x - x0)] = source.x + std::clamp(u, 0, source.w - 1);
    }
    const bool plainTint = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    const auto* base = static_cast<const std::uint8_t*>(picture->pixels);
    for (int y = first; y < end; ++y) {
        const int v = std::clamp(static_cast<int>((static_cast<float>(y) + 0.5f - min.y) * stepY), 0, source.h - 1);
        const auto* from = reinterpret_cast<const std::uint32_t*>(base + static_cast<std::ptrdiff_t>(source.y + v) *
                                                                             picture->pitch);
        std::uint32_t* row = pixels_ + static_cast<std::ptrdiff_t>(y) * pitch_;
        int x = x0;
#if defined(__SSE2__)
        if (plainTint) x = PictureRowFourAtATime(from, columns_.data(), row, x0, x1);
#endif
        for (; x < x1; ++x) {
            std::uint32_t p = from[columns_[static_cast<std::size_t>(x - x0)]];
            std::uint32_t a = p >> 24;
            if (!plainTint) {
                // Each channel times the tint's, rounded.
                const auto times = [](std::uint32_t channel, std::uint32_t by) { return (channel * by + 127u) / 255u; };
                a = times(a, tint.a);
                p = times((p >> 16) & 0xffu, tint.r) << 16 | times((p >> 8) & 0xffu, tint.g) << 8 |
                    times(p & 0xffu, tint.b);
            }
            if (a == 0) continue;
            if (a == 255) {
                row[x] = kOpaque | (p & 0x00ffffffu);
                continue;
            }
            row[x] = BlendOver(row[x], p, a);
        }
    }
}

#if defined(__SSE2__)
int ShapeBatch::PictureRowFourAtATime(const std::uint32_t* from, const int* columns, std::uint32_t* row, int x0,
                                      int x1) {
    // Four picture pixels at a time: all opaque are copied, all clear are
    // passed over, others blend as Span does, each with its own alpha
    // spread over its four 16-bit lanes. The blend is exact at alpha 0 and
    // 255 too, so a mixed group needs no case of its own.
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(kOpaque));
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(128);
    const auto blend = [&](__m128i source, __m128i under) {
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, 0xff), 0xff);
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(source, a), _mm_mullo_epi16(under, _mm_sub_epi16(full, a)));
        t = _mm_add_epi16(t, half);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    int x = x0;
    for (; x + 4 <= x1; x += 4) {
        const int* c = columns + (x - x0);
        const __m128i p = _mm_set_epi32(static_cast<int>(from[c[3]]), static_cast<int>(from[c[2]]),
                                        static_cast<int>(from[c[1]]), static_cast<int>(from[c[0]]));
        const __m128i alphas = _mm_and_si128(p, alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(alphas, zero)) == 0xffff) continue;
        __m128i* at = reinterpret_cast<__m128i*>(row + x);
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(alphas, alphaMask)) == 0xffff) {
            _mm_storeu_si128(at, p);
            continue;
        }
        const __m128i d = _mm_loadu_si128(at);
        const __m128i low = blend(_mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i high = blend(_mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(at, _mm_or_si128(_mm_packus_epi16(low, high), alphaMask));
    }
    return x;
}
#endif

int ShapeBatch::MakeEdges(const glm::vec2* points, int count, Edge* out) {
    int n = 0;
    for (int i = 0; i < count; ++i) {
        glm::vec2 p = points[i];
        glm::vec2 q = points[(i + 1) % count];
        if (p.y == q.y) continue;
        // From the upper end, so an edge two polygons share is the same
        // numbers in both.
        if (q.y < p.y || (q.y == p.y && q.x < p.x)) std::swap(p, q);
        out[n++] = Edge{p.y, q.y, p.x, (q.x - p.x) / (q.y - p.y)};
    }
    return n;
}

bool ShapeBatch::CrossEdges(const Edge* edges, int count, float yc, float& left, float& right) {
    bool any = false;
    for (int i = 0; i < count; ++i) {
        const Edge& e = edges[i];
        if (yc < e.y0 || yc >= e.y1) continue;
        const float x = e.x0 + (yc - e.y0) * e.slope;
        if (!any) {
            left = right = x;
            any = true;
        } else {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return any && right > left;
}

inline void ShapeBatch::Chain::Next() {
    next_ = (at_ + step_) % count_;
    const glm::vec2 p = points_[at_];
    const glm::vec2 q = points_[next_];
    slope_ = q.y > p.y ? (q.x - p.x) / (q.y - p.y) : 0.0f;
}

// Inline: it runs twice on every row of every polygon.
inline float ShapeBatch::Chain::XAt(float yc) {
    while (yc >= points_[next_].y && next_ != bottom_) {
        at_ = next_;
        Next();
    }
    const glm::vec2 p = points_[at_];
    return p.x + (yc - p.y) * slope_;
}

ShapeBatch::Chain::Chain(const glm::vec2* points, int count, int top, int bottom, int step)
    : points_(points), count_(count), bottom_(bottom), step_(step), at_(top) {
    Next();
}

void ShapeBatch::FillConvexPolygon(const glm::vec2* points, int count, DrawColor color) {
    if (count < 3 || color.a == 0) return;
    int top = 0;
    int bottom = 0;
    for (int i = 1; i < count; ++i) {
        if (points[i].y < points[top].y) top = i;
        if (points[i].y > points[bottom].y) bottom = i;
    }
    int first = 0;
    int end = 0;
    Rows(points[top].y, points[bottom].y, first, end);
    if (first >= end) return;
    // The outline splits at its top and bottom points into two chains of
    // edges going down, one each way round; each row crosses one edge of
    // each. An edge is computed from its upper end, as every polygon that
    // shares it computes it.
    Chain chains[2] = {Chain(points, count, top, bottom, 1), Chain(points, count, top, bottom, count - 1)};
    for (int y = first; y < end; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        const float a = chains[0].XAt(yc);
        const float b = chains[1].XAt(yc);
        Span(y, std::min(a, b), std::max(a, b), color);
    }
}

void ShapeBatch::FillEllipse(glm::vec2 min, glm::vec2 max, DrawColor color) {
    if (color.a == 0) return;
    const glm::vec2 center = (min + max) * 0.5f;
    const glm::vec2 radius = (max - min) * 0.5f;
    if (radius.x <= 0.0f || radius.y <= 0.0f) return;
    int first = 0;
    int end = 0;
    Rows(min.y, max.y, first, end);
    for (int y = first; y < end; ++y) {
        const float dy = (static_cast<float>(y) + 0.5f - center.y) / radius.y;
        const float t = 1.0f - dy * dy;
        if (t <= 0.0f) continue;
        const float half = radius.x * std::sqrt(t);
        Span(y, center.x - half, center.x + half, color);
    }
}

void ShapeBatch::FillCapsule(glm::vec2 a, glm::vec2 b, float radius, DrawColor color) {
    if (color.a == 0 || radius <= 0.0f) return;
    const glm::vec2 d = b - a;
    const float length = glm::length(d);
    if (length < kDegenerateLength) {
        FillEllipse(a - glm::vec2(radius), a + glm::vec2(radius), color);
        return;
    }
    // The capsule is the band between the ends and a disc at each end; it
    // is convex, so on each row the three give one span.
    const glm::vec2 n = glm::vec2(-d.y, d.x) / length * radius;
    const glm::vec2 band[4] = {a + n, b + n, b - n, a - n};
    Edge edges[4];
    const int count = MakeEdges(band, 4, edges);
    const float r2 = radius * radius;
    int first = 0;
    int end = 0;
    Rows(std::min(a.y, b.y) - radius, std::max(a.y, b.y) + radius, first, end);
    for (int y = first; y < end; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        float left = 0.0f;
        float right = 0.0f;
        bool any = CrossEdges(edges, count, yc, left, right);
        for (const glm::vec2& c : {a, b}) {
            const float dy = yc - c.y;
            const float t = r2 - dy * dy;
            if (t <= 0.0f) continue;
            const float half = std::sqrt(t);
            if (!any) {
                left = c.x - half;
                right = c.x + half;
                any = true;
            } else {
                left = std::min(left, c.x - half);
                right = std::max(right, c.x + half);
            }
        }
        if (any) Span(y, left, right, color);
    }
}

void ShapeBatch::FillRoundedRect(glm::vec2 min, glm::vec2 max, float radius, DrawColor color) {
    if (color.a == 0 || max.x <= min.x || max.y <= min.y) return;
    radius = std::clamp(radius, 0.0f, std::min(max.x - min.x, max.y - min.y) * 0.5f);
    const float r2 = radius * radius;
    int first = 0;
    int end = 0;
    Rows(min.y, max.y, first, end);
    for (int y = first; y < end; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        // How far the corner arcs pull the row's ends in.
        float dy = 0.0f;
        if (yc < min.y + radius) dy = min.y + radius - yc;
        else if (yc > max.y - radius) dy = yc - (max.y - radius);
        const float inset = dy > 0.0f ? radius - std::sqrt(std::max(0.0f, r2 - dy * dy)) : 0.0f;
        Span(y, min.x + inset, max.x - inset, color);
    }
}

void ShapeBatch::Fill(const DrawCommand& command, const DrawList& list) {
    additive_ = command.blend == DrawBlend::Additive;
    switch (command.shape) {
    case DrawShape::Polygon:
        FillConvexPolygon(list.points().data() + command.first, static_cast<int>(command.count), command.color);
        break;
    case DrawShape::Ellipse: FillEllipse(command.a, command.b, command.color); break;
    case DrawShape::Capsule: FillCapsule(command.a, command.b, command.radius, command.color); break;
    case DrawShape::RoundedRect: FillRoundedRect(command.a, command.b, command.radius, command.color); break;
    case DrawShape::Text:
    case DrawShape::Clip:
    case DrawShape::Picture: break;
    }
    additive_ = false;
}

} // namespace engine
