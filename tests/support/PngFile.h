#pragma once
// The smallest PNG file the game's texture records read.

#include <cstdint>
#include <string>

namespace testnet {

// The header of a PNG file (signature and IHDR chunk) of w x h pixels, plus
// an end chunk: enough for the game's texture records.
inline std::string PngFile(std::uint32_t w, std::uint32_t h) {
    std::string png = "\x89PNG\r\n\x1a\n";
    auto be32 = [&png](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((v >> shift) & 0xFF);
    };
    be32(13);
    png += "IHDR";
    be32(w);
    be32(h);
    png += std::string("\x08\x06\x00\x00\x00", 5);
    be32(0); // crc (not checked)
    be32(0);
    png += "IEND";
    be32(0);
    return png;
}

} // namespace testnet
