#pragma once
// A value put into a URL's query: letters, digits and "-_.~" stay as they
// are, every other byte of the UTF-8 becomes "%" and two upper-case hex
// digits, so the value cannot end the query parameter or add another.

#include <string>
#include <string_view>

namespace engine {

inline std::string QueryEncode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                           byte == '-' || byte == '_' || byte == '.' || byte == '~';
        if (plain) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

} // namespace engine
