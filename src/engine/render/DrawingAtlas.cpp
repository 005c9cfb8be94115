/*
 * Turns a request for a drawing at some size into a rectangle on a shared page. Get settles the
 * pixel size and passes it to Make, which answers from the picture table or has Rasterise load,
 * convert, pack and copy the drawing, then works out its borders. The packer, the pages and the
 * picture table describe one layout, so Clear resets them together.
 */
#include "engine/render/DrawingAtlas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/SpriteDrawings.h"

namespace engine {

namespace {

// At least 1, so a tiny result still asks for a real size: 0.3 gives 1, 2.5 gives 3.
int Pixels(float units) { return std::max(1, static_cast<int>(std::lround(units))); }

// Needs the borders already set in the picture and an ARGB8888 page. Borders that leave no middle
// give false.
bool MiddleIsPlain(const SDL_Surface* page, const AtlasPicture& picture, DrawColor& out) {
    const int x0 = picture.rect.x + picture.left;
    const int x1 = picture.rect.x + picture.rect.w - picture.right;
    const int y0 = picture.rect.y + picture.top;
    const int y1 = picture.rect.y + picture.rect.h - picture.bottom;
    if (x1 <= x0 || y1 <= y0) return false;
    const auto* base = static_cast<const std::uint8_t*>(page->pixels);
    // The pitch counts bytes, so the row is found through the byte pointer before x0 indexes whole
    // pixels.
    const std::uint32_t first = reinterpret_cast<const std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y0) *
                                                                                  page->pitch)[x0];
    for (int y = y0; y < y1; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * page->pitch);
        for (int x = x0; x < x1; ++x)
            if (row[x] != first) return false;
    }
    // Alpha is the top byte, then red, green and blue: 0xFF336699 gives 0x33, 0x66, 0x99, 0xFF.
    out = DrawColor{static_cast<std::uint8_t>(first >> 16), static_cast<std::uint8_t>(first >> 8),
                    static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(first >> 24)};
    return true;
}

} // namespace

DrawingAtlas::~DrawingAtlas() { Clear(); }

// Pictures handed out by Get and Make stay valid only until this runs. The failed names are kept;
// Make drops them when the drawings' version changes.
void DrawingAtlas::Clear() {
    for (SDL_Surface* page : pages_) SDL_FreeSurface(page);
    pages_.clear();
    pictures_.clear();
    packer_.Clear();
}

// Builds "coin@64x32" in a reused member, so the result holds until the next call.
const std::string& DrawingAtlas::Key(std::string_view name, int width, int height) {
    key_.assign(name);
    key_ += '@';
    key_ += std::to_string(width);
    key_ += 'x';
    key_ += std::to_string(height);
    return key_;
}

const AtlasPicture* DrawingAtlas::Get(std::string_view name, const SpriteDrawing& drawing, float scale,
                                      float drawnWidth, float drawnHeight) {
    const float width = drawing.size.x * scale;
    const float height = drawing.size.y * scale;
    if (drawing.sliced()) return Make(name, drawing, Pixels(width), Pixels(height));
    // Whole pictures: the power-of-two multiple of the screen-scale size
    // nearest what the box needs.
    const float needed = std::max(drawnWidth / std::max(width, 1.0f), drawnHeight / std::max(height, 1.0f));
    // Made 100 pixels wide at factor 1 and drawn 250 wide, a picture needs 2.5: that passes 1.4
    // but not 2.8, so the factor stops at 2. Drawn 30 wide it needs 0.3, and 0.42 is below 0.5 but
    // not 0.25, so the factor is 0.5.
    float factor = 1.0f;
    while (needed > factor * kRemakeRatio && factor < kMaxSizeFactor) factor *= 2.0f;
    while (needed * kRemakeRatio < factor * 0.5f && factor > kMinSizeFactor) factor *= 0.5f;
    return Make(name, drawing, Pixels(width * factor), Pixels(height * factor));
}

const AtlasPicture* DrawingAtlas::Make(std::string_view name, const SpriteDrawing& drawing, int width, int height) {
    if (version_ != SpriteDrawingsVersion()) {
        Clear();
        failed_.clear();
        version_ = SpriteDrawingsVersion();
    }
    const std::string& key = Key(name, width, height);
    if (const auto found = pictures_.find(key); found != pictures_.end()) return &found->second;
    // Failures are kept by name without the size, so one failed size stops new sizes too, while
    // sizes already made are still found above.
    if (failed_.count(std::string(name))) return nullptr;
    AtlasPicture picture;
    if (!Rasterise(drawing, width, height, picture)) {
        failed_.emplace(std::string(name), true);
        return nullptr;
    }
    // Border in pixels, at the size the picture was made.
    const float perUnit = static_cast<float>(picture.rect.w) / drawing.size.x;
    // A drawing 40 units wide made 60 pixels wide has 1.5 pixels per unit, so a border of 6
    // becomes 9. MiddleIsPlain below reads these four.
    picture.left = static_cast<int>(std::lround(drawing.border.x * perUnit));
    picture.bottom = static_cast<int>(std::lround(drawing.border.y * perUnit));
    picture.right = static_cast<int>(std::lround(drawing.border.z * perUnit));
    picture.top = static_cast<int>(std::lround(drawing.border.w * perUnit));
    if (drawing.sliced()) picture.plainMiddle = MiddleIsPlain(picture.page, picture, picture.middle);
    return &pictures_.emplace(key, picture).first->second;
}

bool DrawingAtlas::Rasterise(const SpriteDrawing& drawing, int width, int height, AtlasPicture& out) {
    SDL_RWops* file = SDL_RWFromFile(drawing.file.c_str(), "rb");
    if (!file) {
        Log::Error("Sprite drawing not found: " + drawing.file);
        return false;
    }
    SDL_Surface* made = IMG_LoadSizedSVG_RW(file, width, height);
    SDL_RWclose(file);
    if (!made) {
        Log::Error("Sprite drawing not readable: " + drawing.file + ": " + IMG_GetError());
        return false;
    }
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(made, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(made);
    if (!picture) {
        Log::Error("Sprite drawing not converted: " + drawing.file + ": " + SDL_GetError());
        return false;
    }
    std::optional<PackedBox> box = packer_.Place(picture->w, picture->h);
    // The new picture is still a surface of its own here, so it survives the Clear and is placed
    // again in the emptied packer.
    if (box && box->page >= kMaxPages) {
        Log::Warning("The sprite atlas is full: it starts over");
        Clear();
        box = packer_.Place(picture->w, picture->h);
    }
    if (!box) {
        Log::Error("Sprite drawing too large for the atlas: " + drawing.file);
        SDL_FreeSurface(picture);
        return false;
    }
    // Pages are created only once the packer has put a box on them.
    while (static_cast<int>(pages_.size()) <= box->page) {
        SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, kPageSize, kPageSize, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!page) {
            Log::Error(std::string("No sprite atlas page: ") + SDL_GetError());
            SDL_FreeSurface(picture);
            return false;
        }
        SDL_FillRect(page, nullptr, 0);
        pages_.push_back(page);
    }
    SDL_Surface* page = pages_[static_cast<std::size_t>(box->page)];
    // Copies alpha as it is; blending onto the transparent page would alter the colours of
    // half-transparent edges.
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_Rect target{box->x, box->y, box->w, box->h};
    SDL_BlitSurface(picture, nullptr, page, &target);
    SDL_FreeSurface(picture);
    out.page = page;
    out.rect = SDL_Rect{box->x, box->y, box->w, box->h};
    return true;
}

} // namespace engine
