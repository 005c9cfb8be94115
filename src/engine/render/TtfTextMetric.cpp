/*
 * Measures text at one reference pixel size and scales the result to the asked font size, so one
 * remembered width serves every size of a line.
 */
#include "engine/render/TtfTextMetric.h"

#include "engine/ui/CodePoints.h"

namespace engine {

float TtfTextMetric::Width(std::u32string_view line, float fontSize) const {
    if (line.empty()) return 0.0f;
    auto found = widths_.find(line);
    if (found == widths_.end()) {
        TTF_Font* font = fonts_.Get(kReferencePixelSize);
        // Zero is returned but not remembered, so a later call measures again.
        if (!font) return 0.0f;
        int w = 0;
        int h = 0;
        if (TTF_SizeUTF8(font, Utf32ToUtf8(line).c_str(), &w, &h) != 0) return 0.0f;
        if (widths_.size() >= kMaxRememberedLines) widths_.clear();
        found = widths_.emplace(std::u32string(line), static_cast<float>(w)).first;
    }
    return found->second * fontSize / static_cast<float>(kReferencePixelSize);
}

float TtfTextMetric::LineHeight(float fontSize) const {
    TTF_Font* font = fonts_.Get(kReferencePixelSize);
    if (!font) return FixedWidthTextMetric().LineHeight(fontSize);
    return static_cast<float>(TTF_FontLineSkip(font)) * fontSize / static_cast<float>(kReferencePixelSize);
}

} // namespace engine
