/*
 * Converts between UTF-8 and UTF-16 one code point at a time: a decoder reads it from the input
 * and advances the index, and an appender writes it in the other encoding. Both decoders consume
 * at least one unit per call, so the loops over them end. They never return a surrogate or a value
 * past U+10FFFF, which the appenders rely on instead of checking. The byte-level functions wrap
 * the same two conversions.
 */
#include "engine/text/Utf.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;

bool IsContinuation(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return byte >= low && byte <= high;
}

// The code point starting at text[i]; advances i past it. A broken sequence
// yields U+FFFD and consumes its longest valid beginning (at least one byte).
char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    int extra = 0;
    unsigned char low = 0x80; // bounds of the second byte, which rule out
    unsigned char high = 0xBF; // overlong forms, surrogates and values past U+10FFFF
    char32_t cp = 0;
    // C0 and C1 could only begin overlong forms, so two-byte leads start at C2. Stray continuation
    // bytes and F5 to FF also end in the last branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0F;
        // E0 80 to E0 9F would encode values under 0x800, which fit in two bytes; ED A0 and up
        // would encode surrogates.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07;
        // The same for four bytes: F0 8F and below would stay under 0x10000, F4 90 and above would
        // pass U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return kReplacement;
    }
    // A byte that does not fit is left unconsumed and decoded afresh by the next call: E2 82 41
    // gives one U+FFFD, then 'A'.
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || !IsContinuation(byte(i), k == 0 ? low : 0x80, k == 0 ? high : 0xBF))
            return kReplacement;
        // Each step adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    return cp;
}

// The code point starting at text[i]; a lone surrogate yields U+FFFD.
char32_t DecodeUtf16(std::u16string_view text, std::size_t& i) {
    char16_t unit = text[i++];
    if (unit < 0xD800 || unit > 0xDFFF) return unit;
    // A high surrogate pairs only with a low one directly after it; otherwise one unit is consumed
    // and the next is decoded on its own.
    if (unit <= 0xDBFF && i < text.size() && text[i] >= 0xDC00 && text[i] <= 0xDFFF) {
        char16_t trail = text[i++];
        return kFirstSupplementary + ((char32_t{unit} - 0xD800) << 10) + (char32_t{trail} - 0xDC00);
    }
    return kReplacement;
}

void AppendUtf16(std::u16string& out, char32_t cp) {
    if (cp < kFirstSupplementary) {
        out.push_back(static_cast<char16_t>(cp));
        return;
    }
    // U+1F600 leaves 0xF600: the upper ten bits, 0x3D, give D83D and the lower ten, 0x200, give
    // DE00.
    cp -= kFirstSupplementary;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < kFirstSupplementary) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input, as no sequence yields more units than it has bytes.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) AppendUtf16(out, DecodeUtf8(utf8, i));
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    // A lower bound, exact for ASCII; other text makes the string grow.
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size();) AppendUtf8(out, DecodeUtf16(utf16, i));
    return out;
}

std::vector<std::uint8_t> Utf8ToUtf16LeBytes(std::string_view utf8) {
    std::u16string units = Utf8ToUtf16(utf8);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(units.size() * 2);
    for (char16_t unit : units) {
        // Low byte first, whatever the byte order of the machine.
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

std::string Utf16LeBytesToUtf8(std::span<const std::uint8_t> bytes) {
    std::u16string units;
    units.reserve(bytes.size() / 2 + 1);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        units.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
    if (bytes.size() % 2 != 0) units.push_back(static_cast<char16_t>(kReplacement));
    return Utf16ToUtf8(units);
}

// Equals Utf8ToUtf16(utf8).size() without building the string, broken sequences included.
std::size_t Utf16Length(std::string_view utf8) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < utf8.size();) length += DecodeUtf8(utf8, i) >= kFirstSupplementary ? 2u : 1u;
    return length;
}

// Bytes of multi-byte characters are 0x80 or above, so they never match the letter range, and no
// locale is consulted.
std::string ToLowerInvariant(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string ToUpperInvariant(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

} // namespace engine
