#pragma once
// Draws the canvases over the world, canvas by canvas in sorting order and
// inside each in hierarchy order (a parent under its children): every
// active graphic's triangles in their colours, images as rounded rectangles
// or discs in the colour their sprite name stands for (tinted by the image
// colour; filled images show their fill), and texts through the TTF font.
// Skeleton graphics (animated pictures) are drawn as a picture named after
// their skeleton. The graphic that shows a pressable widget's state takes
// the widget's tint (faded while it cannot be pressed, darker while held).
// Canvas group alphas multiply into the colours; masks and rect masks clip
// what lies below them to their boxes. Canvas units are screen pixels from
// the lower-left corner after the canvas scaler's scaling.
//
// World-space canvases are not drawn.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/SpritePalette.h"

namespace engine {

class Canvas;
class FontCache;
class GameObject;
class Graphic;
class Image;
class SceneManager;
class ShapeBatch;
class Text;

class CanvasPass {
public:
    // Rounded corners of an image: this fraction of its shorter side, at
    // most kMaxCornerRadius canvas units, like a phone game's buttons.
    static constexpr float kCornerRadiusFraction = 0.2f;
    static constexpr float kMaxCornerRadius = 16.0f;

    CanvasPass() = default;
    ~CanvasPass();
    CanvasPass(const CanvasPass&) = delete;
    CanvasPass& operator=(const CanvasPass&) = delete;

    // Draws onto the renderer's target of width x height pixels; fonts may
    // be null (texts are then left out).
    void Draw(SceneManager& scenes, SDL_Renderer* renderer, int width, int height, ShapeBatch& batch,
              FontCache* fonts);

    // Frees the text textures (before their SDL renderer goes).
    void ReleaseTextures();
    // Texts kept as textures from the last frame (for tests).
    std::size_t cachedTextCount() const { return textCache_.size(); }

private:
    struct Clip {
        bool active = false;
        SDL_Rect rect{0, 0, 0, 0};
    };
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastFrame = 0;
    };

    void CollectCanvases(GameObject* object);
    void Walk(GameObject* object, const Canvas* owner, Clip clip);
    void DrawGraphic(Graphic& graphic, const Clip& clip);
    void DrawImage(const Image& image, const std::vector<glm::vec2>& corners, const glm::vec4& color);
    void DrawNamedBox(const std::string& name, const Canvas* canvas, const std::vector<glm::vec2>& corners,
                      const glm::vec4& tint);
    void DrawShape(SpriteShape shape, const Canvas* canvas, glm::vec2 lo, glm::vec2 hi, const glm::vec4& color);
    void DrawText(Text& text, float alpha);
    void DrawTextPiece(const std::string& utf8, int pixelSize, int style, const glm::vec4& color, float alpha,
                       float x, float y, float& advance);
    void UseClip(const Clip& clip);
    Clip ClipOf(GameObject* object, const Clip& parent) const;
    glm::vec2 ToSurface(const glm::vec3& canvasPoint) const {
        return {canvasPoint.x, static_cast<float>(height_) - canvasPoint.y};
    }
    void DropUnusedTexts();

    SDL_Renderer* renderer_ = nullptr;
    ShapeBatch* batch_ = nullptr;
    FontCache* fonts_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::uint64_t frame_ = 0;
    Clip current_;
    std::vector<Canvas*> canvases_;
    std::vector<glm::vec2> corners_;
    std::unordered_map<std::string, CachedText> textCache_;
    std::string key_;
};

} // namespace engine
