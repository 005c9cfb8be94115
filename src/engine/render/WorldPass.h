#pragma once
// Collects the world as a camera sees it, flat, into the draw list: sprite
// renderers as quads (or discs, by sprite name) in their colour, mesh
// renderers as their triangles in the colour they show, and ropes as thick
// polylines through their particles in the colour of their renderer, as wide
// as the particles, over the outline band of their material when it has one.
//
// A ModelOutline draws a band around the silhouette of the meshes below it,
// under them.
//
// What lies nearer the camera is drawn later, so a rope lying over another
// covers it where they cross: every rope segment is placed by its own
// distance. A rope's outer rim is a thin dark edge (square-ended along each
// segment, so a rope's own joints show none), which sets the rope on top
// apart from the one it crosses. A rope's path smoother may merge the
// elements that lie in line before they are drawn.
//
// Sorting layers come first (a renderer's own layer; a sorting
// group draws on "Default"), then sorting orders: a renderer's sorting order, or that
// of the nearest sorting group above it (then the renderer's own inside the
// group); distance to the camera next; hierarchy order last. Objects on
// layers outside the camera's culling mask are left out (not their children).
//
// Particle effects are drawn by their renderer's layer and order, at the
// distance of their object; those on a canvas's objects are the canvas
// pass's.
//
// Sprite masks are gathered on the way, each as its outline on the screen;
// a sprite that asks for masks is then cut by those that reach it, into the
// convex pieces inside them or outside them (ConvexClip).

#include <cstdint>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/ConvexClip.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rope/RopeWorldSegment.h"

namespace engine {

struct SpriteDrawing;

class Camera;
class Component;
class DrawList;
class DrawPartsCache;
struct DrawParts;
class GameObject;
class MeshFilter;
class MeshRenderer;
class RopeActor;
class RopePathSmoother;
class Scene;
class SceneManager;
class SpriteMask;

class WorldPass {
public:
    // Ropes are never thinner than this on screen (pixels, half width).
    static constexpr float kMinRopeHalfWidth = 1.0f;
    // A rope whose material has an outline colour and a positive outline
    // width is drawn over a band of that colour; each unit of width widens
    // the band by this share of the rope's width on either side.
    static constexpr const char* kRopeOutlineColorProperty = "_OutlineColor";
    static constexpr const char* kRopeOutlineWidthProperty = "_OutlineWidth";
    static constexpr float kRopeOutlineShare = 0.1f;
    // The dark edge along a rope's rim: this share of its half width (at
    // least kMinRopeEdgePixels), in the rope's colour darkened to this share.
    static constexpr float kRopeEdgeShare = 0.25f;
    static constexpr float kMinRopeEdgePixels = 1.0f;
    static constexpr float kRopeEdgeShade = 0.35f;
    // Segments of a round sprite's outline.
    static constexpr int kDiscSegments = 24;
    // Directions a mesh is shifted in to draw its outline band.
    static constexpr int kOutlineDirections = 8;

    // Adds the world's shapes for a surface of width x height pixels.
    void Collect(SceneManager& scenes, const Camera& camera, int width, int height, DrawPartsCache& parts,
                 DrawList& out);

private:
    enum class Kind { Sprite, Mesh, RopeSegment, RopeEdge, MeshOutline, Particles };
    struct Item {
        // The sorting layer's value, then the order within it.
        int layer = 0;
        int order = 0;
        int innerOrder = 0;
        // Outline bands go under everything else of their order.
        bool underlay = false;
        float depth = 0.0f;
        int sequence = 0;
        Kind kind = Kind::Sprite;
        // The component whose transform places a sprite or a mesh.
        const Component* source = nullptr;
        const MeshFilter* filter = nullptr;
        glm::vec2 a{0.0f};
        glm::vec2 b{0.0f};
        float halfWidth = 0.0f;
        bool disc = false;
        // The sprite has a drawing (shown over its box when it lies square
        // to the screen).
        const SpriteDrawing* drawing = nullptr;
        // Its drawing a quarter turned ("<sprite>_turned"), for a sprite
        // lying across the screen; null when it has none.
        const SpriteDrawing* turned = nullptr;
        // The tint of its drawing.
        glm::vec4 pictureColor{1.0f};
        SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
        glm::vec4 color{1.0f};
    };
    // A sprite mask of this frame and its outline on the screen.
    struct MaskShape {
        const SpriteMask* mask = nullptr;
        ConvexPolygon outline;
    };
    // The camera's view as plain numbers, read once per frame.
    struct Projection {
        glm::mat4 worldToCamera{1.0f};
        bool orthographic = false;
        float halfHeightPerDepth = 0.0f;
        float orthographicHalfHeight = 0.0f;
        float aspect = 1.0f;
        float nearClip = 0.0f;
        // The camera's viewport on the surface: top-left corner and size, in pixels.
        float left = 0.0f;
        float top = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
        glm::vec3 right{1.0f, 0.0f, 0.0f};
        // Surface pixel (top-left origin) and distance in front of the camera.
        glm::vec3 Project(const glm::vec3& world) const;
    };

    void Walk(GameObject* object, bool inGroup, int groupOrder);
    void WalkObject(GameObject* object, const DrawParts& parts, bool inGroup, int groupOrder);
    void AddRope(const RopeActor& actor, const MeshRenderer* renderer, const RopePathSmoother* smoother, int order,
                 int innerOrder);
    void AddOutline(GameObject* object, const glm::vec4& color, float width, bool inGroup, int groupOrder);
    // Projects the mesh's vertices; false when one lies behind the camera's
    // near plane or the mesh has none.
    bool ProjectMesh(const Item& item);
    void EmitMesh(const Item& item, glm::vec2 shift);
    void Emit(const Item& item);
    // The outline on the screen of a sprite sheet (or disc) laid on the
    // component's object; false when a corner lies behind the near plane.
    bool SpriteOutline(const Component& source, bool disc, ConvexPolygon& out) const;
    // The sprite's drawing over its box (points_); false when it cannot be.
    bool EmitPicture(const Item& item);
    // "<sprite>_turned" in a buffer kept from frame to frame.
    const std::string& TurnedName(const std::string& sprite);
    std::string turnedName_;
    // Draws the sprite outline in points_ cut by the masks that reach it.
    void EmitMasked(const Item& item);

    Projection view_;
    DrawPartsCache* parts_ = nullptr;
    DrawList* out_ = nullptr;
    std::vector<Item> items_;
    std::vector<glm::vec2> points_;
    // This frame's masks (the first maskCount_ entries; the rest keep their
    // buffers for the next frames), and the working pieces of a cut.
    std::vector<MaskShape> masks_;
    std::size_t maskCount_ = 0;
    PolygonPool pieces_;
    PolygonPool nextPieces_;
    ConvexPolygon cut_;
    ConvexCutter cutter_;
    std::vector<glm::vec3> projected_;
    std::vector<RopeWorldSegment> segments_;
    std::vector<const MeshRenderer*> outlined_;
    // The loaded scenes, asked for again each frame into the same buffer.
    std::vector<Scene*> scenes_;
    int sequence_ = 0;
    // Canvases above the object being walked.
    int canvasDepth_ = 0;
    // The layers the camera sees.
    std::uint32_t cullingMask_ = ~0u;
};

} // namespace engine
