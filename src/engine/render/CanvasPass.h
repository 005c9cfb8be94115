#pragma once
// Collects the canvases over the world into the draw list, canvas by canvas
// in sorting order and inside each in hierarchy order (a parent under its
// children): every active graphic's triangles in their colours, images of
// sprites without a drawing as
// rounded rectangles or discs in the colour their sprite name stands for
// (tinted by the image colour; filled images show their fill), and texts as
// pieces of one style and colour. A sprite with a drawing (SpriteDrawings)
// is drawn as that picture, tinted by the image colour; the others as
// plain shapes. Skeleton graphics (animated pictures) are
// drawn as a picture named after their skeleton. The graphic that shows a
// pressable widget's state takes the widget's tint (faded while it cannot be
// pressed, darker while held). Canvas group alphas multiply into the
// colours; masks and rect masks clip what lies below them to their boxes.
// Canvas units are screen pixels from the lower-left corner after the
// canvas scaler's scaling.
//
// Particle effects on a canvas's objects are drawn over that canvas, in
// hierarchy order, clipped by the masks above them and faded by their
// canvas groups.
//
// World-space canvases are not drawn. Tiled images repeat their sprite.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/DrawParts.h"
#include "engine/render/SpritePalette.h"
#include "engine/ui/RichText.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class Image;
class ParticleSystem;
class Scene;
class SceneManager;
class SkeletonGraphic;
class Text;
class TextMetric;

class CanvasPass {
public:
    // The most frames an animation's pictures may have.
    static constexpr int kMaxSkeletonFrames = 8;
    // Rounded corners of an image: this fraction of its shorter side, at
    // most kMaxCornerRadius canvas units, like a phone game's buttons.
    static constexpr float kCornerRadiusFraction = 0.2f;
    static constexpr float kMaxCornerRadius = 16.0f;

    // Adds the canvases' shapes and texts for a surface of width x height
    // pixels; without texts, texts are left out.
    // Only the canvases behind the world when behindWorld, else only the others.
    void Collect(SceneManager& scenes, int width, int height, bool texts, DrawPartsCache& parts, DrawList& out,
                 bool behindWorld = false);
    // A tiled image repeats its sprite at the sprite's size, or at this many
    // canvas units when the sprite has no size; neighbouring tiles are drawn
    // in two shades so the repeat shows.
    static constexpr float kDefaultTileSize = 120.0f;
    static constexpr float kTileShade = 0.85f;

private:
    struct Clip {
        bool active = false;
        PixelRect rect;
    };
    // What the canvas groups above an object let through.
    struct Groups {
        float alpha = 1.0f;
        bool interactable = true;
    };
    // A canvas drawn on its own, with what its tree shares.
    struct Root {
        const Canvas* canvas = nullptr;
        int order = 0;
        // Place in the scenes' order, which breaks ties of order.
        std::size_t sequence = 0;
        // Canvas units to pixels: the scale of the topmost canvas.
        float scale = 1.0f;
        Groups above;
    };

    void FindCanvases(GameObject* object, const Canvas* topmost, bool behindWorld);
    void DrawTiles(const Image& image, glm::vec2 lo, glm::vec2 hi, const glm::vec4& color, const Root& root);
    Groups GroupsAbove(const GameObject* object);
    static Groups Apply(const DrawParts& parts, Groups outer);
    void Walk(GameObject* object, const Root& root, Clip clip, Groups groups);
    void DrawGraphic(const DrawParts& parts, const DrawParts::GraphicPart& part, const Clip& clip,
                     const Groups& groups, const Root& root);
    void DrawImage(const Image& image, const glm::vec4& color, const Root& root);
    // Narrows the box to the part a horizontal or vertical fill covers;
    // false when nothing is filled.
    static bool FillPart(const Image& image, glm::vec2& lo, glm::vec2& hi);
    // Narrows the box to the largest of `size`'s proportions centred in it.
    static void FitInside(glm::vec2 size, glm::vec2& lo, glm::vec2& hi);
    void DrawNamedBox(const std::string& name, const glm::vec4& tint, const Root& root);
    // The picture an animated picture shows now, while an animation plays
    // on its first track: "<skeleton>_<animation>" when there is a drawing
    // of that name; else its frames "<skeleton>_<animation>_0", "_1", ...,
    // each shown for an equal share of the animation's pass; else the
    // skeleton's own name.
    const std::string& PictureOfSkeleton(const SkeletonGraphic& skeleton);
    void DrawShape(SpriteShape shape, float scale, glm::vec2 lo, glm::vec2 hi, const glm::vec4& color);
    void DrawText(Text& text, float alpha);
    // Draws the effects the canvas's walk found.
    void DrawEffects();

    // A text's lines cut into pieces of one run each, as DrawText draws
    // them, and everything they were laid out from: a label drawn again as
    // it was is not laid out again (laying out allocates, and best fit lays
    // the text out at every size it tries).
    struct TextLayout {
        std::string text;
        int fontSize = 0;
        float lineSpacing = 0.0f;
        bool richText = false;
        bool bestFit = false;
        int minSize = 0;
        int maxSize = 0;
        int horizontalOverflow = 0;
        int verticalOverflow = 0;
        glm::vec4 color{0.0f};
        float boxWidth = 0.0f;
        float boxHeight = 0.0f;
        const TextMetric* metric = nullptr;

        int size = 0;  // the font size drawn
        std::vector<RichTextRun> runs;
        struct Piece {
            std::string utf8;
            int run = 0;
        };
        struct Line {
            float width = 0.0f;
            std::size_t firstPiece = 0;
            std::size_t pieces = 0;
        };
        std::vector<Line> lines;
        std::vector<Piece> pieces;
        std::uint64_t lastCollect = 0;
    };
    // The text's layout, laid out again when what it depends on changed.
    const TextLayout& LayoutOf(const Text& text, float boxWidth, float boxHeight);
    void UseClip(const Clip& clip);
    Clip ClipOf(const DrawParts& parts, const Clip& parent) const;
    glm::vec2 ToSurface(const glm::vec3& canvasPoint) const {
        return {canvasPoint.x, static_cast<float>(height_) - canvasPoint.y};
    }

    DrawPartsCache* parts_ = nullptr;
    DrawList* out_ = nullptr;
    bool texts_ = false;
    int width_ = 0;
    int height_ = 0;
    std::vector<Root> roots_;
    // The particle effects of the canvas being walked, drawn after it.
    struct Effect {
        const ParticleSystem* system = nullptr;
        Clip clip;
        float alpha = 1.0f;
    };
    std::vector<Effect> effects_;
    // The loaded scenes, asked for again each frame into the same buffer.
    std::vector<Scene*> scenes_;
    std::vector<glm::vec2> corners_;
    // The name PictureOfSkeleton made last (kept for its capacity).
    std::string framePicture_;
    std::vector<const GameObject*> chain_;
    std::u32string visible_;
    std::vector<int> runOf_;
    // By label; a layout no collection used for a while is dropped.
    std::unordered_map<const Text*, TextLayout> textLayouts_;
    std::uint64_t collects_ = 0;
};

} // namespace engine
