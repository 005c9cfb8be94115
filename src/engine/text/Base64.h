#pragma once
// Standard Base64 (alphabet A-Z a-z 0-9 + /, '=' padding) for bytes and text,
// e.g. the names of cached downloads made from their URL.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string Base64Encode(std::span<const std::uint8_t> bytes);
// The bytes of a text (UTF-8 as held).
std::string Base64Encode(std::string_view text);

// Spaces, tabs and line breaks are skipped. Empty when the text is not Base64:
// a character outside the alphabet, a length that is not a multiple of four
// or padding anywhere but at the end.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

} // namespace engine
