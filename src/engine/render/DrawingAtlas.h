#pragma once
// The software renderer's atlas of sprite drawings: a drawing is rasterised
// from its SVG file (SDL2_image) the first time it is asked for at a pixel
// size, and packed onto a page of the atlas, where it stays for every later
// frame. A nine-sliced drawing is made once at the screen's scale and
// stretched between its borders; a picture drawn whole is made at its size
// at the screen's scale, or at twice or half that (and so on) when it is
// drawn much larger or smaller, so few sizes of one picture are made. When
// the table of drawings changes, or the pages run out, the atlas starts
// over. A drawing that cannot be read is reported once and drawn as its
// plain shape.
//
// Main thread only.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/render/DrawList.h"
#include "engine/render/ShelfPacker.h"

namespace engine {

struct SpriteDrawing;

struct AtlasPicture {
    const SDL_Surface* page = nullptr;
    SDL_Rect rect{0, 0, 0, 0};
    // Nine-slice border in pixels of the picture (left, bottom, right, top).
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
    // Whether every pixel of the middle cell is the same (then it is
    // filled as a plain box), and that colour.
    bool plainMiddle = false;
    DrawColor middle;
};

class DrawingAtlas {
public:
    static constexpr int kPageSize = 1024;
    // Pages kept before the atlas starts over (4 MB each).
    static constexpr int kMaxPages = 24;
    // A whole picture drawn more than this many times larger (or smaller)
    // than the size it was made at is made again at twice (half) the size.
    static constexpr float kRemakeRatio = 1.4f;
    // The largest and smallest size a picture is made at, as a multiple of
    // its size at the screen's scale.
    static constexpr float kMaxSizeFactor = 4.0f;
    static constexpr float kMinSizeFactor = 0.25f;

    DrawingAtlas() = default;
    ~DrawingAtlas();
    DrawingAtlas(const DrawingAtlas&) = delete;
    DrawingAtlas& operator=(const DrawingAtlas&) = delete;

    // The picture of the drawing for a box of drawnWidth x drawnHeight
    // pixels at `scale` pixels per canvas unit; null when it cannot be made.
    const AtlasPicture* Get(std::string_view name, const SpriteDrawing& drawing, float scale, float drawnWidth,
                            float drawnHeight);
    // The picture of the drawing made at exactly width x height pixels.
    const AtlasPicture* Make(std::string_view name, const SpriteDrawing& drawing, int width, int height);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    int pictureCount() const { return static_cast<int>(pictures_.size()); }
    const SDL_Surface* page(int index) const { return pages_[static_cast<std::size_t>(index)]; }
    void Clear();

private:
    bool Rasterise(const SpriteDrawing& drawing, int width, int height, AtlasPicture& out);
    const std::string& Key(std::string_view name, int width, int height);

    ShelfPacker packer_{kPageSize};
    std::vector<SDL_Surface*> pages_;
    std::unordered_map<std::string, AtlasPicture> pictures_;
    // Names whose drawing could not be made (reported once).
    std::unordered_map<std::string, bool> failed_;
    int version_ = -1;
    std::string key_;
};

} // namespace engine
