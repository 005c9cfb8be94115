#pragma once
// The software renderer: draws each frame into an SDL surface the size of
// engine::Screen (no display needed), first the world from the board camera,
// then the canvases. The window shows that surface; screenshots save it.
// While it lives, texts are measured with its font (TtfTextMetric); its end
// puts the fixed-width rule back, so keep one at a time.
//
// Main thread only.

#include <memory>
#include <string>

#include <SDL.h>
#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "engine/render/CanvasPass.h"
#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeBatch.h"
#include "engine/render/WorldPass.h"

namespace engine {

class Camera;

class SdlRenderer : public Renderer {
public:
    // The colour behind everything: a calm dark blue-grey table.
    static constexpr glm::vec4 kDefaultBackground{0.16f, 0.18f, 0.22f, 1.0f};

    explicit SdlRenderer(std::string fontPath = FontCache::kDefaultFontPath);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // The camera the world is drawn from; when unset (or gone) the first
    // active camera tagged "MainCamera", else the first active camera.
    Ref<Camera> camera;
    glm::vec4 background = kDefaultBackground;

    void Render(SceneManager& scenes) override;
    int framesRendered() const override { return frames_; }
    bool SaveScreenshot(const std::string& path) override;

    // The last frame (ARGB8888, the screen's size); null before the first.
    SDL_Surface* surface() const { return surface_; }
    // A pixel of the last frame, from the top-left corner, RGBA in 0..255.
    SDL_Color PixelAt(int x, int y) const;
    bool fontAvailable() const { return fonts_.available(); }
    const CanvasPass& canvasPass() const { return canvas_; }

private:
    bool EnsureSurface(int width, int height);
    void FreeSurface();

    FontCache fonts_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    ShapeBatch batch_;
    WorldPass world_;
    CanvasPass canvas_;
    int frames_ = 0;
    bool metricInstalled_ = false;
};

} // namespace engine
