/*
 * Opens one font file at many sizes, keeping a separate TTF_Font for each size and style because
 * the style is set on the font itself. The constructor's probe at size 16 decides whether Get
 * tries anything.
 */
#include "engine/render/FontCache.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

FontCache::FontCache(std::string path) : path_(std::move(path)) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("Text cannot be drawn: the font library did not start: ") + TTF_GetError());
        return;
    }
    ttfInitialised_ = true;
    if (TTF_Font* probe = TTF_OpenFont(path_.c_str(), 16)) {
        fonts_[{16, TTF_STYLE_NORMAL}] = probe;
        available_ = true;
    } else {
        Log::Error("Text cannot be drawn: font \"" + path_ + "\" did not open: " + TTF_GetError());
    }
}

FontCache::~FontCache() {
    // Fonts must be closed before TTF_Quit shuts the library down.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    if (ttfInitialised_) TTF_Quit();
}

TTF_Font* FontCache::Get(int pixelSize, int style) {
    if (!available_) return nullptr;
    // Clamped before the lookup, so sizes 0 and 1 share one entry.
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    auto found = fonts_.find({pixelSize, style});
    if (found != fonts_.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(path_.c_str(), pixelSize);
    if (!font) return nullptr;
    TTF_SetFontStyle(font, style);
    fonts_[{pixelSize, style}] = font;
    return font;
}

} // namespace engine
