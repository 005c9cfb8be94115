#include "engine/render/PngFile.h"

#include <filesystem>
#include <system_error>

#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Bytes beyond the raw pixels that a PNG file of them may need (headers,
// filter bytes, the zlib stream's own framing).
constexpr std::size_t kPngHeadroomBytes = 64 * 1024;

} // namespace

bool SavePng(SDL_Surface* surface, const std::string& path) {
    if (!surface) {
        Log::Error("Screenshot not written to " + path + ": no frame has been drawn");
        return false;
    }
    const std::string temporary = path + ".tmp";
    if (IMG_SavePNG(surface, temporary.c_str()) != 0) {
        Log::Error("Screenshot not written to " + path + ": " + IMG_GetError());
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        Log::Error("Screenshot not written to " + path + ": " + ec.message());
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

std::vector<std::uint8_t> EncodePng(SDL_Surface* surface) {
    if (!surface) return {};
    // An uncompressed frame plus room for the file's headers bounds what
    // the encoder writes.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(surface->h) *
                                         static_cast<std::size_t>(surface->pitch) +
                                     kPngHeadroomBytes);
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    if (!out) return {};
    const bool written = IMG_SavePNG_RW(surface, out, 0) == 0;
    const Sint64 size = SDL_RWtell(out);
    SDL_RWclose(out);
    if (!written || size <= 0) {
        Log::Error(std::string("Screenshot not encoded: ") + IMG_GetError());
        return {};
    }
    buffer.resize(static_cast<std::size_t>(size));
    return buffer;
}

} // namespace engine
