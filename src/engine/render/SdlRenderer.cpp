#include "engine/render/SdlRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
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
    if (!surface_) {
        Log::Error(std::string("Nothing can be drawn: no frame surface: ") + SDL_GetError());
        return false;
    }
    // The frame is opaque: copying it to the window replaces what is there.
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
    return true;
}

void SdlRenderer::Render(SceneManager& scenes) {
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
    if (!shapes_.LeadingBoxesCover(list)) shapes_.Clear(ToDrawColor(background));
    SDL_SetClipRect(surface_, nullptr);
    float pen = 0.0f;
    for (const DrawCommand& command : list.commands()) {
        switch (command.shape) {
        case DrawShape::Clip: {
            const PixelRect* clip = command.clipped ? &command.clip : nullptr;
            shapes_.SetClip(clip);
            const SDL_Rect rect{command.clip.x, command.clip.y, command.clip.w, command.clip.h};
            SDL_SetClipRect(surface_, clip ? &rect : nullptr);
            break;
        }
        case DrawShape::Text: DrawTextPiece(list.text(command.first), command.color, pen); break;
        default: shapes_.Fill(command, list); break;
        }
    }
    SDL_SetClipRect(surface_, nullptr);
}

void SdlRenderer::DrawTextPiece(const DrawText& text, DrawColor color, float& pen) {
    const float x = text.continuesLine ? pen : text.x;
    SDL_Surface* glyphs = texts_.Get(text, color);
    if (!glyphs) {
        pen = x;
        return;
    }
    pen = x + static_cast<float>(glyphs->w);
    if (color.a == 0) return;
    SDL_SetSurfaceAlphaMod(glyphs, color.a);
    SDL_Rect target{static_cast<int>(std::lround(x)),
                    static_cast<int>(std::lround(text.centerY - static_cast<float>(glyphs->h) * 0.5f)), glyphs->w,
                    glyphs->h};
    SDL_BlitSurface(glyphs, nullptr, surface_, &target);
}

SDL_Color SdlRenderer::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return SDL_Color{0, 0, 0, 0};
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    Uint32 pixel = 0;
    SDL_memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof(pixel));
    SDL_Color c{0, 0, 0, 0};
    SDL_GetRGBA(pixel, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool SdlRenderer::SaveScreenshot(const std::string& path) { return SavePng(surface_, path); }

} // namespace engine
