/*
 * Converts stored UTF-8 text into visible lines and measures them. Markup is stripped first, then
 * Layout splits at newlines and optionally wraps at spaces; the best-fit search, the line listing
 * and the size queries all build on that result. Styled runs take a separate path that keeps the
 * markup's effect and does no line breaking. Widths and line heights come from the current text
 * metric.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/CodePoints.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMetric.h"

namespace engine {

namespace {

// Slack for comparing measured sizes with box sizes (float sums of widths).
constexpr float kFitTolerance = 0.001f;

bool IsBreakSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Greedy word wrap of one paragraph, breaking only at spaces; a word wider
// than the line stays whole on a line of its own; the spaces at a break are
// dropped.
void WrapParagraph(std::u32string_view p, float size, float width, const TextMetric& m,
                   std::vector<std::u32string>& out) {
    std::u32string line;
    std::size_t i = 0;
    // Each pass takes one word and the spaces after it. If every character were 1 wide and the box
    // 7, "one two six" would keep "one two" at exactly 7, then find 11 with "six" and start a new
    // line there.
    while (i < p.size()) {
        std::size_t wordEnd = i;
        while (wordEnd < p.size() && !IsBreakSpace(p[wordEnd])) ++wordEnd;
        std::size_t spaceEnd = wordEnd;
        while (spaceEnd < p.size() && IsBreakSpace(p[spaceEnd])) ++spaceEnd;
        std::u32string_view word = p.substr(i, wordEnd - i);
        std::u32string_view spaces = p.substr(wordEnd, spaceEnd - wordEnd);
        std::u32string candidate = line;
        candidate += word;
        // The candidate includes the spaces before the word but not those after it, so trailing
        // spaces cannot push a fitting word to the next line.
        if (m.Width(candidate, size) <= width + kFitTolerance || (line.empty() && word.empty())) {
            line = candidate;
        } else if (!line.empty() && m.Width(word, size) <= width + kFitTolerance) {
            while (!line.empty() && IsBreakSpace(line.back())) line.pop_back();
            out.push_back(line);
            line = std::u32string(word);
        } else {
            // A word wider than the box is never broken: it takes a line of
            // its own and runs past the box (best fit shrinks the text
            // until it does not).
            if (!line.empty()) {
                while (!line.empty() && IsBreakSpace(line.back())) line.pop_back();
                out.push_back(line);
            }
            line = std::u32string(word);
        }
        // Spaces stay on the line for now so that the next candidate is measured with them; they
        // are trimmed only if the line ends here.
        line += spaces;
        i = spaceEnd;
    }
    while (!line.empty() && IsBreakSpace(line.back())) line.pop_back();
    // Runs for an empty paragraph as well, so a blank line in the text still takes up a line.
    out.push_back(line);
}

} // namespace

void Text::set_text(std::string value) {
    // Setting the same text again does not mark anything dirty.
    if (value == text_) return;
    text_ = std::move(value);
    SetAllDirty();
}

void Text::set_fontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    SetAllDirty();
}

void Text::set_lineSpacing(float v) {
    lineSpacing_ = v;
    SetAllDirty();
}

void Text::set_supportRichText(bool v) {
    supportRichText_ = v;
    SetAllDirty();
}

void Text::set_resizeTextForBestFit(bool v) {
    bestFit_ = v;
    SetAllDirty();
}

void Text::set_horizontalOverflow(HorizontalWrapMode m) {
    horizontalOverflow_ = m;
    SetAllDirty();
}

std::u32string Text::VisibleCodePoints() const {
    std::u32string all = Utf8ToUtf32(text_);
    return supportRichText_ ? RichText::Strip(all) : all;
}

std::string Text::visibleText() const { return Utf32ToUtf8(VisibleCodePoints()); }

// With rich text off, the whole text becomes a single run in the base color and any tags stay in
// it as plain characters.
std::vector<RichTextRun> Text::runs() const {
    std::u32string all = Utf8ToUtf32(text_);
    if (supportRichText_) return RichText::Parse(all, color());
    RichTextRun run;
    run.text = std::move(all);
    run.color = color();
    return {run};
}

float Text::LineAdvance(int size) const {
    return CurrentTextMetric().LineHeight(static_cast<float>(size)) * lineSpacing_;
}

// Empty text gives no lines at all, but a trailing newline counts: "a\n" gives "a" and an empty
// line. Without wrap, size and width have no effect.
std::vector<std::u32string> Text::Layout(const std::u32string& visible, int size, bool wrap, float width) const {
    std::vector<std::u32string> lines;
    if (visible.empty()) return lines;
    const TextMetric& m = CurrentTextMetric();
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = visible.find(U'\n', start);
        std::u32string_view paragraph(visible.data() + start, (nl == std::u32string::npos ? visible.size() : nl) - start);
        if (wrap)
            WrapParagraph(paragraph, static_cast<float>(size), width, m, lines);
        else
            lines.emplace_back(paragraph);
        if (nl == std::u32string::npos) break;
        start = nl + 1;
    }
    return lines;
}

// Tries whole sizes from the largest down and returns the first that fits both ways, laying the
// text out anew each time because the wrapping depends on the size. With limits 10 and 14 it tests
// 14, 13, 12 and 11.
int Text::fontSizeUsedForBestFit() const {
    if (!bestFit_) return fontSize_;
    const RectTransform* rt = rectTransform();
    if (!rt) return fontSize_;
    const Rect box = rt->rect();
    const std::u32string visible = VisibleCodePoints();
    const TextMetric& m = CurrentTextMetric();
    // Sizes below 1 are not used, and a maximum below the minimum is raised to it in the loop,
    // which then does not run.
    const int minSize = std::max(1, resizeTextMinSize);
    for (int size = std::max(minSize, resizeTextMaxSize); size > minSize; --size) {
        const auto lines = Layout(visible, size, horizontalOverflow_ == HorizontalWrapMode::Wrap, box.width);
        const bool tallEnough = static_cast<float>(lines.size()) * LineAdvance(size) <= box.height + kFitTolerance;
        // Needed even with wrapping on, because WrapParagraph leaves a word wider than the box
        // whole.
        const bool wideEnough = std::all_of(lines.begin(), lines.end(), [&](const std::u32string& l) {
            return m.Width(l, static_cast<float>(size)) <= box.width + kFitTolerance;
        });
        if (tallEnough && wideEnough) return size;
    }
    // The smallest size is returned without being measured, so the text may still run past the
    // box.
    return minSize;
}

std::vector<std::string> Text::visibleLines() const {
    const RectTransform* rt = rectTransform();
    const Rect box = rt ? rt->rect() : Rect();
    // The size has to be settled before the layout, since it decides where the lines break.
    const int size = fontSizeUsedForBestFit();
    auto lines = Layout(VisibleCodePoints(), size, horizontalOverflow_ == HorizontalWrapMode::Wrap, box.width);
    if (verticalOverflow == VerticalWrapMode::Truncate) {
        const float advance = LineAdvance(size);
        // Only whole lines count: a box 50 high with an advance of 20 keeps 2. The tolerance saves
        // the last line when rounding puts the height just under a multiple, and a zero advance
        // cuts nothing.
        const std::size_t fit =
            advance > 0.0f ? static_cast<std::size_t>(std::floor((box.height + kFitTolerance) / advance)) : lines.size();
        if (lines.size() > fit) lines.resize(fit);
    }
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (const auto& l : lines) out.push_back(Utf32ToUtf8(l));
    return out;
}

float Text::WidestLine(std::string_view content, float drawnFontSize) const {
    std::u32string all = Utf8ToUtf32(content);
    if (supportRichText_) all = RichText::Strip(all);
    const TextMetric& m = CurrentTextMetric();
    float widest = 0.0f;
    // Lines are split only at newlines here; drawnFontSize alone decides the measured width.
    for (const auto& line : Layout(all, fontSize_, false, 0.0f)) widest = std::max(widest, m.Width(line, drawnFontSize));
    return widest;
}

float Text::GetPreferredWidth(std::string_view content) const {
    return WidestLine(content, static_cast<float>(fontSize_));
}

// Takes the scale from the root canvas, or from the nearest one if there is no root; text outside
// a canvas counts as 1 pixel per unit.
float Text::pixelsPerUnit() const {
    const Canvas* c = canvas();
    if (!c) return 1.0f;
    const Canvas* root = c->rootCanvas();
    return (root ? root : c)->scaleFactor();
}

float Text::GetPreferredPixelWidth(std::string_view content) const {
    // Measures at the scaled size rather than scaling the measured width, so the metric sees the
    // size in pixels: font size 20 at scale 1.5 is measured at 30.
    return WidestLine(content, static_cast<float>(fontSize_) * pixelsPerUnit());
}

float Text::preferredWidth() const { return GetPreferredWidth(text_); }

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    // Without a rectangle the width is practically unlimited, so only newlines make new lines.
    const float width = rt ? rt->rect().width : std::numeric_limits<float>::max();
    // Uses the set font size, not the best-fit one, so the preferred height does not depend on the
    // box's present height.
    const auto lines = Layout(VisibleCodePoints(), fontSize_, horizontalOverflow_ == HorizontalWrapMode::Wrap, width);
    return static_cast<float>(lines.size()) * LineAdvance(fontSize_);
}

} // namespace engine
