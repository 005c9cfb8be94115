/*
 * Decodes UTF-8 into code points and encodes code points back. The decoder does not stop at bad
 * input: a byte that starts no complete sequence yields U+FFFD, and decoding goes on at the next
 * byte.
 */
#include "engine/ui/CodePoints.h"

#include <cstdint>

namespace engine {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
} // namespace

std::u32string Utf8ToUtf32(std::string_view s) {
    std::u32string out;
    // Each step uses at least one byte and adds one code point, so this is room enough.
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        char32_t cp = 0;
        if (b < 0x80) { cp = b; }
        else if ((b & 0xE0) == 0xC0) { cp = b & 0x1F; extra = 1; }
        else if ((b & 0xF0) == 0xE0) { cp = b & 0x0F; extra = 2; }
        else if ((b & 0xF8) == 0xF0) { cp = b & 0x07; extra = 3; }
        else { out.push_back(kReplacement); ++i; continue; }
        bool ok = true;
        // Each continuation byte adds six bits: E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
        for (std::size_t k = 1; k <= extra; ++k) {
            if (i + k >= s.size()) { ok = false; break; }
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (c & 0x3F);
        }
        // Skipping the lead byte alone lets the byte that broke the sequence be read afresh: E2 41
        // gives U+FFFD and then 'A'.
        if (!ok) { out.push_back(kReplacement); ++i; continue; }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

std::string Utf32ToUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        const auto cp = static_cast<std::uint32_t>(c);
        if (cp < 0x80) out.push_back(static_cast<char>(cp));
        else if (cp < 0x800) {
            // The lead byte's high bits tell the length, and the rest follows six bits at a time:
            // 0xE9 becomes C3 A9.
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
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
    return out;
}

} // namespace engine
