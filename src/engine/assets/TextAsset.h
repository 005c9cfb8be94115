#pragma once
// A text asset: a named block of bytes (a level file, a CSV table), as a
// loaded bundle delivers it. The name is the file name without extension.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextAsset {
    std::string name;
    std::vector<std::uint8_t> bytes;

    std::string_view text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
};

} // namespace engine
