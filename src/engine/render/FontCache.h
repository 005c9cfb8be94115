#pragma once
// The game's TTF font opened at the pixel sizes and styles texts ask for.
// Opening a size once keeps it for the renderer's life. A font file that
// cannot be opened leaves the cache empty (one log line) and texts undrawn.

#include <map>
#include <string>
#include <utility>

#include <SDL_ttf.h>

namespace engine {

class FontCache {
public:
    // DejaVu Sans from Debian's fonts-dejavu-core: wide script coverage,
    // legible at small sizes.
    static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Sizes are kept within this range of pixels.
    static constexpr int kMinPixelSize = 1;
    static constexpr int kMaxPixelSize = 512;

    explicit FontCache(std::string path = kDefaultFontPath);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Whether the font file opened.
    bool available() const { return available_; }
    const std::string& path() const { return path_; }

    // The font at a pixel size with TTF_STYLE_* bits; null when unavailable.
    TTF_Font* Get(int pixelSize, int style = TTF_STYLE_NORMAL);

private:
    std::string path_;
    bool available_ = false;
    bool ttfInitialised_ = false;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
};

} // namespace engine
