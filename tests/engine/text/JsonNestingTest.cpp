/*
 * Checks the nesting limit on JSON text through a table of texts, limits and verdicts, then at the
 * default limit. Much of the table is not valid JSON, as only brackets and strings matter to the
 * count.
 */
#include "engine/text/JsonNesting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::JsonNestingWithin;

std::string Nested(int depth, char open, char close) {
    return std::string(static_cast<std::size_t>(depth), open) + std::string(static_cast<std::size_t>(depth), close);
}

// The limit is inclusive. In {"a":[1,{"b":[]}]} four brackets are open at the innermost point, so
// 4 passes and 3 fails.
TEST(JsonNesting, CountsArraysAndObjectsButNotBracketsInStrings) {
    const struct {
        std::string text;
        int maxDepth;
        bool within;
    } cases[] = {
        {"", 0, true},
        {"12", 0, true},
        {"[]", 0, false},
        {"[]", 1, true},
        {R"({"a":[1,{"b":[]}]})", 4, true},
        {R"({"a":[1,{"b":[]}]})", 3, false},
        {R"(["[[[[", "{{{{"])", 1, true},
        {R"(["a\"[[[[", "\\"])", 1, true},        // escaped quotes do not end a string
        {R"(["\\", [[]]])", 2, false},            // an escaped backslash does
        {Nested(64, '[', ']'), 64, true},
        {Nested(65, '[', ']'), 64, false},
        {Nested(70000, '[', ']'), 64, false},
        {Nested(70000, '{', '}'), 64, false},
        {"]]]][", 1, true},                      // stray closers never lower the count below zero
        {"]]]][[", 1, false},
    };
    for (const auto& c : cases) {
        // Cuts the trace to 40 characters, as some rows run to 140,000.
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(JsonNestingWithin(c.text, c.maxDepth), c.within);
    }
    // Without a second argument the limit is kMaxJsonNesting, again inclusive.
    EXPECT_TRUE(JsonNestingWithin(Nested(engine::kMaxJsonNesting, '[', ']')));
    EXPECT_FALSE(JsonNestingWithin(Nested(engine::kMaxJsonNesting + 1, '{', '}')));
}

} // namespace
