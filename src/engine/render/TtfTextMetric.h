#pragma once
// Text sizes measured with the renderer's TTF font, so the canvas lays out
// texts as wide and as tall as they are drawn. Widths are measured at one
// reference size and scaled linearly to the asked font size; a line's width
// is measured once and remembered, since layouts ask again every frame.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/FontCache.h"
#include "engine/ui/TextMetric.h"

namespace engine {

class TtfTextMetric : public TextMetric {
public:
    // Large enough that hinting rounds a glyph's advance by under a percent.
    static constexpr int kReferencePixelSize = 64;
    // Lines remembered at most; the memory starts over when it is full.
    static constexpr std::size_t kMaxRememberedLines = 4096;

    // The cache must outlive the metric.
    explicit TtfTextMetric(FontCache& fonts) : fonts_(fonts) {}

    float Width(std::u32string_view line, float fontSize) const override;
    float LineHeight(float fontSize) const override;

private:
    // Looks lines up by view, without making a string.
    struct LineHash {
        using is_transparent = void;
        std::size_t operator()(std::u32string_view line) const { return std::hash<std::u32string_view>{}(line); }
    };

    FontCache& fonts_;
    // Reference-size widths in pixels by line.
    mutable std::unordered_map<std::u32string, float, LineHash, std::equal_to<>> widths_;
};

} // namespace engine
