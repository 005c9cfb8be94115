#include "core/RTLTextProcessor.h"

#include <gtest/gtest.h>

#include <unicode/unistr.h>

#include <string>

namespace {

// UTF-8 text from code points, so expected shapes read as the code points a
// renderer receives.
std::string Utf8(std::u32string_view codePoints) {
    std::string out;
    icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(codePoints.data()),
                                  static_cast<int32_t>(codePoints.size()))
        .toUTF8String(out);
    return out;
}

// "مرحبا" (hello): meem, reh, hah, beh, alef.
const std::string kMarhaba = Utf8(U"\u0645\u0631\u062D\u0628\u0627");
// Its presentation forms in drawing order: final alef, medial beh, initial
// hah, final reh, initial meem.
const std::string kMarhabaVisual = Utf8(U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3");

TEST(RTLTextProcessor, DetectsHebrewAndArabicLettersOnly) {
    struct Case {
        const char* label;
        std::string text;
        bool rtl;
    } cases[] = {
        {"empty", "", false},
        {"latin", "Hello world", false},
        {"latin with arabic-indic digit", Utf8(U"Level \u0663"), false},
        {"arabic mark alone", Utf8(U"\u064E"), false},
        {"arabic comma alone", Utf8(U"a\u060Cb"), false},
        {"syriac letter between the ranges", Utf8(U"\u0710"), false},
        {"hebrew", Utf8(U"\u05E9\u05DC\u05D5\u05DD"), true},
        {"arabic inside latin", "Score: " + kMarhaba + "!", true},
        {"arabic supplement", Utf8(U"\u0750"), true},
        {"arabic extended-a", Utf8(U"\u08A0"), true},
        {"invalid utf-8", std::string("\xff\xfe"), false},
    };
    for (const auto& c : cases) EXPECT_EQ(RTLTextProcessor::IsRTL(c.text), c.rtl) << c.label;
}

TEST(RTLTextProcessor, LeavesTextWithoutRtlLettersUnchanged) {
    for (const std::string& text : {std::string(), std::string("Hello <b>world</b>!"),
                                   Utf8(U"Level \u0663 (x)"), std::string("bad \xff bytes")})
        EXPECT_EQ(RTLTextProcessor::FixRTLText(text), text);
}

TEST(RTLTextProcessor, ArabicBecomesPresentationFormsInVisualOrder) {
    EXPECT_EQ(RTLTextProcessor::FixRTLText(kMarhaba), kMarhabaVisual);
    // Lam followed by alef joins into the single lam-alef ligature.
    EXPECT_EQ(RTLTextProcessor::FixRTLText(Utf8(U"\u0644\u0627")), Utf8(U"\uFEFB"));
}

TEST(RTLTextProcessor, KeepsDiacriticsAfterTheirLetter) {
    // beh + fatha, then a dal: beh takes its initial form, the fatha stays on it.
    EXPECT_EQ(RTLTextProcessor::FixRTLText(Utf8(U"\u0628\u064E\u062F")),
              Utf8(U"\uFEAA\uFE91\u064E"));
}

TEST(RTLTextProcessor, KeepsWesternDigitsAndLatinWordsInReadingOrder) {
    // "العدد 123": the number stays Western and left of the word.
    EXPECT_EQ(RTLTextProcessor::FixRTLText(Utf8(U"\u0627\u0644\u0639\u062F\u062F 123")),
              Utf8(U"123 \uFEA9\uFEAA\uFECC\uFEDF\uFE8D"));
    EXPECT_EQ(RTLTextProcessor::FixRTLText(kMarhaba + " Bob"), "Bob " + kMarhabaVisual);
    // Brackets around a right-to-left word are mirrored for left-to-right drawing.
    EXPECT_EQ(RTLTextProcessor::FixRTLText("(" + kMarhaba + ")"), "(" + kMarhabaVisual + ")");
}

TEST(RTLTextProcessor, TagsStayByteForByteAndOnlyTextBetweenThemChanges) {
    const std::string shalom = Utf8(U"\u05E9\u05DC\u05D5\u05DD");
    const std::string shalomVisual = Utf8(U"\u05DD\u05D5\u05DC\u05E9");
    const std::string olam = Utf8(U"\u05E2\u05D5\u05DC\u05DD");
    const std::string olamVisual = Utf8(U"\u05DD\u05DC\u05D5\u05E2");

    EXPECT_EQ(RTLTextProcessor::FixRTLText("<b>" + shalom + "</b> <color=#FF0000>" + olam + "</color>"),
              "<b>" + shalomVisual + "</b> <color=#FF0000>" + olamVisual + "</color>");

    // A tag that itself holds Arabic is not shaped.
    const std::string linkTag = "<link=\"" + kMarhaba + "\">";
    EXPECT_EQ(RTLTextProcessor::FixRTLText(linkTag + kMarhaba + "</link>"),
              linkTag + kMarhabaVisual + "</link>");

    EXPECT_EQ(RTLTextProcessor::FixRTLText("<size=40>" + kMarhaba + "</size>"),
              "<size=40>" + kMarhabaVisual + "</size>");
}

TEST(RTLTextProcessor, LinesAreReorderedEachOnTheirOwn) {
    const std::string shalom = Utf8(U"\u05E9\u05DC\u05D5\u05DD");
    const std::string shalomVisual = Utf8(U"\u05DD\u05D5\u05DC\u05E9");
    EXPECT_EQ(RTLTextProcessor::FixRTLText(shalom + "\n" + kMarhaba),
              shalomVisual + "\n" + kMarhabaVisual);
}

} // namespace
