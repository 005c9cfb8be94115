#pragma once
// Reading the texts of the ad configuration: pieces split at a separator,
// and decimal 32-bit integers read the way the configuration expects them
// (surrounding blanks allowed, an optional sign, digits only, in range;
// anything else does not read); placement names with their format prefix.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentrik::sdk {

// Ids this long or shorter are not ad-unit ids.
inline constexpr std::size_t kLongestInvalidId = 3;

inline std::optional<std::int32_t> ParseInt(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The pieces of text between separators, empty pieces kept or dropped.
inline std::vector<std::string> SplitText(std::string_view text, char separator, bool keepEmpty) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        const std::size_t length = at == std::string_view::npos ? std::string_view::npos : at - start;
        const std::string_view piece = text.substr(start, length);
        if (keepEmpty || !piece.empty()) pieces.emplace_back(piece);
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return pieces;
}

// A placement name with its format prefix ("bn_", "cl_", "nt_", ...) in
// front unless it already begins with it.
inline std::string PlacementWithPrefix(std::string placement, std::string_view prefix) {
    if (!placement.starts_with(prefix)) placement.insert(0, prefix);
    return placement;
}

} // namespace zentrik::sdk
