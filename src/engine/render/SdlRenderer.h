#pragma once
// The software renderer: each frame the scene collector fills a draw list
// (the world from the camera, then the canvases) and this back-end draws it
// into an SDL surface the size of engine::Screen (no display needed): shapes
// by the ShapeBatch painter, sprite drawings from its atlas (DrawingAtlas;
// nine-sliced ones stretched between their borders), texts through the TTF
// font. The window shows
// that surface; screenshots save it. While it lives, texts are measured with
// its font (TtfTextMetric); its end puts the fixed-width rule back, so keep
// one at a time.
//
// Main thread only.

#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>
#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawingAtlas.h"
#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneCollector.h"
#include "engine/render/ShapeBatch.h"
#include "engine/render/TextSurfaces.h"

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
    // The last drawn frame as a PNG file in memory; empty before a frame.
    std::vector<std::uint8_t> FramePng() const;

    // The last frame (ARGB8888, the screen's size); null before the first.
    SDL_Surface* surface() const { return surface_; }
    // A pixel of the last frame, from the top-left corner, RGBA in 0..255.
    SDL_Color PixelAt(int x, int y) const;
    bool fontAvailable() const { return fonts_.available(); }
    // What the last frame was drawn from.
    const DrawList& drawList() const { return list_; }
    const DrawingAtlas& atlas() const { return atlas_; }

private:
    bool EnsureSurface(int width, int height);
    void FreeSurface();
    void Draw(const DrawList& list);
    // Blits a text piece; `pen` is where the line's next piece starts.
    void DrawTextPiece(const DrawText& text, DrawColor color, float& pen);
    void DrawPictureCommand(const DrawCommand& command, const DrawPicture& picture);
    void DrawSliced(const AtlasPicture& made, glm::vec2 lo, glm::vec2 hi, DrawColor tint);

    FontCache fonts_;
    TextSurfaces texts_{fonts_};
    SDL_Surface* surface_ = nullptr;
    SceneCollector collector_;
    DrawList list_;
    ShapeBatch shapes_;
    DrawingAtlas atlas_;
    // The clip of the commands being drawn (null: none).
    const PixelRect* clip_ = nullptr;
    int frames_ = 0;
    bool metricInstalled_ = false;
};

} // namespace engine
