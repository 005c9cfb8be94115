#pragma once
// Conversions between the game's UTF-8 text and UTF-16, the encoding text
// lengths are counted in and save files are enciphered over. Ill-formed input
// never throws: each broken sequence reads as one U+FFFD.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// UTF-16LE bytes of a UTF-8 text, and back (an odd last byte reads as U+FFFD).
std::vector<std::uint8_t> Utf8ToUtf16LeBytes(std::string_view utf8);
std::string Utf16LeBytesToUtf8(std::span<const std::uint8_t> bytes);

// Length of the text in UTF-16 code units: a character beyond the basic
// plane (an emoji) counts two.
std::size_t Utf16Length(std::string_view utf8);

// Case mapping of the ASCII letters only; other bytes are kept.
std::string ToLowerInvariant(std::string_view text);
std::string ToUpperInvariant(std::string_view text);

} // namespace engine
