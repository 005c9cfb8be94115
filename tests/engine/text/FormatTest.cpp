/*
 * Pins down the output of Format for plain arguments, standard specifiers, custom patterns,
 * alignment and escapes, then its handling of malformed text, and last the splitting of text at a
 * separator. The good cases are tables of already formatted strings passed to ExpectAll, while the
 * malformed ones are stored as calls so that each can run under its own log capture.
 */
#include "engine/text/Format.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using engine::Format;

namespace {

// The actual text is computed while the table is being built, so every Format call of a table has
// run before the first comparison.
struct Case {
    std::string actual;
    const char* expected;
};

// The row number, counted from 0, leads back to the failing line, since the result alone does not
// show which pattern produced it.
void ExpectAll(std::initializer_list<Case> cases) {
    int row = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << "row " << row;
        ++row;
    }
}

} // namespace

// One-byte integers print as numbers, not characters, while a char prints as itself. A null C
// string prints as nothing, and doubled braces are reduced even without arguments.
TEST(Format, PlainArgumentsOfEveryKind) {
    ExpectAll({
        {Format("{0}", 5), "5"},
        {Format("{1}-{0}-{1}", "a", std::string("b")), "b-a-b"},
        {Format("{0}{1}", std::string_view("x"), 'y'), "xy"},
        {Format("{0} {1}", true, false), "True False"},
        {Format("{0}", static_cast<std::int8_t>(-5)), "-5"},
        {Format("{0}", static_cast<std::uint8_t>(200)), "200"},
        {Format("{0}", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {Format("{0}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {Format("{0}", static_cast<const char*>(nullptr)), ""},
        {Format("no items {{}}"), "no items {}"},
    });
}

// Prints the fewest digits that read back to the same value of the argument's own type, so a float
// third stops at 0.33333334. The exponent form begins at 1E+15 for double but is already used at
// 1E+07 for float, and small values switch to it between 0.0001 and 0.00001.
TEST(Format, FloatingPointPlainTextIsShortestRoundTrip) {
    ExpectAll({
        {Format("{0}", 0.1), "0.1"},
        {Format("{0}", 1.0), "1"},
        {Format("{0}", -0.0), "-0"},
        {Format("{0}", 3.14159), "3.14159"},
        {Format("{0}", 123456789012345.0), "123456789012345"},
        {Format("{0}", 1e15), "1E+15"},
        {Format("{0}", 0.0001), "0.0001"},
        {Format("{0}", 0.00001), "1E-05"},
        {Format("{0}", -1.5e300), "-1.5E+300"},
        {Format("{0}", 0.1f), "0.1"},
        {Format("{0}", 1.0f / 3.0f), "0.33333334"},
        {Format("{0}", 1e7f), "1E+07"},
        {Format("{0}", std::numeric_limits<double>::quiet_NaN()), "NaN"},
        {Format("{0} {1}", std::numeric_limits<double>::infinity(), -std::numeric_limits<float>::infinity()),
         "Infinity -Infinity"},
    });
}

// D counts digits without the sign, so -7 under D3 gives -007. F and N round the exact binary
// value: 0.25 is a true half and becomes 0.3, while 0.35 is stored slightly low and also gives
// 0.3. Both take integers and default to two decimals. Grouping follows rounding, so 999.5 under
// N0 becomes 1000 and then 1,000.
TEST(Format, StandardIntegerAndFixedFormats) {
    ExpectAll({
        {Format("{0:D2}", 5), "05"},
        {Format("{0:D2}", 123), "123"},
        {Format("{0:D3}", -7), "-007"},
        {Format("{0:d4}", 42u), "0042"},
        {Format("{0:D}", 9), "9"},
        {Format("{0:F2}", 1.005), "1.00"}, // its binary value lies below 1.005
        {Format("{0:F2}", 2.5), "2.50"},
        {Format("{0:F0}", 2.5), "3"}, // exact halves go away from zero
        {Format("{0:F0}", 0.5), "1"},
        {Format("{0:F0}", -2.5), "-3"},
        {Format("{0:F1}", 0.25), "0.3"},
        {Format("{0:F1}", 0.35), "0.3"}, // 0.34999999999999997...
        {Format("{0:F}", 3), "3.00"},
        {Format("{0:F3}", 7), "7.000"},
        {Format("{0:F2}", -0.001), "-0.00"},
        {Format("{0:F2}", 1e20), "100000000000000000000.00"},
        {Format("{0:F20}", 0.1), "0.10000000000000000555"},
        {Format("{0:F1}", 9.96f), "10.0"},
        {Format("{0:N0}", 1234567), "1,234,567"},
        {Format("{0:N2}", 1234.5), "1,234.50"},
        {Format("{0:N0}", 999.5), "1,000"},
        {Format("{0:N}", -1234567.891), "-1,234,567.89"},
        {Format("{0:N0}", 0), "0"},
        {Format("{0:N0}", 100), "100"},
        {Format("{0:N1}", 1000), "1,000.0"},
        {Format("{0:N0}", std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808"},
    });
}

TEST(Format, CustomPatterns) {
    ExpectAll({
        {Format("{0:00}", 5), "05"},
        {Format("{0:00}", 123), "123"},
        {Format("{0:0000}", 42), "0042"},
        {Format("{0:00}:{1:00}", 3, 7), "03:07"},
        {Format("{0:00}", 4.5), "05"},
        {Format("{0:0.0}", 2.25), "2.3"},
        {Format("{0:0.0}", 0.05), "0.1"},
        {Format("{0:0.0}", 1), "1.0"},
        {Format("{0:0.0}", -1.25), "-1.3"},
        {Format("{0:0.00}", 1.005), "1.01"}, // patterns first round to 15 digits
        {Format("{1:.##}", 0, 0.5), ".5"},
        {Format("{1:.##}", 0, 1.256), "1.26"},
        {Format("{1:.##}", 0, 3.0), "3"},
        {Format("{0:0.##}", 2.0), "2"},
        {Format("{0:0.##}", 2.1f), "2.1"},
        {Format("{0:0.##}", 0.001), "0"},
        {Format("{0:#,##0}", 1234567), "1,234,567"},
        {Format("{0:#,##0}", 0), "0"},
        {Format("{0:#,##0}", -1234), "-1,234"},
        {Format("{0:#,##0}", 999.7), "1,000"},
        {Format("{0:#}", 0), ""},
        {Format("{0:0,}", 1234567), "1235"},
        {Format("{0:0%}", 0.25), "25%"},
        {Format("{0:x0'#'}", 5), "x5#"},
        {Format("{0:0\\.0}", 12), "1.2"},
    });
}

// The width is a minimum that never cuts, positive for right and negative for left alignment, and
// is applied after the format: 7 becomes 007 and then two spaces are added. In three braces the
// outer pair is the escape and the inner brace opens the placeholder.
TEST(Format, AlignmentAndEscapedBraces) {
    ExpectAll({
        {Format("{0,5}", 42), "   42"},
        {Format("{0,-5}|", 42), "42   |"},
        {Format("{0,5:D3}", 7), "  007"},
        {Format("{0,-6:F1}|", 2.25), "2.3   |"},
        {Format("{0,2}", "abcd"), "abcd"},
        {Format("{0 , 4 }", 1), "   1"},
        {Format("{{0}}", 5), "{0}"},
        {Format("{{{0}}}", 5), "{5}"},
        {Format("a}}b{{c"), "a}b{c"},
        {Format("{0:D2}", "text"), "text"}, // texts and bools take no format
        {Format("{0:0.00}", true), "True"},
    });
}

// One bad placeholder spoils the whole text: "{0} {" comes back with its valid first part unfilled
// too.
TEST(Format, MalformedTextComesBackUnchangedWithOneError) {
    struct Bad {
        // A function pointer delays the call until the loop runs it; a stored string would have
        // logged its error while the table was built.
        std::string (*call)();
        const char* text;
    };
    const Bad cases[] = {
        {[] { return Format("{0", 1); }, "{0"},
        {[] { return Format("{0:D2", 1); }, "{0:D2"},
        {[] { return Format("{0:D{2}", 1); }, "{0:D{2}"},
        {[] { return Format("{1}", 1); }, "{1}"},
        {[] { return Format("{0}"); }, "{0}"},
        {[] { return Format("a } b", 1); }, "a } b"},
        {[] { return Format("{}", 1); }, "{}"},
        {[] { return Format("{x}", 1); }, "{x}"},
        {[] { return Format("{-1}", 1); }, "{-1}"},
        {[] { return Format("{0,}", 1); }, "{0,}"},
        {[] { return Format("{0,5x}", 1); }, "{0,5x}"},
        {[] { return Format("{0} {", 1); }, "{0} {"},
        {[] { return Format("{0:D2}", 1.5); }, "{0:D2}"},  // D is for integers
        {[] { return Format("{0:Q}", 1); }, "{0:Q}"},      // no such specifier
        {[] { return Format("{0:F100}", 1.0); }, "{0:F100}"}, // precision beyond 99
        {[] { return Format("{99999999}", 1); }, "{99999999}"},
    };
    for (const Bad& bad : cases) {
        // A new capture for each row makes the count that of one call alone.
        engine::LogCapture log;
        EXPECT_EQ(bad.call(), bad.text);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << bad.text;
    }
}

// A text with n separators gives n + 1 pieces: "a::b:" has three and gives four, two of them
// empty. Empty text therefore gives one empty piece, not an empty list.
TEST(SplitTest, KeepsEveryPieceBetweenTheSeparators) {
    using Pieces = std::vector<std::string_view>;
    EXPECT_EQ(engine::Split("1:30:15", ':'), (Pieces{"1", "30", "15"}));
    EXPECT_EQ(engine::Split("a::b:", ':'), (Pieces{"a", "", "b", ""}));
    EXPECT_EQ(engine::Split("alone", ':'), (Pieces{"alone"}));
    EXPECT_EQ(engine::Split("", ','), (Pieces{""}));
}
