#pragma once
// Text sizes measured with the renderer's TTF font, so the canvas lays out
// texts as wide and as tall as they are drawn. Widths are measured at one
// reference size and scaled linearly to the asked font size.

#include <memory>

#include "engine/render/FontCache.h"
#include "engine/ui/TextMetric.h"

namespace engine {

class TtfTextMetric : public TextMetric {
public:
    // Large enough that hinting rounds a glyph's advance by under a percent.
    static constexpr int kReferencePixelSize = 64;

    // The cache must outlive the metric.
    explicit TtfTextMetric(FontCache& fonts) : fonts_(fonts) {}

    float Width(std::u32string_view line, float fontSize) const override;
    float LineHeight(float fontSize) const override;

private:
    FontCache& fonts_;
};

} // namespace engine
