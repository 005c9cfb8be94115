#include "engine/render/TtfTextMetric.h"

#include "engine/ui/CodePoints.h"

namespace engine {

float TtfTextMetric::Width(std::u32string_view line, float fontSize) const {
    TTF_Font* font = fonts_.Get(kReferencePixelSize);
    if (!font || line.empty()) return 0.0f;
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(font, Utf32ToUtf8(line).c_str(), &w, &h) != 0) return 0.0f;
    return static_cast<float>(w) * fontSize / static_cast<float>(kReferencePixelSize);
}

float TtfTextMetric::LineHeight(float fontSize) const {
    TTF_Font* font = fonts_.Get(kReferencePixelSize);
    if (!font) return FixedWidthTextMetric().LineHeight(fontSize);
    return static_cast<float>(TTF_FontLineSkip(font)) * fontSize / static_cast<float>(kReferencePixelSize);
}

} // namespace engine
