/*
 * Holds EncryptionHelper to fixed ciphertexts and to its behaviour on bad input. The text forms
 * turn UTF-8 into UTF-16LE and encipher it with AES-256 in CBC mode, while the byte forms take the
 * bytes as they are. Key and IV both come from the password and salt, so equal input gives equal
 * ciphertext and the tests can compare whole Base64 strings. The table of known answers serves
 * both the round trip and the test with many pairs. A change to the key derivation, text encoding
 * or padding breaks it, and would also make data enciphered earlier unreadable.
 */
#include "core/EncryptionHelper.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/SaveSettings.h"
#include "engine/core/Log.h"
#include "engine/text/Base64.h"
#include "engine/text/Utf.h"

using engine::LogCapture;
using engine::LogLevel;
using master::EncryptionHelper;
using master::SaveSettings;

namespace {

// Meant for the literals in this file: the decoded result is unwrapped without a check, so the
// text must be valid Base64.
std::vector<std::uint8_t> FromBase64(const std::string& text) { return engine::Base64Decode(text).value(); }

// Expected ciphertexts made once with independent tools: the key with Python's
//   hashlib.pbkdf2_hmac('sha1', password.encode('utf-8'), salt.encode('utf-16-le'), 1000, 32)
// (IV = its first 16 bytes), then
//   openssl enc -aes-256-cbc -K <key hex> -iv <iv hex>
// over text.encode('utf-16-le'), written here in Base64.
struct KnownAnswer {
    const char* what;
    std::string password;
    std::string salt;
    // Held as UTF-8 but enciphered as UTF-16LE, so the ciphertext's length follows the UTF-16
    // units and not this string's size().
    std::string text;
    std::string cipherBase64;
};

const KnownAnswer kKnownAnswers[] = {
    // The game's own password and salt
    // (key 6bc2f369010ebb3491dacef8174545deafa4f051df8ac2b2e0ed70539b8bcf2f).
    {"a record with non-ASCII text and a character beyond the basic plane", std::string(SaveSettings::PASSWORD),
     std::string(SaveSettings::SALT), "{\"name\":\"Knot\",\"level\":7,\"tags\":[\"\xC3\xA9\",\"\xF0\x9F\x98\x80\"]}",
     "uk2tzCUMIG1sNPA4vL2zk1WTH1hq86SH5PfCUTn21EzG9OsWVBFpJ5IebF+oOuOcmNQCclawlxwhsRQsv7ZPAWVj7FcauvpCpZVKt2gmaEMHC"
     "DErD8ZMeccklKdndw/F"},
    {"7 characters: 14 bytes fill one block", std::string(SaveSettings::PASSWORD), std::string(SaveSettings::SALT),
     "{\"a\":1}", "78sdXFmHX6jjahQo4DA7mw=="},
    {"8 characters: 16 bytes and a block of padding alone", std::string(SaveSettings::PASSWORD),
     std::string(SaveSettings::SALT), "{\"ab\":1}", "LCYLKvXCG4OhSxAhdlmfKyQurmHJ1XzeClswkRnkLy0="},
    {"an empty text is one block", std::string(SaveSettings::PASSWORD), std::string(SaveSettings::SALT), "",
     "y4ceKs5IT+SnYXIH1f4dcA=="},
    // Another pair: the password is taken as UTF-8 and the salt as UTF-16LE
    // ("p\u00e4sswort", "s\u00e4lt\u20ac").
    {"a non-ASCII password and salt", "p\xC3\xA4sswort", "s\xC3\xA4lt\xE2\x82\xAC", "{\"x\":\"y\"}",
     "vRq3BqFTHm++q2YRWv6kQ5dv2BXfAuVyt03v0sRmsYY="},
};

TEST(EncryptionHelper, EnciphersToTheKnownAnswersAndBack) {
    for (const KnownAnswer& k : kKnownAnswers) {
        SCOPED_TRACE(k.what);
        // Decrypt is given the independently made bytes rather than Encrypt's own output, so a
        // mistake shared by both directions cannot cancel itself out.
        const std::vector<std::uint8_t> expected = FromBase64(k.cipherBase64);
        const auto cipher = EncryptionHelper::Encrypt(k.text, k.password, k.salt);
        ASSERT_TRUE(cipher.has_value());
        EXPECT_EQ(engine::Base64Encode(*cipher), k.cipherBase64);
        // Two bytes per UTF-16 unit, and padding always adds 1 to 16 bytes. 7 units: 14 / 16 + 1 =
        // 1 block; 8 units: 16 / 16 + 1 = 2 blocks. In the first record the character beyond the
        // basic plane counts as two units, giving 43 units, 86 bytes and 6 blocks.
        EXPECT_EQ(cipher->size(), 16 * (2 * engine::Utf8ToUtf16(k.text).size() / 16 + 1));
        EXPECT_EQ(EncryptionHelper::Decrypt(expected, k.password, k.salt), k.text);
    }
}

TEST(EncryptionHelper, EachPasswordAndSaltKeepsItsOwnKeyAcrossManyPairs) {
    // More pairs than the derived keys kept, two of them with the same
    // characters split differently between password and salt; the known
    // answers hold before, between and after them.
    const std::pair<std::string, std::string> pairs[] = {
        {"ab", "c"}, {"a", "bc"}, {"password", "salt"}, {"p2", "s2"}, {"p3", "s3"}, {"p4", "s4"}, {"p5", "s5"}};
    std::vector<std::vector<std::uint8_t>> ciphers;
    for (int round = 0; round < 2; ++round) {
        for (const KnownAnswer& k : kKnownAnswers)
            EXPECT_EQ(engine::Base64Encode(EncryptionHelper::Encrypt(k.text, k.password, k.salt).value()),
                      k.cipherBase64)
                << k.what;
        for (std::size_t i = 0; i < std::size(pairs); ++i) {
            const auto cipher = EncryptionHelper::Encrypt("{\"n\":1}", pairs[i].first, pairs[i].second).value();
            // The first round fills the list in the order of the pairs, so in the second round
            // index i names the same pair. By then the other pairs have been used in between, and
            // a key kept under the wrong pair would show as a different ciphertext.
            if (round == 0) ciphers.push_back(cipher);
            else EXPECT_EQ(cipher, ciphers[i]) << "pair " << i << " enciphers alike every time";
        }
    }
    // Both pairs join to "abc", so a key store that looked entries up by the joined text would
    // return the first pair's key for the second.
    EXPECT_NE(ciphers[0], ciphers[1]) << "\"ab\" + \"c\" is not \"a\" + \"bc\"";
    for (std::size_t i = 0; i < std::size(pairs); ++i)
        EXPECT_EQ(EncryptionHelper::Decrypt(ciphers[i], pairs[i].first, pairs[i].second), "{\"n\":1}");
}

TEST(EncryptionHelper, ByteFormsEncipherTheBytesUnchanged) {
    // The zero byte comes first and 0xFF and 0x80 are not valid UTF-8 here, so treating the input
    // as a C string or as text would change it. Five bytes plus 11 of padding make the single
    // block expected below.
    const std::vector<std::uint8_t> plain = {0x00, 0xFF, 0x10, 0x80, 0x7F};
    const auto cipher = EncryptionHelper::Encrypt(std::span<const std::uint8_t>(plain), "password", "salt");
    ASSERT_TRUE(cipher.has_value());
    EXPECT_EQ(cipher->size(), 16u);
    EXPECT_EQ(EncryptionHelper::DecryptToByte(*cipher, "password", "salt"), plain);
    // The UTF-16LE bytes of a text decipher with the byte form too.
    const auto text = FromBase64("78sdXFmHX6jjahQo4DA7mw==");
    const auto bytes = EncryptionHelper::DecryptToByte(text, SaveSettings::PASSWORD, SaveSettings::SALT);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{'{', 0, '"', 0, 'a', 0, '"', 0, ':', 0, '1', 0, '}', 0}));
}

TEST(EncryptionHelper, BadCiphertextsGiveNothingWithOneWarning) {
    // 32 bytes: one block of text and one of padding alone. Cutting 5 off leaves 27, which is not
    // a whole number of blocks.
    const std::vector<std::uint8_t> good = FromBase64("LCYLKvXCG4OhSxAhdlmfKyQurmHJ1XzeClswkRnkLy0=");
    std::vector<std::uint8_t> flipped = good;
    flipped.back() ^= 0x01; // the padding no longer checks out
    const struct {
        const char* what;
        std::vector<std::uint8_t> cipher;
        std::string password;
    } cases[] = {
        {"a length that is not a multiple of 16", {good.begin(), good.end() - 5}, std::string(SaveSettings::PASSWORD)},
        {"no bytes at all", {}, std::string(SaveSettings::PASSWORD)},
        {"a damaged last block", flipped, std::string(SaveSettings::PASSWORD)},
        {"another password", good, "someotherpassword12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        EXPECT_EQ(EncryptionHelper::Decrypt(c.cipher, c.password, SaveSettings::SALT), "");
        EXPECT_FALSE(EncryptionHelper::DecryptToByte(c.cipher, c.password, SaveSettings::SALT).has_value());
        // One line from Decrypt and one from DecryptToByte. The capture is made anew for every
        // case, so lines from an earlier case do not count here.
        ASSERT_EQ(log.Lines().size(), 2u);
        EXPECT_EQ(log.Count(LogLevel::Warning), 2);
        EXPECT_TRUE(log.Contains("cannot decipher: "));
        for (const auto& line : log.Lines()) {
            // The warning has to describe the failure without quoting the game's password or salt,
            // since log lines may be read outside the game.
            EXPECT_EQ(line.text.find(SaveSettings::PASSWORD), std::string::npos);
            EXPECT_EQ(line.text.find(SaveSettings::SALT), std::string::npos);
        }
    }
}

} // namespace
