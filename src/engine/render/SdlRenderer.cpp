#include "engine/render/SdlRenderer.h"

#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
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
    if (metricInstalled_) SetTextMetric(nullptr);
}

void SdlRenderer::FreeSurface() {
    // Text textures belong to the renderer they were made with.
    canvas_.ReleaseTextures();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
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
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error(std::string("Nothing can be drawn: no software renderer: ") + SDL_GetError());
        FreeSurface();
        return false;
    }
    // The frame is opaque: copying it to the window replaces what is there.
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

void SdlRenderer::Render(SceneManager& scenes) {
    ++frames_;
    const int width = Screen::width();
    const int height = Screen::height();
    if (width <= 0 || height <= 0 || !EnsureSurface(width, height)) return;

    const SDL_Color bg = ToSdlColor(background);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    Camera* view = camera.get();
    if (view && !(view->enabled() && view->gameObject()->activeInHierarchy())) view = nullptr;
    if (!view) view = WorldPass::FindCamera(scenes);
    if (view) {
        world_.Draw(scenes, *view, width, height, batch_);
        batch_.Flush(renderer_);
    }
    canvas_.Draw(scenes, renderer_, width, height, batch_, &fonts_);
    SDL_RenderFlush(renderer_);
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
