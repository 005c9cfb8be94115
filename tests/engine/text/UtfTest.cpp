/*
 * Converts text between UTF-8, UTF-16 units and little-endian UTF-16 bytes, first with well-formed
 * text in round trips and then with broken input. It ends with case conversion that leaves
 * everything but ASCII letters alone.
 */
#include "engine/text/Utf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
// Holds sequences of one, two, three and four bytes: 14 bytes, 8 characters and 9 UTF-16 units, as
// the emoji takes two.
const std::string kMixed = "Ab \xC3\xA9\xE2\x82\xAC \xF0\x9F\x98\x80!"; // "Ab é€ 😀!"
const std::string kReplacement = "\xEF\xBF\xBD";
} // namespace

TEST(Utf, RoundTripsIncludingCharactersBeyondTheBasicPlane) {
    std::u16string units = Utf8ToUtf16(kMixed);
    EXPECT_EQ(units, (std::u16string{u'A', u'b', u' ', 0x00E9, 0x20AC, u' ', 0xD83D, 0xDE00, u'!'}));
    EXPECT_EQ(Utf16ToUtf8(units), kMixed);
    EXPECT_EQ(Utf16Length(kMixed), 9u);
    EXPECT_EQ(Utf16Length(""), 0u);

    const std::vector<std::uint8_t> bytes = Utf8ToUtf16LeBytes("A\xF0\x9F\x98\x80");
    // U+1F600 less 0x10000 is 0xF600; its upper ten bits give 0xD83D and its lower ten 0xDE00,
    // each stored low byte first.
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x41, 0x00, 0x3D, 0xD8, 0x00, 0xDE}));
    EXPECT_EQ(Utf16LeBytesToUtf8(bytes), "A\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf16LeBytesToUtf8(Utf8ToUtf16LeBytes(kMixed)), kMixed);
}

TEST(Utf, IllFormedInputReadsAsReplacementCharacters) {
    const std::string r = kReplacement;
    // A sequence cut short gives one replacement for its valid beginning, so F0 9F 98 counts once.
    // Where the second byte is already out of range nothing can be joined, and each byte counts on
    // its own: ED A0 80 gives three.
    const std::pair<std::string, std::string> cases[] = {
        {"\xFF", r},
        {"a\xC3", "a" + r},                        // cut short
        {"\xF0\x9F\x98x", r + "x"},                // cut short inside an emoji
        {"\xC0\xAF", r + r},                       // overlong '/'
        {"\xE0\x80\xAF", r + r + r},               // overlong, second byte out of range
        {"\xED\xA0\x80", r + r + r},               // an encoded surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},       // beyond U+10FFFF
        {"\x80" "abc", r + "abc"},                 // stray continuation byte
        {"\xE2\x82\xAC\xE2\x82", "\xE2\x82\xAC" + r},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(input)), expected) << testing::PrintToString(input);
        // The length must match the real conversion for broken input too, or sizes taken from it
        // would be wrong.
        EXPECT_EQ(Utf16Length(input), Utf8ToUtf16(input).size());
    }
    EXPECT_EQ(Utf16ToUtf8(std::u16string{u'a', 0xD83D}), "a" + r);         // lone lead surrogate
    EXPECT_EQ(Utf16ToUtf8(std::u16string{0xDE00, 0xD83D, u'b'}), r + r + "b"); // trail first
    EXPECT_EQ(Utf16LeBytesToUtf8(std::vector<std::uint8_t>{0x41, 0x00, 0x42}), "A" + r); // odd byte
}

// The bytes of É and é pass through unchanged in both directions.
TEST(Utf, InvariantCaseTouchesAsciiLettersOnly) {
    EXPECT_EQ(ToLowerInvariant("Hello, W\xC3\x89ORLD 42"), "hello, w\xC3\x89orld 42");
    EXPECT_EQ(ToUpperInvariant("Hello, w\xC3\xA9orld 42"), "HELLO, W\xC3\xA9ORLD 42");
}
