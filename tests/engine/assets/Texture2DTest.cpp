// Run-time textures keep the image file and read its size from the header.

#include "engine/assets/Texture2D.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using engine::ImageFileFormat;
using engine::ReadImageFileInfo;
using engine::Texture2D;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Writes the highest byte first, the order PNG uses for its numbers. 300 is 0x0000012C and becomes
// 00 00 01 2C.
std::string Be32(std::uint32_t v) {
    std::string s;
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
    return s;
}

// Builds just the start of a PNG: 8 signature bytes, the header chunk's length and name, the two
// sizes and 5 more header bytes, 29 in all. No checksum or pixel data follows, so reading the size
// must not need them. The explicit length of 5 keeps the zero bytes, which would otherwise end the
// string.
std::string Png(std::uint32_t w, std::uint32_t h) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(w) + Be32(h) + std::string("\x08\x06\0\0\0", 5);
}

// A JPEG start, an application segment to skip, then a baseline frame header.
std::string Jpeg(std::uint16_t w, std::uint16_t h, char frameMarker = '\xC0') {
    std::string s = "\xFF\xD8";
    // The segment length of 6 counts its own two bytes and the four letters. A reader has to skip
    // by it to reach the frame header.
    s += std::string("\xFF\xE0\x00\x06JFIF", 8);
    s += std::string("\xFF") + frameMarker + std::string("\x00\x11\x08", 3);
    // JPEG stores the height before the width, high byte first. A height of 200 is written as 00
    // C8 and a width of 300 as 01 2C.
    s += static_cast<char>(h >> 8);
    s += static_cast<char>(h & 0xFF);
    s += static_cast<char>(w >> 8);
    s += static_cast<char>(w & 0xFF);
    s += std::string(12, '\0');
    return s;
}

TEST(Texture2DTest, ReadsTheSizeOfPngAndJpegFilesOnly) {
    struct Case {
        const char* what;
        std::string file;
        ImageFileFormat format;
        int width, height;
    };
    // The cuts fall inside the headers: 20 bytes of the PNG end after the width, before the
    // height, and 14 bytes of the JPEG end after the frame segment's length. Neither may yield a
    // half-read size.
    const Case cases[] = {
        {"png", Png(64, 32), ImageFileFormat::Png, 64, 32},
        {"baseline jpeg", Jpeg(300, 200), ImageFileFormat::Jpeg, 300, 200},
        {"progressive jpeg", Jpeg(5, 7, '\xC2'), ImageFileFormat::Jpeg, 5, 7},
        {"empty", "", ImageFileFormat::None, 0, 0},
        {"text", "<html>not found</html>", ImageFileFormat::None, 0, 0},
        {"cut png", Png(64, 32).substr(0, 20), ImageFileFormat::None, 0, 0},
        {"png of no pixels", Png(0, 5), ImageFileFormat::None, 0, 0},
        {"png claiming a huge size", Png(1u << 30, 4), ImageFileFormat::None, 0, 0},
        {"cut jpeg", Jpeg(300, 200).substr(0, 14), ImageFileFormat::None, 0, 0},
        {"jpeg without a frame", std::string("\xFF\xD8\xFF\xD9", 4), ImageFileFormat::None, 0, 0},
    };
    for (const Case& c : cases) {
        const auto info = ReadImageFileInfo(Bytes(c.file));
        EXPECT_EQ(info.format, c.format) << c.what;
        EXPECT_EQ(info.width, c.width) << c.what;
        EXPECT_EQ(info.height, c.height) << c.what;
        // Creating a texture has to succeed for exactly those files whose header was recognised.
        EXPECT_EQ(Texture2D::FromImageFile(Bytes(c.file)) != nullptr, c.format != ImageFileFormat::None) << c.what;
    }
}

TEST(Texture2DTest, LoadImageTakesTheFileAndItsSizeOrChangesNothing) {
    Texture2D texture(100, 100);
    EXPECT_TRUE(texture.imageFile().empty());
    // A refused file must leave the earlier size and the empty format as they were.
    EXPECT_FALSE(texture.LoadImage(Bytes("garbage")));
    EXPECT_EQ(texture.width(), 100);
    EXPECT_EQ(texture.format(), ImageFileFormat::None);
    ASSERT_TRUE(texture.LoadImage(Bytes(Png(3, 9))));
    EXPECT_EQ(texture.width(), 3);
    EXPECT_EQ(texture.height(), 9);
    // The texture keeps the encoded file byte for byte, not decoded pixels.
    EXPECT_EQ(texture.imageFile(), Bytes(Png(3, 9)));
}

} // namespace
