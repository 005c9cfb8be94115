#pragma once
// The components a scene object is drawn with, found by type once and kept
// until the object gains or loses a component, so the passes read them
// without searching its components every frame. Each kind holds the first
// live component of that kind on the object, as GetComponent finds it.
//
// Main thread only.

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Camera;
class Canvas;
class CanvasGroup;
class GameObject;
class Graphic;
class Mask;
class MaskableGraphic;
class MeshFilter;
class MeshRenderer;
class ModelOutline;
class ParticleSystem;
class ParticleSystemRenderer;
class RectMask2D;
class RectTransform;
class RopeActor;
class RopePathSmoother;
class Selectable;
class SortingGroup;
class SpriteMask;
class SpriteRenderer;

// How the canvas pass draws a graphic.
enum class GraphicKind : std::uint8_t { Plain, Image, Text, Skeleton };

struct DrawParts {
    // The world.
    Camera* camera = nullptr;
    SortingGroup* sortingGroup = nullptr;
    ModelOutline* outline = nullptr;
    RopeActor* rope = nullptr;
    RopePathSmoother* ropeSmoother = nullptr;
    MeshRenderer* meshRenderer = nullptr;
    MeshFilter* meshFilter = nullptr;
    SpriteRenderer* sprite = nullptr;
    SpriteMask* spriteMask = nullptr;
    // A particle effect, on the board or on a canvas.
    ParticleSystem* particles = nullptr;
    ParticleSystemRenderer* particleRenderer = nullptr;
    // The canvases.
    Canvas* canvas = nullptr;
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;
    Selectable* selectable = nullptr;
    RectTransform* rect = nullptr;
    // Every canvas group, and every graphic in the object's order.
    std::vector<CanvasGroup*> canvasGroups;
    struct GraphicPart {
        Graphic* graphic = nullptr;
        GraphicKind kind = GraphicKind::Plain;
        // The graphic again when masks can clip it (its flag is read live).
        const MaskableGraphic* maskable = nullptr;
    };
    std::vector<GraphicPart> graphics;
};

class DrawPartsCache {
public:
    // Frames an object may go undrawn before its entry is dropped.
    static constexpr std::uint64_t kKeepFrames = 120;

    // The object's parts, found again only when its components changed.
    const DrawParts& Of(const GameObject& object);
    // Ends a frame: drops the entries of objects not drawn for a while.
    void EndFrame();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::uint32_t componentsVersion = 0;
        std::uint64_t lastFrame = 0;
        DrawParts parts;
    };
    static void Find(const GameObject& object, DrawParts& parts);

    // By instance id, which no other object ever has.
    std::unordered_map<int, Entry> entries_;
    std::uint64_t frame_ = 1;
};

} // namespace engine
