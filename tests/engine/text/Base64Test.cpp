/*
 * Checks the encoder and decoder against each other and against fixed texts, then feeds the
 * decoder line breaks and malformed input. Decoding returns an optional, so a refusal is an empty
 * result and each test asserts a value before reading it.
 */
#include "engine/text/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Base64Decode;
using engine::Base64Encode;

namespace {
std::string AsText(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }
} // namespace

TEST(Base64, KnownTextsEncodeAndDecode) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
        {"https://cdn.example/a?b=1", "aHR0cHM6Ly9jZG4uZXhhbXBsZS9hP2I9MQ=="},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64Encode(std::string_view(plain)), encoded);
        auto decoded = Base64Decode(encoded);
        ASSERT_TRUE(decoded.has_value()) << encoded;
        EXPECT_EQ(AsText(*decoded), plain);
    }
}

TEST(Base64, EveryByteValueRoundTrips) {
    std::vector<std::uint8_t> bytes;
    // 770 bytes. The step 7 shares no factor with 256, so any 256 entries in a row hold each byte
    // value once.
    for (int i = 0; i < 256 * 3 + 2; ++i) bytes.push_back(static_cast<std::uint8_t>(i * 7 + 3));
    // Lengths 770, 769 and 768 leave 2, 1 and 0 bytes after the last full group of three, which
    // covers one, two and no padding signs.
    for (std::size_t size : {bytes.size(), bytes.size() - 1, bytes.size() - 2}) {
        std::span<const std::uint8_t> part(bytes.data(), size);
        auto decoded = Base64Decode(Base64Encode(part));
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(*decoded, std::vector<std::uint8_t>(part.begin(), part.end()));
    }
}

TEST(Base64, LineBreaksAreSkippedAndMalformedTextRejected) {
    auto wrapped = Base64Decode("Zm9v\r\nYmFy\n");
    ASSERT_TRUE(wrapped.has_value());
    EXPECT_EQ(AsText(*wrapped), "foobar");

    // Missing or surplus padding, padding before data, text after the padding, and signs outside
    // the standard alphabet, '-' and '_' included, each refuse the whole text.
    for (const char* bad : {"Zg", "Zg=", "Z===", "====", "=Zg=", "Zm=v", "Zg==Zg==", "Zm9v!", "Zm9-", "Zm9_"}) {
        EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
    }
    // The explicit length keeps the zero byte inside the view; without it the text would end at
    // "Zm".
    EXPECT_FALSE(Base64Decode(std::string_view("Zm\0v", 4)).has_value());
}
