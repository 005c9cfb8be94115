#pragma once
// A picture loaded at run time (a downloaded icon or avatar, a cached file).
// The game draws such pictures as plain shapes, so a texture keeps the
// image file's bytes as they came and reads only its size from the file's
// header: PNG and JPEG files are recognised, anything else is not an image.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };
enum class ImageFileFormat { None, Png, Jpeg };

class Texture2D {
public:
    Texture2D() = default;
    Texture2D(int width, int height) : width_(width), height_(height) {}

    // A texture of the image file; null when the bytes are not a PNG or JPEG
    // file with a readable size.
    static std::shared_ptr<Texture2D> FromImageFile(std::span<const std::uint8_t> bytes, std::string name = {});

    // Replaces the picture with the image file, taking its size; false (and
    // nothing changes) when the bytes are not an image.
    bool LoadImage(std::span<const std::uint8_t> bytes);

    int width() const { return width_; }
    int height() const { return height_; }
    ImageFileFormat format() const { return format_; }
    // The image file the texture was loaded from; empty for a blank texture.
    const std::vector<std::uint8_t>& imageFile() const { return imageFile_; }

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

private:
    int width_ = 0;
    int height_ = 0;
    ImageFileFormat format_ = ImageFileFormat::None;
    std::vector<std::uint8_t> imageFile_;
};

// The format and size of an image file from its header.
struct ImageFileInfo {
    ImageFileFormat format = ImageFileFormat::None;
    int width = 0;
    int height = 0;
};
ImageFileInfo ReadImageFileInfo(std::span<const std::uint8_t> bytes);

} // namespace engine
