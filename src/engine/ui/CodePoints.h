#pragma once
// UTF-8 text to code points and back, for measuring and wrapping texts by
// character. Malformed bytes become U+FFFD.

#include <string>
#include <string_view>

namespace engine {

std::u32string Utf8ToUtf32(std::string_view utf8);
std::string Utf32ToUtf8(std::u32string_view text);

} // namespace engine
