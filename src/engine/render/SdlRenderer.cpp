/*
 * Turns each frame's draw list into pixels of one memory surface, which is kept between frames and
 * remade when the screen size changes. Render collects the list, then Draw paints the backdrop and
 * runs the remaining commands in order. Shapes and pictures go through the shape painter and texts
 * through SDL blits; each route has its own clip, so a clip command sets both. A pen position
 * carried through Draw joins text pieces into lines.
 */
#include "engine/render/SdlRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/render/SpriteDrawings.h"
#include "engine/render/TtfTextMetric.h"
#include "engine/ui/TextMetric.h"

namespace engine {

SdlRenderer::SdlRenderer(std::string fontPath) : fonts_(std::move(fontPath)) {
    if (fonts_.available()) {
        SetTextMetric(std::make_shared<TtfTextMetric>(fonts_));
        metricInstalled_ = true;
    }
}

SdlRenderer::~SdlRenderer() {
    FreeSurface();
    texts_.Clear();
    // Only a renderer that installed a metric takes it away; one without a font leaves the current
    // metric alone.
    if (metricInstalled_) SetTextMetric(nullptr);
}

void SdlRenderer::FreeSurface() {
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

bool SdlRenderer::EnsureSurface(int width, int height) {
    if (surface_ && surface_->w == width && surface_->h == height) return true;
    FreeSurface();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // surface_ stays null after a failure, so the next frame tries again.
    if (!surface_) {
        Log::Error(std::string("Nothing can be drawn: no frame surface: ") + SDL_GetError());
        return false;
    }
    // The frame is opaque: copying it to the window replaces what is there.
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
    return true;
}

void SdlRenderer::Render(SceneManager& scenes) {
    // Counts calls, so a frame skipped for an empty screen or a missing surface is included.
    ++frames_;
    const int width = Screen::width();
    const int height = Screen::height();
    if (width <= 0 || height <= 0 || !EnsureSurface(width, height)) return;
    collector_.Collect(scenes, camera.get(), width, height, fonts_.available(), list_);
    Draw(list_);
    texts_.EndFrame();
}

void SdlRenderer::Draw(const DrawList& list) {
    // The frame surface is never locked: it is made in memory, without RLE.
    shapes_.Begin(surface_);
    // The backdrop may already include leading commands: an opaque box over the whole surface
    // followed by a translucent veil over it returns 2, and the loop starts at the third command.
    // Clip commands skipped this way only lift clips, so starting unclipped is right.
    const std::size_t first = shapes_.PaintBackdrop(list, ToDrawColor(background));
    SDL_SetClipRect(surface_, nullptr);
    clip_ = nullptr;
    float pen = 0.0f;
    const std::vector<DrawCommand>& commands = list.commands();
    for (std::size_t i = first; i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        switch (command.shape) {
        case DrawShape::Clip: {
            const PixelRect* clip = command.clipped ? &command.clip : nullptr;
            // Points into the list's own command, so the list must stay unchanged while it is
            // drawn.
            clip_ = clip;
            shapes_.SetClip(clip);
            const SDL_Rect rect{command.clip.x, command.clip.y, command.clip.w, command.clip.h};
            SDL_SetClipRect(surface_, clip ? &rect : nullptr);
            break;
        }
        case DrawShape::Text: DrawTextPiece(list.text(command.first), command.color, pen); break;
        case DrawShape::Picture: DrawPictureCommand(command, list.picture(command.first)); break;
        default: shapes_.Fill(command, list); break;
        }
    }
    SDL_SetClipRect(surface_, nullptr);
}

void SdlRenderer::DrawTextPiece(const DrawText& text, DrawColor color, float& pen) {
    const float x = text.continuesLine ? pen : text.x;
    SDL_Surface* glyphs = texts_.Get(text, color);
    // A piece without a surface takes no width; the next one continues from the same place.
    if (!glyphs) {
        pen = x;
        return;
    }
    // The pen moves before the transparency test, so invisible text still holds its room. It keeps
    // fractions and only the blit rounds: from 10.4, a piece 20 wide is drawn at 10 and the next,
    // at 30.4, at 30.
    pen = x + static_cast<float>(glyphs->w);
    if (color.a == 0) return;
    SDL_SetSurfaceAlphaMod(glyphs, color.a);
    SDL_Rect target{static_cast<int>(std::lround(x)),
                    static_cast<int>(std::lround(text.centerY - static_cast<float>(glyphs->h) * 0.5f)), glyphs->w,
                    glyphs->h};
    SDL_BlitSurface(glyphs, nullptr, surface_, &target);
}

void SdlRenderer::DrawPictureCommand(const DrawCommand& command, const DrawPicture& picture) {
    const glm::vec2 lo = command.a;
    const glm::vec2 hi = command.b;
    const SpriteDrawing* drawing = FindSpriteDrawing(picture.name);
    const AtlasPicture* made =
        drawing ? atlas_.Get(picture.name, *drawing, picture.scale, hi.x - lo.x, hi.y - lo.y) : nullptr;
    if (picture.cropped) {
        // Both edges are rounded before the size is taken, so neighbouring crops meet: 10.4 to
        // 20.6 gives x 10 and width 11. The crop only narrows the painter's clip; the picture is
        // still scaled to its full box.
        const int x0 = static_cast<int>(std::lround(picture.showMin.x));
        const int y0 = static_cast<int>(std::lround(picture.showMin.y));
        PixelRect shown{x0, y0, static_cast<int>(std::lround(picture.showMax.x)) - x0,
                        static_cast<int>(std::lround(picture.showMax.y)) - y0};
        if (clip_) shown = Intersect(shown, *clip_);
        // Leaves before the painter's clip is touched, so there is nothing to restore.
        if (shown.empty()) return;
        shapes_.SetClip(&shown);
    }
    if (!made) {
        // Its drawing could not be made (reported once): its plain shape.
        const glm::vec4 look = drawing ? drawing->color : glm::vec4(1.0f);
        const DrawColor tint = command.color;
        // The tint is scaled to 0..1 here: white under a channel of 128 gives about 0.5. A name
        // without a drawing uses white, so it shows the tint itself.
        shapes_.FillRoundedRect(lo, hi, 0.0f,
                                ToDrawColor(look * glm::vec4(tint.r, tint.g, tint.b, tint.a) / 255.0f));
    } else if (drawing->sliced()) {
        DrawSliced(*made, lo, hi, command.color);
    } else {
        shapes_.FillPicture(made->page, made->rect, lo, hi, command.color);
    }
    if (picture.cropped) shapes_.SetClip(clip_);
}

void SdlRenderer::DrawSliced(const AtlasPicture& made, glm::vec2 lo, glm::vec2 hi, DrawColor tint) {
    // The border keeps its size; a box too small for it shrinks it evenly.
    float left = static_cast<float>(made.left);
    float right = static_cast<float>(made.right);
    float top = static_cast<float>(made.top);
    float bottom = static_cast<float>(made.bottom);
    const float width = hi.x - lo.x;
    const float height = hi.y - lo.y;
    // Each axis shrinks on its own: borders of 12 and 12 in a width of 12 become 6 and 6, which
    // leaves no middle column.
    if (left + right > width) {
        const float shrink = width / (left + right);
        left *= shrink;
        right *= shrink;
    }
    if (top + bottom > height) {
        const float shrink = height / (top + bottom);
        top *= shrink;
        bottom *= shrink;
    }
    const float xs[4] = {lo.x, lo.x + left, hi.x - right, hi.x};
    const float ys[4] = {lo.y, lo.y + top, hi.y - bottom, hi.y};
    const SDL_Rect& r = made.rect;
    // The source cuts keep the full border sizes, so a shrunken border is scaled down, not
    // cropped.
    const int us[4] = {r.x, r.x + made.left, r.x + r.w - made.right, r.x + r.w};
    const int vs[4] = {r.y, r.y + made.top, r.y + r.h - made.bottom, r.y + r.h};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const glm::vec2 min(xs[column], ys[row]);
            const glm::vec2 max(xs[column + 1], ys[row + 1]);
            // Neighbouring cells share their edge values and the painter goes by pixel centres, so
            // cells neither overlap nor leave gaps. Empty ones are passed over.
            if (!(max.x > min.x) || !(max.y > min.y)) continue;
            if (row == 1 && column == 1 && made.plainMiddle) {
                const DrawColor m = made.middle;
                const auto times = [](std::uint8_t a, std::uint8_t b) {
                    // Rounds to the nearest step: 200 by 128 gives 25727 / 255, so 100, and 255
                    // leaves the other value as it is.
                    return static_cast<std::uint8_t>((static_cast<unsigned>(a) * b + 127u) / 255u);
                };
                shapes_.FillRoundedRect(min, max, 0.0f,
                                        DrawColor{times(m.r, tint.r), times(m.g, tint.g), times(m.b, tint.b),
                                                  times(m.a, tint.a)});
                continue;
            }
            const SDL_Rect cell{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
            shapes_.FillPicture(made.page, cell, min, max, tint);
        }
    }
}

SDL_Color SdlRenderer::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return SDL_Color{0, 0, 0, 0};
    // Rows lie pitch bytes apart, which may be more than four times the width, so the step is
    // counted in bytes.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    Uint32 pixel = 0;
    SDL_memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof(pixel));
    SDL_Color c{0, 0, 0, 0};
    SDL_GetRGBA(pixel, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// Writes what the last drawn frame left in the surface; nothing is drawn again.
bool SdlRenderer::SaveScreenshot(const std::string& path) { return SavePng(surface_, path); }

std::vector<std::uint8_t> SdlRenderer::FramePng() const { return EncodePng(surface_); }

} // namespace engine
