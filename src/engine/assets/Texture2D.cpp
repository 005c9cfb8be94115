/*
 * Recognises PNG and JPEG files by their leading bytes and reads their size without decoding a
 * pixel. ReadImageFileInfo tries PNG first, then JPEG; either reader answers a default
 * ImageFileInfo, whose format is None, for what it cannot accept. LoadImage tests for that before
 * it touches a member, and FromImageFile builds on LoadImage.
 */
#include "engine/assets/Texture2D.h"

#include <array>
#include <cstddef>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The signature, the IHDR chunk's length and type, then width and height.
constexpr std::size_t kPngIhdrTypeOffset = 12;
constexpr std::size_t kPngWidthOffset = 16;
constexpr std::size_t kPngHeaderBytes = 24;
// Largest side a picture may claim; larger is a broken or hostile header.
constexpr std::uint32_t kMaxImageSide = 16384;

// The caller must make sure that at + 3 lies inside the span. The bytes 00 00 01 00 give 256.
std::uint32_t BigEndian32(std::span<const std::uint8_t> b, std::size_t at) {
    return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) | (std::uint32_t(b[at + 2]) << 8) |
           std::uint32_t(b[at + 3]);
}

std::uint32_t BigEndian16(std::span<const std::uint8_t> b, std::size_t at) {
    return (std::uint32_t(b[at]) << 8) | std::uint32_t(b[at + 1]);
}

// The upper limit also keeps both sides well inside the range of int, which the readers cast them
// to.
bool SaneSize(std::uint32_t w, std::uint32_t h) { return w > 0 && h > 0 && w <= kMaxImageSide && h <= kMaxImageSide; }

ImageFileInfo ReadPng(std::span<const std::uint8_t> b) {
    // 24 bytes reach to the end of the height, so every fixed offset read below is in range.
    if (b.size() < kPngHeaderBytes) return {};
    for (std::size_t i = 0; i < kPngSignature.size(); ++i)
        if (b[i] != kPngSignature[i]) return {};
    if (b[kPngIhdrTypeOffset] != 'I' || b[kPngIhdrTypeOffset + 1] != 'H' || b[kPngIhdrTypeOffset + 2] != 'D' ||
        b[kPngIhdrTypeOffset + 3] != 'R')
        return {};
    const std::uint32_t w = BigEndian32(b, kPngWidthOffset);
    const std::uint32_t h = BigEndian32(b, kPngWidthOffset + 4);
    if (!SaneSize(w, h)) return {};
    return {ImageFileFormat::Png, static_cast<int>(w), static_cast<int>(h)};
}

// Walks the JPEG markers to the first start-of-frame, which holds the size.
ImageFileInfo ReadJpeg(std::span<const std::uint8_t> b) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return {};
    std::size_t at = 2;
    // Needs four bytes: 0xFF, the marker and its two length bytes.
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) return {};
        const std::uint8_t marker = b[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return {}; // end of image or scan data before any frame
        const std::uint32_t length = BigEndian16(b, at + 2);
        if (length < 2) return {};
        // C4, C8 and CC fall in the same range but are no frames: Huffman tables, a reserved code
        // and arithmetic coding conditioning.
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            // Nine bytes from at: 0xFF, marker, length (2), precision (1), height (2), width (2).
            // Height comes before width, hence offsets 5 and 7.
            if (at + 9 > b.size()) return {};
            const std::uint32_t h = BigEndian16(b, at + 5);
            const std::uint32_t w = BigEndian16(b, at + 7);
            if (!SaneSize(w, h)) return {};
            return {ImageFileFormat::Jpeg, static_cast<int>(w), static_cast<int>(h)};
        }
        // The length counts its own two bytes but not the marker's two: a segment at 2 with length
        // 16 leads to 20. As length is at least 2, each pass moves forward and the walk ends.
        at += 2 + length;
    }
    return {};
}

} // namespace

ImageFileInfo ReadImageFileInfo(std::span<const std::uint8_t> bytes) {
    if (ImageFileInfo png = ReadPng(bytes); png.format != ImageFileFormat::None) return png;
    return ReadJpeg(bytes);
}

std::shared_ptr<Texture2D> Texture2D::FromImageFile(std::span<const std::uint8_t> bytes, std::string name) {
    auto texture = std::make_shared<Texture2D>();
    if (!texture->LoadImage(bytes)) return nullptr;
    texture->name = std::move(name);
    return texture;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    const ImageFileInfo info = ReadImageFileInfo(bytes);
    if (info.format == ImageFileFormat::None) return false;
    format_ = info.format;
    width_ = info.width;
    height_ = info.height;
    imageFile_.assign(bytes.begin(), bytes.end());
    return true;
}

} // namespace engine
