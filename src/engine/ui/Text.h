#pragma once
// A label: its text (with optional colour/bold/italic/size markup), font
// size, alignment, wrapping and overflow, and best fit (shrink the font until
// the text fits its box). Lines wrap only at spaces, never inside a word.
// Sizes are measured with the current TextMetric.

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text : public MaskableGraphic, public ILayoutElement {
    COMPONENT(engine, Text)
public:
    enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
    enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };
    enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

    static constexpr int kDefaultFontSize = 14;
    static constexpr int kDefaultBestFitMinSize = 10;
    static constexpr int kDefaultBestFitMaxSize = 40;

    const std::string& text() const { return text_; }
    void set_text(std::string value);
    int fontSize() const { return fontSize_; }
    void set_fontSize(int size);
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool alignByGeometry = false;
    float lineSpacing() const { return lineSpacing_; }
    void set_lineSpacing(float v);
    bool supportRichText() const { return supportRichText_; }
    void set_supportRichText(bool v);
    bool resizeTextForBestFit() const { return bestFit_; }
    void set_resizeTextForBestFit(bool v);
    int resizeTextMinSize = kDefaultBestFitMinSize;
    int resizeTextMaxSize = kDefaultBestFitMaxSize;
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void set_horizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    // The characters shown (markup removed when rich text is on), UTF-8.
    std::string visibleText() const;
    // The runs to draw, each with its colour and style.
    std::vector<RichTextRun> runs() const;
    // The font size drawn: fontSize, or the best-fit size.
    int fontSizeUsedForBestFit() const;
    // The lines drawn (UTF-8): wrapped to the box unless overflowing
    // horizontally, and cut to the lines that fit the box's height when
    // truncating vertically.
    std::vector<std::string> visibleLines() const;

    // Width of `content` on one line with this text's font size and markup
    // setting (no wrapping), in canvas units.
    float GetPreferredWidth(std::string_view content) const;
    // Screen pixels per canvas unit where the text is drawn: its root
    // canvas's scale factor (1 outside a canvas).
    float pixelsPerUnit() const;
    // The same width measured at the size the text is drawn on the screen,
    // in screen pixels.
    float GetPreferredPixelWidth(std::string_view content) const;

    // Layout element: the width of the longest line without wrapping; the
    // height of the lines wrapped to the box's width.
    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    std::u32string VisibleCodePoints() const;
    float WidestLine(std::string_view content, float drawnFontSize) const;
    std::vector<std::u32string> Layout(const std::u32string& visible, int size, bool wrap, float width) const;
    float LineAdvance(int size) const;

    std::string text_;
    int fontSize_ = kDefaultFontSize;
    float lineSpacing_ = 1.0f;
    bool supportRichText_ = true;
    bool bestFit_ = false;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
};

} // namespace engine
