#pragma once
// The SDL back-end's texts: each piece of a frame's draw list rendered once
// by the TTF font into a surface, in its colour, and kept while frames keep
// showing it; pieces no frame showed are freed at the frame's end.
//
// Main thread only.

#include <cstdint>
#include <string>
#include <unordered_map>

#include <SDL.h>

#include "engine/render/DrawList.h"

namespace engine {

class FontCache;

class TextSurfaces {
public:
    // The cache must outlive this.
    explicit TextSurfaces(FontCache& fonts) : fonts_(fonts) {}
    ~TextSurfaces();
    TextSurfaces(const TextSurfaces&) = delete;
    TextSurfaces& operator=(const TextSurfaces&) = delete;

    // The piece in the colour (alpha aside); null when it cannot be drawn.
    SDL_Surface* Get(const DrawText& text, DrawColor color);
    // Frees the pieces this frame did not show.
    void EndFrame();
    void Clear();
    std::size_t size() const { return pieces_.size(); }

private:
    struct Piece {
        SDL_Surface* surface = nullptr;
        std::uint64_t lastFrame = 0;
    };

    FontCache& fonts_;
    std::unordered_map<std::string, Piece> pieces_;
    std::string key_;
    std::uint64_t frame_ = 1;
};

} // namespace engine
