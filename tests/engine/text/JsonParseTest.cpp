/*
 * Runs each text through both parsers: one returns a discarded value and a reason, the other
 * throws, and they must agree on what is accepted.
 */
#include "engine/text/JsonParse.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(JsonParse, RefusesTextsTooLargeOrTooDeepAndSaysWhy) {
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    const struct {
        std::string text;
        std::size_t maxBytes;
        bool parsed;
        const char* reason;
    } cases[] = {
        {R"({"a":[1,2]})", engine::kMaxJsonBytes, true, ""},
        {R"({"a":[1,2]})", 5, false, "over the bound of 5"},
        {deep, engine::kMaxJsonBytes, false, "nests deeper than 64"},
        {R"({"a":)", engine::kMaxJsonBytes, false, "parse error"},
        {"", engine::kMaxJsonBytes, false, "parse error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        std::string reason;
        const nlohmann::json value = engine::ParseJson(c.text, &reason, c.maxBytes);
        EXPECT_EQ(!value.is_discarded(), c.parsed);
        // An empty expected reason is found in any string, so the accepted row puts no condition
        // on the reason.
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
        if (c.parsed) {
            // The ordered type keeps keys as written and the default type sorts them; with a
            // single key both dump alike.
            EXPECT_EQ(engine::ParseJsonOrThrow<nlohmann::ordered_json>(c.text, c.maxBytes).dump(), value.dump());
        } else {
            EXPECT_ANY_THROW(engine::ParseJsonOrThrow(c.text, c.maxBytes));
        }
    }
}

} // namespace
