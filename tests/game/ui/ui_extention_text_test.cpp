// Texts by key and by value through the localisation component, the
// countdowns against the game clock, the one-line fit, the fade with
// shadows, the button paint and the small conversions.

#include "ui/UIExtention.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/ui/TextMetric.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Shadow.h"
#include "level_data/DB_Level.pb.h"
#include "sdk/TextMutil.h"
#include "tests/game/ui/UiGameFixture.h"

using zentrik::sdk::FormatText;
using zentrik::sdk::StateCapText;
using zentrik::sdk::TextMutil;

namespace {

constexpr std::int64_t kOneMinute = 60'000;
constexpr std::int64_t kOneHour = 60 * kOneMinute;
constexpr std::int64_t kOneDay = 24 * kOneHour;

// The base is constructed first, then txt is made through Label, and the constructor body fills
// the language table last. That order works because making the label needs no table entry.
class UIExtentionTextTest : public UiGameTest {
protected:
    UIExtentionTextTest() {
        // The table belongs to a shared instance, so it is assigned whole for every test: entries
        // from elsewhere do not stay, and a key outside these four counts as missing. TimeRemain
        // and CountTimeLeft use time_remain_x and time_left_x without being given a key.
        MutilLanguage::Instance().dicStringCurr = {
            {"time_remain_x", "Ends in {0}"},
            {"time_left_x", "Left {0}"},
            {"_level_x", "level {0}"},
            {"_two", "{0} of {1}"},
        };
    }

    engine::Text* txt = Label("Txt");
};

TEST_F(UIExtentionTextTest, TextByKeyGoesThroughTheLocalisationComponent) {
    txt->set_text("before");
    UIExtention::SetText(txt, "", StateCapText::AllCap, FormatText::F_Int, 3);
    EXPECT_EQ(txt->text(), "before") << "an empty key sets nothing";
    EXPECT_EQ(txt->GetComponent<TextMutil>(), nullptr) << "an empty key adds no component";

    // 12 fills {0} and AllCap raises the words that came from the table, so "level {0}" ends as
    // LEVEL 12.
    UIExtention::SetText(txt, "_level_x", StateCapText::AllCap, FormatText::F_Int, 12);
    EXPECT_EQ(txt->text(), "LEVEL 12");
    TextMutil* mutil = txt->GetComponent<TextMutil>();
    ASSERT_NE(mutil, nullptr);
    EXPECT_FALSE(mutil->setOnStart);
    EXPECT_FALSE(mutil->setOnAwake);

    UIExtention::SetText(txt, "_level_x", StateCapText::None, FormatText::F_Int, 13);
    EXPECT_EQ(txt->gameObject()->GetComponents<TextMutil>().size(), 1u) << "the component is added once";
    EXPECT_EQ(txt->text(), "level 13");

    UIExtention::SetText(txt, "missing", StateCapText::None, FormatText::None);
    EXPECT_EQ(txt->text(), "") << "a key the table lacks shows the empty default";

    // The span points at this array without owning it, so the array has to live through the call.
    // The 1.0f passed along is the size rate.
    const engine::FormatArg args[] = {engine::FormatArg(2), engine::FormatArg(5)};
    UIExtention::SetText(txt, "_two", 1.0f, StateCapText::None, FormatText::F_String,
                         std::span<const engine::FormatArg>(args));
    EXPECT_EQ(txt->text(), "2 of 5");
}

TEST_F(UIExtentionTextTest, ValuesInTheirPlainTextForm) {
    UIExtention::SetValue(txt, std::string("Zed"));
    EXPECT_EQ(txt->text(), "Zed");
    // Numbers are written bare: 1250 has no thousands separator, and 1.5 has no trailing zeros.
    UIExtention::SetValue(txt, 1250);
    EXPECT_EQ(txt->text(), "1250");
    UIExtention::SetValue(txt, 1.5f);
    EXPECT_EQ(txt->text(), "1.5");
    UIExtention::SetValue(txt, "x3", 1.0f);
    EXPECT_EQ(txt->text(), "x3");
    UIExtention::SetSize(txt, 0.5f);
    EXPECT_EQ(txt->text(), "x3") << "a resize leaves the words";
    EXPECT_NE(txt->GetComponent<TextMutil>(), nullptr);
}

TEST_F(UIExtentionTextTest, SizeRateScalesTheDesignSizeWithoutCompounding) {
    // The label is designed at size 20, so a rate of 0.5 gives 10. Taken from the last size, the
    // second call would give 5.
    UIExtention::SetValue(txt, "a", 0.5f);
    EXPECT_EQ(txt->fontSize(), 10);
    UIExtention::SetValue(txt, "a", 0.5f);
    EXPECT_EQ(txt->fontSize(), 10) << "the rate applies to the design size, not to the last size";
    EXPECT_TRUE(txt->GetComponent<TextMutil>()->fixedSize);

    // A best-fit text scales its best-fit maximum; again from the design value.
    engine::Text* fit = Label("Fit");
    fit->set_resizeTextForBestFit(true);
    fit->resizeTextMaxSize = 40;
    // The new size comes from the best-fit maximum, 40 * 0.8 = 32, and not from the font size.
    // Compounded over the three calls it would end near 20, as 40 * 0.512.
    UIExtention::SetSize(fit, 0.8f);
    EXPECT_EQ(fit->fontSize(), 32);
    EXPECT_EQ(fit->resizeTextMaxSize, 32);
    UIExtention::SetSize(fit, 0.8f);
    UIExtention::SetSize(fit, 0.8f);
    EXPECT_EQ(fit->resizeTextMaxSize, 32) << "a text shown again does not shrink on every call";
}

TEST_F(UIExtentionTextTest, AFailureIsLoggedAndLeavesTheText) {
    // Capturing starts with this object, so it has to stand before the calls.
    engine::LogCapture log;
    UIExtention::SetValue(nullptr, "x");
    UIExtention::SetText(nullptr, "_level_x");
    // A null text ends in a logged exception that does not reach the caller, one record for each
    // of the two calls.
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 2);
    EXPECT_TRUE(log.Contains("travok: ex="));
}

TEST_F(UIExtentionTextTest, CountdownsWriteWhileTimeRemains) {
    const std::int64_t left = kOneDay + 2 * kOneHour + 5 * kOneMinute;
    // The time left is start plus span minus the game clock, which stands at kStart. The start
    // lies an hour back and the span is an hour longer, so the two cancel and 1 day 2 h 5 min
    // remain. The span alone would read 01D 03H.
    UIExtention::TimeRemain(txt, kStart - kOneHour, kOneHour + left);
    EXPECT_EQ(txt->text(), "Ends in 01D 02H");
    UIExtention::CountTime(txt, kStart, left);
    EXPECT_EQ(txt->text(), "1D 02H");
    UIExtention::CountTime2(txt, kStart, left + 9'000);
    EXPECT_EQ(txt->text(), "1D 02H 05M 09S");
    UIExtention::CountTime3(txt, kStart, left + 9'000);
    EXPECT_EQ(txt->text(), "02:05:09");
    UIExtention::CountTimeLeft(txt, kStart, left + 9'000);
    EXPECT_EQ(txt->text(), "Left 01:02:05:09");
    UIExtention::SetTextTime2(txt, 3725);
    EXPECT_EQ(txt->text(), "01:02:05");

    // A day less leaves 2 h 5 min, which is under one day, so the text changes to hours and
    // minutes.
    clock.Advance(kOneDay);
    UIExtention::TimeRemain(txt, kStart, left);
    EXPECT_EQ(txt->text(), "Ends in 02H 05M") << "the clock is read at every call";

    engine::Text* plain = Label("Plain");
    // The time left is the second date minus the first; the game clock plays no part.
    UIExtention::CountTime(plain, engine::DateTime(2026, 1, 1), engine::DateTime(2026, 1, 1, 23, 59, 0));
    EXPECT_EQ(plain->text(), "23H 59M");
    EXPECT_EQ(plain->GetComponent<TextMutil>(), nullptr) << "the two-date form writes straight into the text";
}

TEST_F(UIExtentionTextTest, TimeUpRunsTheActionOnEveryCall) {
    int calls = 0;
    const auto up = [&] { ++calls; };
    // Zero and a negative span both count as time up. Four calls for each of the two spans make
    // the 8 checked below.
    for (const std::int64_t span : {std::int64_t{0}, -kOneMinute}) {
        txt->set_text("kept");
        UIExtention::TimeRemain(txt, kStart, span, up);
        UIExtention::CountTime(txt, kStart, span, up);
        UIExtention::CountTime3(txt, kStart, span, up);
        UIExtention::CountTime(txt, engine::DateTime(2026, 1, 2), engine::DateTime(2026, 1, 1), up);
        EXPECT_EQ(txt->text(), "kept") << "nothing is written once the time is up";
    }
    EXPECT_EQ(calls, 8);

    // Unlike the functions in the loop, these two write their text even when the time is up. They
    // run the action as well, which takes the count from 8 to 10.
    UIExtention::CountTime2(txt, kStart, 0, up);
    EXPECT_EQ(txt->text(), "0D 00H 00M 00S");
    UIExtention::CountTimeLeft(txt, kStart, -5'000, up);
    EXPECT_EQ(txt->text(), "Left 00:00:00:05") << "a time past its end shows its size";
    EXPECT_EQ(calls, 10);

    UIExtention::TimeRemain(txt, kStart, 0); // no action given: nothing happens
    UIExtention::CountTime2(txt, kStart, 1, up);
    EXPECT_EQ(calls, 10) << "with time left the action does not run";
}

// A font whose glyphs land on whole screen pixels, as a hinted font does: a
// line is 0.45 font sizes a character, rounded to the pixel.
class PixelRoundedMetric : public engine::TextMetric {
public:
    float Width(std::u32string_view line, float fontSize) const override {
        // The length counts UTF-32 characters and not bytes. As the whole line is rounded, its
        // width at one size is not a plain multiple of its width at another, which is what the
        // test below relies on.
        return std::round(static_cast<float>(line.size()) * fontSize * 0.45f);
    }
    float LineHeight(float fontSize) const override { return fontSize * 1.2f; }
};

TEST_F(UIExtentionTextTest, TextWidthIsMeasuredAsDrawnAndGivenInCanvasUnits) {
    // Set for the whole engine and not for one label, hence the change back at the end of the
    // test.
    engine::SetTextMetric(std::make_shared<PixelRoundedMetric>());
    // A half-size screen: one canvas unit is half a pixel.
    engine::Screen::SetResolution(540, 960, true);
    // The canvas gets a frame to follow the new resolution before its scale is read. The ASSERT
    // then stops the test if the scale is not 0.5, since the widths below are worked out from it.
    Frames(1);
    ASSERT_FLOAT_EQ(txt->pixelsPerUnit(), 0.5f);
    // "abc" at font 20 is drawn at 10 pixels a size: round(13.5) = 14 pixels,
    // that is 28 canvas units (not the 27 of a measure in canvas units).
    EXPECT_FLOAT_EQ(txt->GetPreferredPixelWidth("abc"), 14.0f);
    // Measured at the design size: 3 * 20 * 0.45 = 27, already whole, so rounding changes nothing
    // here.
    EXPECT_FLOAT_EQ(txt->GetPreferredWidth("abc"), 27.0f);
    EXPECT_FLOAT_EQ(UIExtention::GetTextWidth(txt, "abc"), 28.0f);
    // Takes the rounding metric out again. It would give 9 units a character at size 20, where the
    // one-line fit below counts on 10.
    engine::SetTextMetric(nullptr);
}

TEST_F(UIExtentionTextTest, OneLineFitCutsAsSoonAsTheEllipsisWouldNotFit) {
    // Font size 20 on the fixed-width metric: 10 units a character, "..." 30.
    EXPECT_FLOAT_EQ(UIExtention::GetTextWidth(txt, "abc"), 30.0f);
    struct Row {
        float maxWidth;
        const char* content;
        const char* shown;
    };
    // A text stays whole if its width plus 30 is within the limit; otherwise characters are kept
    // as long as they and the dots fit. In 95, six characters make 60 + 30 = 90 and a seventh
    // would make 100. In 60, three accented letters make exactly 60. A limit of 20 still shows the
    // dots, 30 wide, so the result can exceed the limit.
    const Row rows[] = {
        {100.0f, "abcdefg", "abcdefg"},     // 70 + 30 fits exactly
        {100.0f, "abcdefgh", "abcdefg..."}, // the 8th character would pass
        {95.0f, "abcdefg", "abcdef..."},    // fits alone, not with room for "..."
        {100.0f, "", ""},
        {20.0f, "abc", "..."},              // not even one character fits
        {60.0f, "\u00e9\u00e9\u00e9\u00e9", "\u00e9\u00e9\u00e9..."}, // whole characters, never half a letter
    };
    for (const Row& row : rows) {
        UIExtention::AdjustContentTextInLine(txt, row.maxWidth, row.content, false);
        EXPECT_EQ(txt->text(), row.shown) << row.content << " in " << row.maxWidth;
    }
    // The same cut with the last argument true; afterwards the text carries the localisation
    // component.
    UIExtention::AdjustContentTextInLine(txt, 100.0f, "abcdefgh", true);
    EXPECT_EQ(txt->text(), "abcdefg...");
    EXPECT_NE(txt->GetComponent<TextMutil>(), nullptr);
}

TEST_F(UIExtentionTextTest, FadeKeepsTheShadowsInStepAndGivesTheirColoursBack) {
    auto* shadow = txt->gameObject()->AddComponent<engine::Shadow>();
    auto* outline = txt->gameObject()->AddComponent<engine::Outline>();
    // The two start from different alphas, so giving one the other's colour back would show.
    shadow->effectColor = {0.1f, 0.2f, 0.3f, 0.5f};
    outline->effectColor = {0.4f, 0.5f, 0.6f, 1.0f};
    int completed = 0;
    // Fades to alpha 0 over 1 s after a delay of 0.5 s. At 0.05 s a frame that is ten frames of
    // waiting and twenty of fading.
    UIExtention::DOFadeAllShadow(txt, 0.0f, 1.0f, 0.5f, engine::Ease::Linear, engine::TweenId(txt),
                                 [&] {
                                     ++completed;
                                     EXPECT_FLOAT_EQ(shadow->effectColor.a, 0.5f) << "colours back first";
                                 });
    Frames(10); // the delay
    EXPECT_FLOAT_EQ(txt->color().a, 1.0f);
    Frames(10); // half way
    EXPECT_NEAR(txt->color().a, 0.5f, 1e-3f);
    // Both shadows follow at 0.45 of the text's alpha, here 0.225, although their own alphas were
    // 0.5 and 1.0.
    EXPECT_NEAR(shadow->effectColor.a, 0.5f * 0.45f, 1e-3f);
    EXPECT_NEAR(outline->effectColor.a, 0.5f * 0.45f, 1e-3f);
    EXPECT_FLOAT_EQ(outline->effectColor.r, 0.4f) << "only the alpha follows";
    // Ten frames of the fade have passed, so these twelve end two frames beyond its twenty.
    Frames(12);
    EXPECT_FLOAT_EQ(txt->color().a, 0.0f);
    EXPECT_EQ(completed, 1);
    // All four channels return to their stored values, although the text itself stays at alpha 0.
    EXPECT_EQ(shadow->effectColor, glm::vec4(0.1f, 0.2f, 0.3f, 0.5f));
    EXPECT_EQ(outline->effectColor, glm::vec4(0.4f, 0.5f, 0.6f, 1.0f));

    // Tagged with the id: killing it stops the fade, nothing completes.
    UIExtention::DOFadeAllShadow(txt, 1.0f, 1.0f, 0.0f, engine::Ease::Linear, engine::TweenId(txt), [&] { ++completed; });
    Frames(5);
    // Kill returns how many tweens it ended. One means that the shadows are driven by the text's
    // own fade and have no further tween under this id.
    EXPECT_EQ(engine::DOTween::Kill(txt), 1);
    // 30 frames are 1.5 s, longer than the whole fade, so an alpha still below 1 proves that it
    // stopped.
    Frames(30);
    EXPECT_EQ(completed, 1);
    EXPECT_LT(txt->color().a, 1.0f);
}

TEST_F(UIExtentionTextTest, InteractablePaintsEveryGraphicUnderTheButton) {
    auto node = engine::ui::Node(canvas, "Btn").Image().Button();
    engine::Button* button = node.button();
    engine::Text* label = engine::ui::Node(node, "Label").Text("Go").text();
    // An inactive child has to be painted too, or it would appear in the colour of an earlier
    // state when next shown.
    engine::Image* hidden = engine::ui::Node(node, "Hidden").Image().Active(false).image();
    // Both colours are set before the calls, because SetInteractable takes the paint from the
    // button.
    button->colors.normalColor = {1.0f, 1.0f, 1.0f, 1.0f};
    button->colors.disabledColor = {0.5f, 0.5f, 0.5f, 0.5f};

    UIExtention::SetInteractable(button, false);
    EXPECT_FALSE(button->interactable());
    for (engine::Graphic* g : {static_cast<engine::Graphic*>(node.image()), static_cast<engine::Graphic*>(label),
                               static_cast<engine::Graphic*>(hidden)}) {
        // No frame runs between the call and this check, so the colour has to be written at once
        // and not faded in.
        EXPECT_EQ(g->color(), glm::vec4(0.5f, 0.5f, 0.5f, 0.5f)) << g->gameObject()->name();
    }
    UIExtention::SetInteractable(button, true);
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(label->color(), glm::vec4(1.0f));
}

TEST_F(UIExtentionTextTest, SmallConversions) {
    const std::vector<std::int32_t> three{4, 5, 6};
    struct Row {
        int first, last, sum;
    };
    // Both ends are indices and both are included: 0..2 gives 4 + 5 + 6 = 15. A last index past
    // the end stops at the last element, so 1..10 gives 5 + 6 = 11. A reversed range, or a first
    // index past the end, gives 0.
    for (const Row& r : {Row{1, 10, 11}, Row{0, 2, 15}, Row{2, 1, 0}, Row{1, 1, 5}, Row{3, 5, 0}}) {
        EXPECT_EQ(UIExtention::SumRange(three, r.first, r.last), r.sum) << r.first << ".." << r.last;
    }
    // Opened after the loop, so the one warning counted below belongs to the negative index alone.
    engine::LogCapture log;
    EXPECT_EQ(UIExtention::SumRange(three, -2, 0), 4) << "a negative first index counts from the start";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(UIExtention::SumRange({}, 0, 3), 0);

    // Three different values, so that exchanged axes would fail the comparison.
    DB_Vector3float v;
    v.set_x(1.5f);
    v.set_y(-2.0f);
    v.set_z(3.25f);
    EXPECT_EQ(UIExtention::ToVector3(v), glm::vec3(1.5f, -2.0f, 3.25f));

    // Both 5 and 6 satisfy the condition; the first match wins, at index 1. With no match the
    // result is -1.
    EXPECT_EQ(UIExtention::IndexOf(three, [](int x) { return x > 4; }), 1);
    EXPECT_EQ(UIExtention::IndexOf(three, [](int x) { return x > 9; }), -1);
}

} // namespace
