/*
 * Converts bytes to Base64 text and back, writing through an alphabet string and reading through a
 * 256-entry table. The table is built from that same alphabet at compile time, so the two
 * directions cannot drift apart. Encoding turns three bytes into four characters at a time;
 * decoding gathers six bits per character until four places are filled, then emits one to three
 * bytes.
 */
#include "engine/text/Base64.h"

#include <array>

namespace engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// The three markers lie above 63, the largest six-bit value, so they cannot clash with a decoded
// character.
constexpr std::uint8_t kInvalid = 0xFF;
constexpr std::uint8_t kPadding = 0xFE;
constexpr std::uint8_t kSpace = 0xFD;

constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
    std::array<std::uint8_t, 256> table{};
    for (auto& entry : table) entry = kInvalid;
    for (std::uint8_t i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
    table['='] = kPadding;
    for (char c : {' ', '\t', '\r', '\n'}) table[static_cast<unsigned char>(c)] = kSpace;
    return table;
}

constexpr auto kDecode = MakeDecodeTable();

} // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(kAlphabet[(n >> 6) & 63]);
        out.push_back(kAlphabet[n & 63]);
    }
    std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // Absent bytes count as zero bits: a single byte 77 ('M') becomes "TQ==".
        std::uint32_t n = std::uint32_t{bytes[i]} << 16;
        if (rest == 2) n |= std::uint32_t{bytes[i + 1]} << 8;
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(rest == 2 ? kAlphabet[(n >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

std::string Base64Encode(std::string_view text) {
    return Base64Encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    int held = 0;    // characters of the current group of four
    int padding = 0; // '=' seen; only more '=' may follow
    for (char c : text) {
        std::uint8_t value = kDecode[static_cast<unsigned char>(c)];
        if (value == kSpace) continue;
        if (value == kInvalid) return std::nullopt;
        if (value == kPadding) {
            // Padding fills the third and fourth places of the last group only.
            if (held < 2) return std::nullopt;
            ++padding;
            ++held;
        } else {
            if (padding > 0) return std::nullopt;
            group = (group << 6) | value;
            ++held;
        }
        if (held == 4) {
            // Moves the bits to where a full group would hold them. "TQ==" gathers 19 and 16 into
            // 1232; shifted by 12, its top byte is 77.
            group <<= 6 * padding;
            out.push_back(static_cast<std::uint8_t>(group >> 16));
            if (padding < 2) out.push_back(static_cast<std::uint8_t>(group >> 8));
            if (padding < 1) out.push_back(static_cast<std::uint8_t>(group));
            group = 0;
            held = 0;
            // Padding stays non-zero after the group resets, so a later alphabet character is
            // refused; a later '=' fails because held is 0 again.
            if (padding > 0) padding = 3; // the text must end here
        }
    }
    if (held != 0) return std::nullopt;
    return out;
}

} // namespace engine
