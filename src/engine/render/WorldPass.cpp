/*
 * Turns the loaded scenes, as one camera sees them, into a flat, back-to-front draw list. Collect
 * sets up the projection, walks the object trees to gather items and mask shapes, sorts the items,
 * then emits each as triangles, segments, polygons, pictures or particles. Emission waits for the
 * whole walk because a mask may come later in the tree than a sprite it cuts. Scratch buffers such
 * as points_ and projected_ are members shared between steps: one method fills them and the next
 * reads them, so the call order matters and a pass cannot be re-entered.
 */
#include "engine/render/WorldPass.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/ParticleSystemRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawParts.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelOutline.h"
#include "engine/render/ParticleDraw.h"
#include "engine/render/ShownColor.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteDrawings.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpritePalette.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopePathSmoother.h"
#include "engine/rope/RopeSolver.h"

namespace engine {

namespace {

constexpr float kDegToRad = 0.0174532925f;
constexpr float kTwoPi = 6.28318530718f;
// How far (pixels) a corner may lie off its box's edge for the box to count
// as square to the screen.
constexpr float kSquarePixels = 0.5f;

bool HasTriangles(const MeshFilter* filter) {
    return filter && filter->sharedMesh && !filter->sharedMesh->triangles.empty();
}

} // namespace

// Maps a world point to surface pixels, with y counted downward, and keeps its camera-space depth
// in z for sorting and near-plane tests. In an orthographic view of half height 5 on a viewport
// 1000 high at top 0, a point 2.5 above the centre has vy = 0.5 and lands at y = 250. In
// perspective the half height grows with depth, so callers must check z against nearClip before
// they use x and y.
glm::vec3 WorldPass::Projection::Project(const glm::vec3& world) const {
    const glm::vec3 local = glm::vec3(worldToCamera * glm::vec4(world, 1.0f));
    const float halfH = orthographic ? orthographicHalfHeight : local.z * halfHeightPerDepth;
    const float halfW = halfH * aspect;
    const float vx = halfW != 0.0f ? local.x / halfW : 0.0f;
    const float vy = halfH != 0.0f ? local.y / halfH : 0.0f;
    return {left + (vx + 1.0f) * 0.5f * width, top + (1.0f - vy) * 0.5f * height, local.z};
}

void WorldPass::Collect(SceneManager& scenes, const Camera& camera, int width, int height, DrawPartsCache& parts,
                        DrawList& out) {
    const Transform* t = camera.transform();
    const glm::quat rotation = t->rotation();
    // Built from position and rotation only, so the scale of the camera's object does not stretch
    // the view.
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), t->position()) * glm::mat4_cast(rotation);
    view_.worldToCamera = glm::inverse(cameraToWorld);
    view_.orthographic = camera.orthographic;
    view_.halfHeightPerDepth = std::tan(camera.fieldOfView * kDegToRad * 0.5f);
    view_.orthographicHalfHeight = camera.orthographicSize;
    // The camera's rect is a share of the surface from its lower-left corner.
    const float surfaceWidth = static_cast<float>(width);
    const float surfaceHeight = static_cast<float>(height);
    view_.left = camera.rect.x * surfaceWidth;
    // The rect counts from the bottom and pixels from the top. A rect with y 0 and height 0.4 on a
    // surface 1000 high gives top = 600, the lowest 400 rows.
    view_.top = (1.0f - camera.rect.y - camera.rect.height) * surfaceHeight;
    view_.width = camera.rect.width * surfaceWidth;
    view_.height = camera.rect.height * surfaceHeight;
    view_.aspect = view_.height > 0.0f ? view_.width / view_.height : 1.0f;
    // The huge negative value in effect switches the near test off for orthographic cameras, which
    // also show what lies behind their position.
    view_.nearClip = camera.orthographic ? -1e30f : camera.nearClipPlane;
    // The camera's right direction in world space. Projecting a point and the same point moved
    // along it tells how many pixels a world length covers there.
    view_.right = rotation * glm::vec3(1.0f, 0.0f, 0.0f);

    // Walk and Emit read these two pointers, so both work only inside Collect, which clears them
    // at the end.
    parts_ = &parts;
    out_ = &out;
    items_.clear();
    // Only the count is reset; the entries of masks_ stay, so their outline storage is used again
    // in the next pass.
    maskCount_ = 0;
    sequence_ = 0;
    canvasDepth_ = 0;
    cullingMask_ = camera.cullingMask;
    scenes.LoadedScenes(scenes_);
    for (Scene* scene : scenes_)
        if (scene)
            for (const auto& root : scene->roots()) Walk(root.get(), false, 0);
    // Layer, order and inner order decide first; among equals, underlays go first, then farther
    // items before nearer ones, so depth 10 is drawn before depth 4. The sequence number is unique
    // to each item, which makes ties come out in gathering order even though std::sort is not
    // stable.
    std::sort(items_.begin(), items_.end(), [](const Item& l, const Item& r) {
        if (l.layer != r.layer) return l.layer < r.layer;
        if (l.order != r.order) return l.order < r.order;
        if (l.innerOrder != r.innerOrder) return l.innerOrder < r.innerOrder;
        if (l.underlay != r.underlay) return l.underlay;
        if (l.depth != r.depth) return l.depth > r.depth;
        return l.sequence < r.sequence;
    });
    for (const Item& item : items_) Emit(item);
    parts_ = nullptr;
    out_ = nullptr;
}

// Skips an inactive object with its whole branch. The canvas depth is a counter rather than a
// flag, so leaving a nested canvas does not end the outer one.
void WorldPass::Walk(GameObject* object, bool inGroup, int groupOrder) {
    if (!object->activeSelf()) return;
    const DrawParts& parts = parts_->Of(*object);
    if (parts.canvas) {
        ++canvasDepth_;
        WalkObject(object, parts, inGroup, groupOrder);
        --canvasDepth_;
        return;
    }
    WalkObject(object, parts, inGroup, groupOrder);
}

void WorldPass::WalkObject(GameObject* object, const DrawParts& parts, bool inGroup, int groupOrder) {
    const int layer = object->layer();
    // A layer missing from the culling mask hides this object alone; its children are still walked
    // and judged by their own layers. With mask 1, an object on layer 5 tests 1 & 32 = 0 and is
    // skipped. The range check keeps the shift within 32 bits, and a layer outside it is drawn.
    if (layer >= 0 && layer < 32 && !(cullingMask_ & (1u << layer))) {
        for (const auto& child : object->children()) Walk(child.get(), inGroup, groupOrder);
        return;
    }
    // A nested group replaces the order of the group around it for its whole branch.
    if (parts.sortingGroup && parts.sortingGroup->enabled()) {
        inGroup = true;
        groupOrder = parts.sortingGroup->sortingOrder;
    }
    // Returns the outer and inner order. An own order of 7 gives (7, 0) outside a group and (3, 7)
    // in a group of order 3, so a group's members sort among themselves without mixing with other
    // orders.
    auto orders = [&](int own) { return inGroup ? std::pair{groupOrder, own} : std::pair{own, 0}; };
    if (parts.outline && parts.outline->enabled() && parts.outline->width > 0.0f)
        AddOutline(object, parts.outline->color, parts.outline->width, inGroup, groupOrder);

    const MeshRenderer* meshRenderer = parts.meshRenderer;
    // An enabled rope takes the place of the object's mesh: the mesh branch below is not tried,
    // even when the rope is hidden.
    if (parts.rope && parts.rope->enabled()) {
        // A rope's renderer only gives the rope its colour and order; a
        // disabled renderer hides the rope.
        if (!meshRenderer || meshRenderer->enabled()) {
            auto [order, inner] = orders(meshRenderer ? meshRenderer->sortingOrder : 0);
            const RopePathSmoother* smoother =
                parts.ropeSmoother && parts.ropeSmoother->enabled() ? parts.ropeSmoother : nullptr;
            AddRope(*parts.rope, meshRenderer, smoother, order, inner);
        }
    } else if (meshRenderer && meshRenderer->enabled() && HasTriangles(parts.meshFilter)) {
        auto [order, inner] = orders(meshRenderer->sortingOrder);
        Item item;
        // In a group the item's own sorting layer is ignored and 0 is used, so the members are not
        // spread over several layers.
        item.layer = inGroup ? 0 : SortingLayer::GetLayerValueFromName(meshRenderer->sortingLayerName);
        item.order = order;
        item.innerOrder = inner;
        item.depth = view_.Project(object->transform()->position()).z;
        item.sequence = sequence_++;
        item.kind = Kind::Mesh;
        item.source = meshRenderer;
        item.filter = parts.meshFilter;
        item.color = ShownColor(*meshRenderer);
        items_.push_back(item);
    }
    if (const SpriteMask* mask = parts.spriteMask; mask && mask->enabled()) {
        // The slot at maskCount_ is filled first and counted only if its outline could be
        // projected. A failed mask leaves the slot to be overwritten by the next one.
        if (maskCount_ == masks_.size()) masks_.emplace_back();
        MaskShape& shape = masks_[maskCount_];
        shape.mask = mask;
        if (SpriteOutline(*mask, LookOfSprite(mask->sprite).shape == SpriteShape::Disc, shape.outline)) ++maskCount_;
    }
    if (const SpriteRenderer* sprite = parts.sprite; sprite && sprite->enabled()) {
        auto [order, inner] = orders(sprite->sortingOrder);
        Item item;
        item.layer = inGroup ? 0 : SortingLayer::GetLayerValueFromName(sprite->sortingLayerName);
        item.order = order;
        item.innerOrder = inner;
        item.depth = view_.Project(object->transform()->position()).z;
        item.sequence = sequence_++;
        item.kind = Kind::Sprite;
        item.source = sprite;
        const SpriteLook look = LookOfSprite(sprite->sprite);
        // The named colour and the sprite's colour multiply, so a white sprite colour leaves the
        // named colour as it is.
        item.color = sprite->color * (look.namedColor ? look.color : glm::vec4(1.0f));
        item.disc = look.shape == SpriteShape::Disc;
        // Whole pictures (a lock, a mark) show their drawing; plates and
        // backgrounds keep their plain colour.
        const SpriteDrawing* drawing = look.drawn ? FindSpriteDrawing(sprite->sprite) : nullptr;
        item.drawing = drawing && !drawing->sliced() ? drawing : nullptr;
        // The turned drawing is looked up only for sprites that have an upright one; it stays null
        // when there is none under the turned name.
        item.turned = item.drawing ? FindSpriteDrawing(TurnedName(sprite->sprite)) : nullptr;
        // A drawing carries its own colours: only the sprite's colour tints it.
        if (item.drawing) item.pictureColor = sprite->color;
        item.maskInteraction = sprite->maskInteraction;
        items_.push_back(item);
    }
    if (const ParticleSystem* effect = parts.particles;
        effect && canvasDepth_ == 0 && effect->enabled() && effect->particleCount() > 0) {
        const ParticleSystemRenderer* renderer = parts.particleRenderer;
        if (!renderer || renderer->enabled()) {
            auto [order, inner] = orders(renderer ? renderer->sortingOrder : 0);
            Item item;
            item.layer = inGroup || !renderer ? 0 : SortingLayer::GetLayerValueFromName(renderer->sortingLayerName);
            item.order = order;
            item.innerOrder = inner;
            item.depth = view_.Project(object->transform()->position()).z;
            item.sequence = sequence_++;
            item.kind = Kind::Particles;
            item.source = effect;
            items_.push_back(item);
        }
    }
    for (const auto& child : object->children()) Walk(child.get(), inGroup, groupOrder);
}

// Adds up to three items per segment: a darker rim, the fill, and an outline band beneath. Each
// segment is sorted by its own depth, so ropes can pass over and under each other along their
// length.
void WorldPass::AddRope(const RopeActor& actor, const MeshRenderer* renderer, const RopePathSmoother* smoother,
                        int order, int innerOrder) {
    const RopeSolver* solver = actor.solver();
    // Without a solver there are no particle colours to read, so the rope is not drawn.
    if (!solver) return;
    actor.WorldSegments(segments_);
    if (smoother) smoother->Apply(segments_);
    const auto& colors = solver->colors();
    const glm::vec4 ropeColor = renderer ? ShownColor(*renderer) : glm::vec4(1.0f);
    // A rope material with an outline draws a band of its outline colour
    // along the rope, under the ropes of its order.
    const Material* material = renderer ? renderer->material() : nullptr;
    const float outline = material && material->HasColor(kRopeOutlineColorProperty)
                              ? material->GetFloat(kRopeOutlineWidthProperty)
                              : 0.0f;
    // A width above zero implies a material, since the width is read only when there is one; that
    // is why it can be used here without another check.
    const glm::vec4 outlineColor = outline > 0.0f ? material->GetColor(kRopeOutlineColorProperty) : glm::vec4(0.0f);
    for (const RopeWorldSegment& segment : segments_) {
        const glm::vec3 s1 = view_.Project(segment.a);
        const glm::vec3 s2 = view_.Project(segment.b);
        // A segment with either end at or before the near plane is dropped whole rather than cut.
        if (s1.z <= view_.nearClip || s2.z <= view_.nearClip) continue;
        const glm::vec3 mid = (segment.a + segment.b) * 0.5f;
        const glm::vec3 sm = view_.Project(mid);
        // Gives the radius in pixels at the segment's middle. At 100 pixels per unit, a radius of
        // 0.05 becomes 5 pixels, unless the minimum half width is larger.
        const glm::vec3 se = view_.Project(mid + view_.right * segment.radius);
        Item item;
        item.order = order;
        item.innerOrder = innerOrder;
        item.depth = (s1.z + s2.z) * 0.5f;
        item.sequence = sequence_++;
        item.kind = Kind::RopeSegment;
        item.source = &actor;
        item.a = glm::vec2(s1);
        item.b = glm::vec2(s2);
        item.halfWidth = std::max(kMinRopeHalfWidth, glm::length(glm::vec2(se) - glm::vec2(sm)));
        // With no renderer, the whole segment takes the solver's colour for its first particle, so
        // that index must lie within the solver's colours.
        item.color = renderer ? ropeColor : colors[static_cast<std::size_t>(segment.particle1)];
        // The edge first, at the segment's full width, then the fill inside
        // it; both at the segment's distance, so they go over or under
        // another rope together.
        const float fullHalfWidth = item.halfWidth;
        const float edge = std::max(kMinRopeEdgePixels, fullHalfWidth * kRopeEdgeShare);
        // With a half width of 10 and an edge of 2, the rim is drawn at 10 and the fill at 8. A
        // segment no wider than its edge gets only the fill, at full width. The rim keeps the
        // lower sequence number, which puts it under the fill at equal depth.
        if (item.halfWidth > edge) {
            Item rim = item;
            rim.kind = Kind::RopeEdge;
            rim.color = glm::vec4(glm::vec3(item.color) * kRopeEdgeShade, item.color.a);
            items_.push_back(rim);
            item.sequence = sequence_++;
            item.halfWidth -= edge;
        }
        items_.push_back(item);
        if (outline > 0.0f) {
            // The fill may have been narrowed above, so the band starts again from the full width.
            // Although it is added last, the underlay flag sorts it before the rims and fills of
            // the same order.
            item.halfWidth = fullHalfWidth;
            item.underlay = true;
            item.sequence = sequence_++;
            item.halfWidth *= 1.0f + outline * kRopeOutlineShare;
            item.color = outlineColor;
            items_.push_back(item);
        }
    }
}

void WorldPass::AddOutline(GameObject* object, const glm::vec4& color, float width, bool inGroup, int groupOrder) {
    // The meshes the band goes around, and the lowest order among them, so
    // the band lies under all of them.
    outlined_.clear();
    int lowest = INT_MAX;
    // The lambda receives itself as an argument because it has no name to call itself by. Inactive
    // branches are skipped, and objects with a rope are passed over while their children are still
    // searched.
    auto gather = [&](auto&& self, GameObject* at) -> void {
        if (!at->activeSelf()) return;
        const DrawParts& parts = parts_->Of(*at);
        const MeshRenderer* renderer = parts.meshRenderer;
        if (renderer && renderer->enabled() && HasTriangles(parts.meshFilter) && !parts.rope) {
            outlined_.push_back(renderer);
            lowest = std::min(lowest, renderer->sortingOrder);
        }
        for (const auto& child : at->children()) self(self, child.get());
    };
    gather(gather, object);
    for (const MeshRenderer* renderer : outlined_) {
        Item item;
        // Meshes of orders 4 and 2 put the band at order 2, or at inner order 2 within a group.
        // The INT_MAX start value never reaches an item, because this loop runs only if a mesh was
        // found.
        item.order = inGroup ? groupOrder : lowest;
        item.innerOrder = inGroup ? lowest : 0;
        item.underlay = true;
        item.depth = view_.Project(renderer->transform()->position()).z;
        item.sequence = sequence_++;
        item.kind = Kind::MeshOutline;
        item.source = renderer;
        item.filter = parts_->Of(*renderer->gameObject()).meshFilter;
        // For an outline item, halfWidth holds the band's width in pixels.
        item.halfWidth = width;
        item.color = color;
        items_.push_back(item);
    }
}

// Projects each vertex once into projected_, at the same index as in the mesh, so triangles
// sharing a vertex reuse it. EmitMesh depends on this having run for the same item.
bool WorldPass::ProjectMesh(const Item& item) {
    const Mesh& mesh = *item.filter->sharedMesh;
    const glm::mat4 m = item.source->transform()->localToWorldMatrix();
    projected_.clear();
    for (const glm::vec3& v : mesh.vertices) projected_.push_back(view_.Project(glm::vec3(m * glm::vec4(v, 1.0f))));
    return !projected_.empty();
}

void WorldPass::EmitMesh(const Item& item, glm::vec2 shift) {
    const std::vector<int>& triangles = item.filter->sharedMesh->triangles;
    const int vertexCount = static_cast<int>(projected_.size());
    // Only complete triples are read: 7 indices give two triangles and the last index is ignored.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        glm::vec2 corner[3];
        bool ok = true;
        for (std::size_t k = 0; k < 3 && ok; ++k) {
            const int index = triangles[i + k];
            // An index outside the vertices drops this triangle alone, and so does a corner at or
            // before the near plane.
            if (index < 0 || index >= vertexCount) {
                ok = false;
                break;
            }
            const glm::vec3& s = projected_[static_cast<std::size_t>(index)];
            ok = s.z > view_.nearClip;
            corner[k] = glm::vec2(s) + shift;
        }
        if (ok) out_->AddTriangle(corner[0], corner[1], corner[2], item.color);
    }
}

void WorldPass::Emit(const Item& item) {
    switch (item.kind) {
    case Kind::RopeSegment:
        out_->AddThickSegment(item.a, item.b, item.halfWidth, item.color, true);
        break;
    case Kind::RopeEdge:
        out_->AddThickSegment(item.a, item.b, item.halfWidth, item.color, false);
        break;
    case Kind::Sprite: {
        // Leaves the outline in points_, which EmitPicture and EmitMasked read; they must not run
        // before it succeeds.
        if (!SpriteOutline(*item.source, item.disc, points_)) return;
        // Only an unmasked sprite can show its picture, and it falls back to the plain polygon
        // when EmitPicture declines. A masked one is cut as a plain coloured shape.
        if (item.maskInteraction == SpriteMaskInteraction::None) {
            if (item.drawing && EmitPicture(item)) break;
            out_->AddConvexPolygon(points_.data(), static_cast<int>(points_.size()), item.color);
            break;
        }
        EmitMasked(item);
        break;
    }
    case Kind::Mesh:
        if (ProjectMesh(item)) EmitMesh(item, glm::vec2(0.0f));
        break;
    case Kind::Particles: {
        const auto& effect = static_cast<const ParticleSystem&>(*item.source);
        const glm::mat4 toWorld = effect.transform()->localToWorldMatrix();
        // The length of the first matrix column is the object's scale along its x axis, so a scale
        // of 2 doubles the drawn particle size.
        const float unitsPerSize = glm::length(glm::vec3(toWorld[0]));
        const bool local = effect.simulationSpace == ParticleSpace::Local;
        // The callback gives a particle's centre and how many pixels one unit of size covers
        // there, or false to leave the particle out. Positions simulated in world space must not
        // go through the object's matrix again.
        AddParticles(
            effect, 1.0f,
            [&](const glm::vec3& position, glm::vec2& centre, float& pixels) {
                const glm::vec3 world = local ? glm::vec3(toWorld * glm::vec4(position, 1.0f)) : position;
                const glm::vec3 at = view_.Project(world);
                if (at.z <= view_.nearClip) return false;
                const glm::vec3 side = view_.Project(world + view_.right * unitsPerSize);
                centre = glm::vec2(at);
                pixels = glm::length(glm::vec2(side) - centre);
                return true;
            },
            *out_);
        break;
    }
    case Kind::MeshOutline:
        // The silhouette shifted all around by the band's width.
        if (!ProjectMesh(item)) break;
        // Each step emits a full copy of the mesh, the first shifted straight right and the others
        // at equal angles around the circle. The mesh itself, drawn later, covers the middle and
        // leaves the rim showing.
        for (int k = 0; k < kOutlineDirections; ++k) {
            const float a = kTwoPi * static_cast<float>(k) / static_cast<float>(kOutlineDirections);
            EmitMesh(item, glm::vec2(std::cos(a), std::sin(a)) * item.halfWidth);
        }
        break;
    }
}

// Returns false before anything is added to the list, so the caller can draw the plain shape
// instead.
bool WorldPass::EmitPicture(const Item& item) {
    // Only a sprite whose box lies square to the screen with its own width
    // across it (a sprite flat on the board seen from above, not turned)
    // shows its drawing; a turned one keeps its plain shape.
    if (points_.size() != 4) return false;
    // The first two outline points span the sprite's own width: level on screen means upright, one
    // above the other means a quarter turn, which needs a turned drawing.
    const bool across = std::abs(points_[1].y - points_[0].y) < kSquarePixels;
    const bool turned = std::abs(points_[1].x - points_[0].x) < kSquarePixels;
    if (!across && !(turned && item.turned)) return false;
    glm::vec2 lo = points_[0];
    glm::vec2 hi = points_[0];
    for (const glm::vec2& p : points_) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Each corner must sit on a corner of the bounding box within the tolerance: 0.4 pixels off
    // passes, 0.5 does not. This rejects slanted and skewed boxes that the first edge alone would
    // let through.
    for (const glm::vec2& p : points_) {
        const bool onX = std::abs(p.x - lo.x) < kSquarePixels || std::abs(p.x - hi.x) < kSquarePixels;
        const bool onY = std::abs(p.y - lo.y) < kSquarePixels || std::abs(p.y - hi.y) < kSquarePixels;
        if (!onX || !onY) return false;
    }
    const SpriteDrawing& drawing = across ? *item.drawing : *item.turned;
    // Keeps the divisions below from meeting a zero size and leaves boxes under one pixel to the
    // plain shape.
    if (drawing.size.x <= 0.0f || drawing.size.y <= 0.0f || hi.x - lo.x < 1.0f || hi.y - lo.y < 1.0f) return false;
    const auto& sprite = static_cast<const SpriteRenderer&>(*item.source);
    // The larger ratio wins: a 100 by 50 drawing on a 200 by 150 box gives max(2, 3) = 3.
    const float scale = std::max((hi.x - lo.x) / drawing.size.x, (hi.y - lo.y) / drawing.size.y);
    out_->AddPicture(across ? sprite.sprite : TurnedName(sprite.sprite), scale, lo, hi, item.pictureColor);
    return true;
}

// Returns a reference to a shared buffer that the next call overwrites, so copy the name if it has
// to last longer.
const std::string& WorldPass::TurnedName(const std::string& sprite) {
    turnedName_.assign(sprite).append("_turned");
    return turnedName_;
}

// Projects a unit square, or a disc of radius 0.5, lying in the object's local XY plane. It serves
// sprites and masks alike. One point at or before the near plane fails the whole outline and may
// leave out partly filled, so its contents count only when true is returned.
bool WorldPass::SpriteOutline(const Component& source, bool disc, ConvexPolygon& out) const {
    const glm::mat4 m = source.transform()->localToWorldMatrix();
    out.clear();
    const int count = disc ? kDiscSegments : 4;
    for (int k = 0; k < count; ++k) {
        glm::vec2 local;
        if (disc) {
            const float a = kTwoPi * static_cast<float>(k) / static_cast<float>(count);
            local = glm::vec2(std::cos(a), std::sin(a)) * 0.5f;
        } else {
            // The corners go around in order: (-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5).
            // EmitPicture relies on the first two being the ends of the width edge.
            local = glm::vec2(k == 1 || k == 2 ? 0.5f : -0.5f, k >= 2 ? 0.5f : -0.5f);
        }
        const glm::vec3 s = view_.Project(glm::vec3(m * glm::vec4(local, 0.0f, 1.0f)));
        if (s.z <= view_.nearClip) return false;
        out.emplace_back(s);
    }
    return true;
}

void WorldPass::EmitMasked(const Item& item) {
    const bool inside = item.maskInteraction == SpriteMaskInteraction::VisibleInsideMask;
    // Inside: what each mask holds of what the masks before it left over,
    // so overlapping masks show the sprite once. Outside: what lies beyond
    // every mask.
    pieces_.Clear();
    pieces_.Add(points_);
    for (std::size_t i = 0; i < maskCount_ && !pieces_.empty(); ++i) {
        const MaskShape& shape = masks_[i];
        // A mask that does not reach this layer and order is passed over and leaves the remaining
        // pieces untouched.
        if (!shape.mask->Reaches(item.layer, item.order)) continue;
        nextPieces_.Clear();
        for (std::size_t k = 0; k < pieces_.size(); ++k) {
            const ConvexPolygon& piece = pieces_[k];
            if (inside) {
                // With overlapping masks A and B, A shows its share first and B is cut only from
                // what lies outside A. Drawing the overlap twice would blend a translucent sprite
                // over itself.
                cutter_.Inside(piece, shape.outline, cut_);
                if (!cut_.empty()) out_->AddConvexPolygon(cut_.data(), static_cast<int>(cut_.size()), item.color);
            }
            // Results from all pieces gather in nextPieces_, which is why it is cleared once per
            // mask and not once per piece.
            cutter_.Outside(piece, shape.outline, nextPieces_);
        }
        // What this mask left over becomes the input for the next one; the loop ends early when
        // nothing remains.
        pieces_.swap(nextPieces_);
    }
    // A sprite shown only inside masks is not seen where none reaches it.
    if (inside) return;
    // If no mask reached the sprite, the single piece here is still its full outline, so it is
    // drawn whole.
    for (std::size_t k = 0; k < pieces_.size(); ++k)
        out_->AddConvexPolygon(pieces_[k].data(), static_cast<int>(pieces_[k].size()), item.color);
}

} // namespace engine
