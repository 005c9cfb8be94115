/*
 * Checks how Text measures, wraps, truncates, fits and parses rich text. Widths follow from
 * character counts, so each expected size can be worked out by hand. A test makes one label,
 * changes its properties in turn and reads the result straight away, without stepping the engine.
 * The text metric is shared by all labels, so the test that replaces it must put the default back.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

using namespace engine;

namespace {

Text* Label(glm::vec2 box, std::string content, int size = 20) {
    return ui::Node(static_cast<Transform*>(nullptr), "Label").Size(box).Text(std::move(content), size).text();
}

std::vector<std::string> Lines(std::initializer_list<const char*> l) { return {l.begin(), l.end()}; }

} // namespace

// The fixed-width rule: a character is half the font size wide, a line 1.2
// font sizes tall.
TEST_F(UiTest, PreferredSizesUseTheFixedWidthRule) {
    Text* t = Label({100, 100}, "Hello");
    EXPECT_NEAR(t->preferredWidth(), 50, 1e-3f);
    t->set_text("ab\ncdef");
    EXPECT_NEAR(t->preferredWidth(), 40, 1e-3f);    // the longest line
    EXPECT_NEAR(t->preferredHeight(), 48, 1e-3f);
    t->set_text("Việt");                             // characters, not bytes
    EXPECT_NEAR(t->preferredWidth(), 40, 1e-3f);
    t->set_text("aaaa bbbb cccc");
    // The preferred width ignores wrapping: 14 characters give 140. The height does count the
    // wrapped lines, 2 x 24 = 48.
    EXPECT_NEAR(t->preferredWidth(), 140, 1e-3f);
    EXPECT_NEAR(t->preferredHeight(), 48, 1e-3f);   // wraps to the 100 wide box
    t->set_lineSpacing(1.5f);
    EXPECT_NEAR(t->preferredHeight(), 72, 1e-3f);
    EXPECT_NEAR(t->GetPreferredWidth("xyz"), 30, 1e-3f);
}

TEST_F(UiTest, WrappingBreaksOnlyAtSpacesAndKeepsOverlongWordsWhole) {
    Text* t = Label({100, 200}, "aaaa bbbb cccc");
    // The box holds ten characters. "aaaa bbbb" takes nine, and the next word would make it 14.
    EXPECT_EQ(t->visibleLines(), Lines({"aaaa bbbb", "cccc"}));
    t->set_text("abcdefghijklmnop");
    EXPECT_EQ(t->visibleLines(), Lines({"abcdefghijklmnop"})) << "a word wider than the box is not broken";
    t->set_text("ab abcdefghijklmnop cd");
    EXPECT_EQ(t->visibleLines(), Lines({"ab", "abcdefghijklmnop", "cd"}));
    t->set_horizontalOverflow(Text::HorizontalWrapMode::Overflow);
    EXPECT_EQ(t->visibleLines(), Lines({"ab abcdefghijklmnop cd"}));
}

TEST_F(UiTest, VerticalOverflowTruncatesToTheLinesThatFit) {
    // Two lines take 48 of the 50, and a third would need 72.
    Text* t = Label({100, 50}, "aaaa bbbb cccc dddd eeee");
    EXPECT_EQ(t->visibleLines(), Lines({"aaaa bbbb", "cccc dddd"}));
    t->verticalOverflow = Text::VerticalWrapMode::Overflow;
    EXPECT_EQ(t->visibleLines(), Lines({"aaaa bbbb", "cccc dddd", "eeee"}));
}

TEST_F(UiTest, BestFitPicksTheLargestSizeThatFitsTheBox) {
    Text* t = Label({100, 30}, "Hello World");
    t->set_resizeTextForBestFit(true);
    t->resizeTextMinSize = 10;
    t->resizeTextMaxSize = 40;
    // 11 characters on one line fit 100 up to size 18; wrapped in two lines
    // they would need a box 2.4 sizes tall.
    EXPECT_EQ(t->fontSizeUsedForBestFit(), 18);
    EXPECT_EQ(t->visibleLines(), Lines({"Hello World"}));
    t->set_text("A sentence far too long for this small box");
    // Even at the minimum the 42 characters need three lines, 36 tall, so the minimum is returned
    // although the text does not fit.
    EXPECT_EQ(t->fontSizeUsedForBestFit(), 10);
    t->set_text("Hi");
    EXPECT_EQ(t->fontSizeUsedForBestFit(), 25);    // height bound: 1.2 x 25 = 30
    t->set_resizeTextForBestFit(false);
    EXPECT_EQ(t->fontSizeUsedForBestFit(), 20);
}

TEST_F(UiTest, RichTextColourTagsAreNotVisible) {
    Text* t = Label({400, 100}, "<color=#FF0000>Gold</color> x<b>5</b>");
    EXPECT_EQ(t->visibleText(), "Gold x5");
    EXPECT_NEAR(t->preferredWidth(), 70, 1e-3f);
    const auto runs = t->runs();
    // The runs are "Gold", " x" and "5", split where colour or weight changes. Text outside a
    // colour tag takes the label's own colour.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, U"Gold");
    EXPECT_EQ(runs[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(runs[1].color, t->color());
    EXPECT_TRUE(runs[2].bold);

    t->set_text("<color=#00ff0080><size=30>Win</size></color>");
    EXPECT_EQ(t->visibleText(), "Win");
    EXPECT_NEAR(t->runs()[0].color.a, 128.0f / 255.0f, 1e-4f);

    t->set_supportRichText(false);
    EXPECT_EQ(t->visibleText(), "<color=#00ff0080><size=30>Win</size></color>");
}

TEST_F(UiTest, MalformedMarkupIsShownAsWritten) {
    struct Case {
        std::u32string in, visible;
    } cases[] = {
        {U"<color=zzz>a</color>", U"<color=zzz>a</color>"},
        {U"a</b>", U"a</b>"},
        {U"<color=red>open", U"open"},
        {U"2 < 3 > 1", U"2 < 3 > 1"},
        {U"<color=red>x", U"x"},
    };
    // A tag with a bad colour stays visible together with its closing tag, and so does a stray
    // closing tag. A valid tag that is never closed is still hidden.
    for (const Case& c : cases) EXPECT_EQ(RichText::Strip(c.in), c.visible);
}

TEST_F(UiTest, AnInstalledMetricMeasuresEveryText) {
    // Ignores the font size, so its results, 5 and 10, cannot be mistaken for the fixed-width
    // rule's 50 and 24.
    struct Narrow : TextMetric {
        float Width(std::u32string_view line, float) const override { return static_cast<float>(line.size()); }
        float LineHeight(float) const override { return 10.0f; }
    };
    Text* t = Label({100, 100}, "Hello");
    SetTextMetric(std::make_shared<Narrow>());
    EXPECT_NEAR(t->preferredWidth(), 5, 1e-3f);
    EXPECT_NEAR(t->preferredHeight(), 10, 1e-3f);
    // Null brings the fixed-width rule back. Without this, later tests in the same process would
    // measure with Narrow.
    SetTextMetric(nullptr);
    EXPECT_NEAR(t->preferredWidth(), 50, 1e-3f);
}
