/*
 * Caches rendered text surfaces under a key of text, size, style and colour. Get makes or finds a
 * piece and stamps it with the current frame number; EndFrame frees those without that stamp, then
 * advances the number, so it must run once after each frame's Get calls.
 */
#include "engine/render/TextSurfaces.h"

#include <charconv>
#include <iterator>

#include <SDL_ttf.h>

#include "engine/render/FontCache.h"

namespace engine {

namespace {

int TtfStyle(int style) {
    int ttf = TTF_STYLE_NORMAL;
    if (style & kTextBold) ttf |= TTF_STYLE_BOLD;
    if (style & kTextItalic) ttf |= TTF_STYLE_ITALIC;
    return ttf;
}

} // namespace

TextSurfaces::~TextSurfaces() { Clear(); }

void TextSurfaces::Clear() {
    for (auto& [key, piece] : pieces_) SDL_FreeSurface(piece.surface);
    pieces_.clear();
}

SDL_Surface* TextSurfaces::Get(const DrawText& text, DrawColor color) {
    // The key is built in place, so a piece drawn again allocates nothing.
    key_ = text.utf8;
    // The separator ends the text: "Hi" at size 32, style 0, in white gives "Hi", this byte, then
    // "32:0:255:255:255:".
    key_ += '\x1f';
    for (const int part : {text.pixelSize, text.style, int{color.r}, int{color.g}, int{color.b}}) {
        char digits[16];
        const std::to_chars_result written = std::to_chars(std::begin(digits), std::end(digits), part);
        key_.append(digits, written.ptr);
        key_ += ':';
    }
    auto found = pieces_.find(key_);
    if (found == pieces_.end()) {
        TTF_Font* font = fonts_.Get(text.pixelSize, TtfStyle(text.style));
        // Failures are not cached, so the next call tries again.
        if (!font) return nullptr;
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.utf8.c_str(), SDL_Color{color.r, color.g, color.b, 255});
        if (!rendered) return nullptr;
        SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_BLEND);
        found = pieces_.emplace(key_, Piece{rendered, 0}).first;
    }
    found->second.lastFrame = frame_;
    return found->second.surface;
}

void TextSurfaces::EndFrame() {
    for (auto it = pieces_.begin(); it != pieces_.end();) {
        // The cache owns the surface, so a pointer from Get must not be kept past this point.
        if (it->second.lastFrame != frame_) {
            SDL_FreeSurface(it->second.surface);
            it = pieces_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

} // namespace engine
