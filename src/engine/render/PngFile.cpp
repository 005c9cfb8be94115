#include "engine/render/PngFile.h"

#include <filesystem>
#include <system_error>

#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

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

} // namespace engine
