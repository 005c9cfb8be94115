/*
 * Checks that right-to-left conversion reverses Hebrew, keeps its tags in place and leaves other
 * text alone.
 */
#include "ui/UIExtention.h"

#include "core/RTLTextProcessor.h"

#include <gtest/gtest.h>

TEST(UIExtention, ConvertRTLFixesOnlyRightToLeftTexts) {
    EXPECT_EQ(UIExtention::ConvertRTL("Level <b>10</b>"), "Level <b>10</b>");
    EXPECT_EQ(UIExtention::ConvertRTL(""), "");
    const std::string hebrew = "<b>\u05E9\u05DC\u05D5\u05DD</b>";
    EXPECT_EQ(UIExtention::ConvertRTL(hebrew), RTLTextProcessor::FixRTLText(hebrew));
    // Spelled out because the check above would pass even if neither call reversed anything.
    EXPECT_EQ(UIExtention::ConvertRTL(hebrew), "<b>\u05DD\u05D5\u05DC\u05E9</b>");
}

TEST(UIExtention, ReplacementFontOffsetIsThreeUnitsUp) {
    EXPECT_EQ(UIExtention::OffsetNewFont, glm::vec2(0.0f, 3.0f));
}
