/*
 * Generates many identifiers and checks each one's layout character by character, then that no two
 * were equal.
 */
#include "engine/text/Guid.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx": lower-case hex, version 4, y in 8 9 a b.
bool HasGuidShape(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // Fails in both directions: a dash missing from its place and a dash anywhere else.
        if (dash != (c == '-')) return false;
        if (!dash && !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return text[14] == '4' && std::string("89ab").find(text[19]) != std::string::npos;
}

} // namespace

TEST(Guid, HasVersionFourShapeAndNeverRepeats) {
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) {
        std::string guid = engine::NewGuid();
        ASSERT_TRUE(HasGuidShape(guid)) << guid;
        seen.insert(guid);
    }
    // The set drops duplicates, so a single repeat would leave fewer than 2000.
    EXPECT_EQ(seen.size(), 2000u);
}
