#pragma once
// How wide text is and how tall a line is, for a font size. Headless the
// fixed-width rule below serves; a renderer with a real font installs its
// own metric so layout matches what it draws.

#include <memory>
#include <string_view>

namespace engine {

class TextMetric {
public:
    virtual ~TextMetric() = default;
    // Width of one line of text (no line breaks), in canvas units.
    virtual float Width(std::u32string_view line, float fontSize) const = 0;
    // Distance between the baselines of two lines at line spacing 1.
    virtual float LineHeight(float fontSize) const = 0;
};

// Every character is the same width: predictable numbers for tests.
class FixedWidthTextMetric : public TextMetric {
public:
    // A character is half as wide as the font size, about the average advance
    // of a Latin sans-serif font; a line is 1.2 font sizes tall, the usual
    // default leading.
    static constexpr float kCharacterWidthPerFontSize = 0.5f;
    static constexpr float kLineHeightPerFontSize = 1.2f;

    float Width(std::u32string_view line, float fontSize) const override {
        return static_cast<float>(line.size()) * fontSize * kCharacterWidthPerFontSize;
    }
    float LineHeight(float fontSize) const override { return fontSize * kLineHeightPerFontSize; }
};

// The metric every text measures with.
const TextMetric& CurrentTextMetric();
// Installs a metric; nullptr restores the fixed-width rule.
void SetTextMetric(std::shared_ptr<const TextMetric> metric);

} // namespace engine
