#include "engine/render/WorldPass.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelOutline.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "engine/render/ShapeBatch.h"
#include "engine/render/ShownColor.h"
#include "engine/render/SpritePalette.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeSolver.h"

namespace engine {

namespace {

constexpr float kDegToRad = 0.0174532925f;
constexpr float kTwoPi = 6.28318530718f;

template <typename F>
void ForEachRoot(SceneManager& scenes, F&& fn) {
    for (Scene* scene : scenes.LoadedScenes())
        if (scene)
            for (const auto& root : scene->roots()) fn(root.get());
}

Camera* FindCameraIn(GameObject* object, bool wantTagged) {
    if (!object->activeSelf()) return nullptr;
    if (Camera* camera = object->GetComponent<Camera>();
        camera && camera->enabled() && (!wantTagged || object->CompareTag("MainCamera")))
        return camera;
    for (const auto& child : object->children())
        if (Camera* found = FindCameraIn(child.get(), wantTagged)) return found;
    return nullptr;
}

} // namespace

Camera* WorldPass::FindCamera(SceneManager& scenes) {
    for (bool tagged : {true, false}) {
        Camera* found = nullptr;
        ForEachRoot(scenes, [&](GameObject* root) {
            if (!found) found = FindCameraIn(root, tagged);
        });
        if (found) return found;
    }
    return nullptr;
}

glm::vec3 WorldPass::Projection::Project(const glm::vec3& world) const {
    const glm::vec3 local = glm::vec3(worldToCamera * glm::vec4(world, 1.0f));
    const float halfH = orthographic ? orthographicHalfHeight : local.z * halfHeightPerDepth;
    const float halfW = halfH * aspect;
    const float vx = halfW != 0.0f ? local.x / halfW : 0.0f;
    const float vy = halfH != 0.0f ? local.y / halfH : 0.0f;
    return {(vx + 1.0f) * 0.5f * width, (1.0f - vy) * 0.5f * height, local.z};
}

void WorldPass::Draw(SceneManager& scenes, const Camera& camera, int width, int height, ShapeBatch& batch) {
    const Transform* t = camera.transform();
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
    view_.worldToCamera = glm::inverse(cameraToWorld);
    view_.orthographic = camera.orthographic;
    view_.halfHeightPerDepth = std::tan(camera.fieldOfView * kDegToRad * 0.5f);
    view_.orthographicHalfHeight = camera.orthographicSize;
    view_.width = static_cast<float>(width);
    view_.height = static_cast<float>(height);
    view_.aspect = height > 0 ? view_.width / view_.height : 1.0f;
    view_.nearClip = camera.orthographic ? -1e30f : camera.nearClipPlane;
    view_.right = t->rotation() * glm::vec3(1.0f, 0.0f, 0.0f);

    items_.clear();
    sequence_ = 0;
    ForEachRoot(scenes, [&](GameObject* root) { Collect(root, false, 0); });
    std::sort(items_.begin(), items_.end(), [](const Item& l, const Item& r) {
        if (l.order != r.order) return l.order < r.order;
        if (l.innerOrder != r.innerOrder) return l.innerOrder < r.innerOrder;
        if (l.underlay != r.underlay) return l.underlay;
        if (l.depth != r.depth) return l.depth > r.depth;
        return l.sequence < r.sequence;
    });
    for (const Item& item : items_) DrawItem(item, batch);
}

void WorldPass::Collect(GameObject* object, bool inGroup, int groupOrder) {
    if (!object->activeSelf()) return;
    if (const SortingGroup* group = object->GetComponent<SortingGroup>(); group && group->enabled()) {
        inGroup = true;
        groupOrder = group->sortingOrder;
    }
    auto orders = [&](int own) { return inGroup ? std::pair{groupOrder, own} : std::pair{own, 0}; };
    const glm::vec3 position = object->transform()->position();
    if (const ModelOutline* outline = object->GetComponent<ModelOutline>();
        outline && outline->enabled() && outline->width > 0.0f)
        AddOutline(object, outline->color, outline->width, inGroup, groupOrder);

    const RopeActor* rope = object->GetComponent<RopeActor>();
    const MeshRenderer* meshRenderer = object->GetComponent<MeshRenderer>();
    if (rope && rope->enabled()) {
        // A rope's renderer only gives the rope its colour and order; a
        // disabled renderer hides the rope.
        if (!meshRenderer || meshRenderer->enabled()) {
            auto [order, inner] = orders(meshRenderer ? meshRenderer->sortingOrder : 0);
            AddRope(rope, order, inner);
        }
    } else if (meshRenderer && meshRenderer->enabled()) {
        const MeshFilter* filter = object->GetComponent<MeshFilter>();
        if (filter && filter->sharedMesh && !filter->sharedMesh->triangles.empty()) {
            auto [order, inner] = orders(meshRenderer->sortingOrder);
            Item item;
            item.order = order;
            item.innerOrder = inner;
            item.depth = view_.Project(position).z;
            item.sequence = sequence_++;
            item.kind = Kind::Mesh;
            item.source = meshRenderer;
            item.color = ShownColor(*meshRenderer);
            items_.push_back(item);
        }
    }
    if (const SpriteRenderer* sprite = object->GetComponent<SpriteRenderer>(); sprite && sprite->enabled()) {
        auto [order, inner] = orders(sprite->sortingOrder);
        Item item;
        item.order = order;
        item.innerOrder = inner;
        item.depth = view_.Project(position).z;
        item.sequence = sequence_++;
        item.kind = Kind::Sprite;
        item.source = sprite;
        const SpriteLook look = LookOfSprite(sprite->sprite);
        item.color = sprite->color * (look.namedColor ? look.color : glm::vec4(1.0f));
        item.disc = look.shape == SpriteShape::Disc;
        items_.push_back(item);
    }
    for (const auto& child : object->children()) Collect(child.get(), inGroup, groupOrder);
}

void WorldPass::AddRope(const Component* component, int order, int innerOrder) {
    const auto* actor = static_cast<const RopeActor*>(component);
    const RopeSolver* solver = actor->solver();
    if (!solver) return;
    const MeshRenderer* renderer = actor->gameObject()->GetComponent<MeshRenderer>();
    const glm::mat4 solverToWorld = solver->transform()->localToWorldMatrix();
    const auto& positions = solver->positions();
    const auto& radii = solver->radii();
    const auto& colors = solver->colors();
    const int slots = static_cast<int>(positions.size());
    const glm::vec4 ropeColor = renderer ? ShownColor(*renderer) : glm::vec4(1.0f);
    for (const RopeElement& element : actor->elements()) {
        const int p1 = element.particle1;
        const int p2 = element.particle2;
        if (p1 < 0 || p2 < 0 || p1 >= slots || p2 >= slots) continue;
        const glm::vec3 w1 = glm::vec3(solverToWorld * glm::vec4(positions[p1], 1.0f));
        const glm::vec3 w2 = glm::vec3(solverToWorld * glm::vec4(positions[p2], 1.0f));
        const glm::vec3 s1 = view_.Project(w1);
        const glm::vec3 s2 = view_.Project(w2);
        if (s1.z <= view_.nearClip || s2.z <= view_.nearClip) continue;
        const glm::vec3 mid = (w1 + w2) * 0.5f;
        const float radius = (radii[p1] + radii[p2]) * 0.5f;
        const glm::vec3 sm = view_.Project(mid);
        const glm::vec3 se = view_.Project(mid + view_.right * radius);
        Item item;
        item.order = order;
        item.innerOrder = innerOrder;
        item.depth = (s1.z + s2.z) * 0.5f;
        item.sequence = sequence_++;
        item.kind = Kind::RopeSegment;
        item.source = actor;
        item.a = glm::vec2(s1);
        item.b = glm::vec2(s2);
        item.halfWidth = std::max(kMinRopeHalfWidth, glm::length(glm::vec2(se) - glm::vec2(sm)));
        item.color = renderer ? ropeColor : colors[p1];
        items_.push_back(item);
    }
}

void WorldPass::AddOutline(GameObject* object, const glm::vec4& color, float width, bool inGroup, int groupOrder) {
    // The meshes the band goes around, and the lowest order among them, so
    // the band lies under all of them.
    std::vector<const MeshRenderer*> meshes;
    int lowest = INT_MAX;
    auto gather = [&](auto&& self, GameObject* at) -> void {
        if (!at->activeSelf()) return;
        const MeshRenderer* renderer = at->GetComponent<MeshRenderer>();
        const MeshFilter* filter = at->GetComponent<MeshFilter>();
        if (renderer && renderer->enabled() && filter && filter->sharedMesh && !filter->sharedMesh->triangles.empty() &&
            !at->GetComponent<RopeActor>()) {
            meshes.push_back(renderer);
            lowest = std::min(lowest, renderer->sortingOrder);
        }
        for (const auto& child : at->children()) self(self, child.get());
    };
    gather(gather, object);
    for (const MeshRenderer* renderer : meshes) {
        Item item;
        item.order = inGroup ? groupOrder : lowest;
        item.innerOrder = inGroup ? lowest : 0;
        item.underlay = true;
        item.depth = view_.Project(renderer->transform()->position()).z;
        item.sequence = sequence_++;
        item.kind = Kind::MeshOutline;
        item.source = renderer;
        item.halfWidth = width;
        item.color = color;
        items_.push_back(item);
    }
}

void WorldPass::DrawMesh(const Item& item, ShapeBatch& batch, glm::vec2 shift) {
    const auto* filter = item.source->gameObject()->GetComponent<MeshFilter>();
    const Mesh& mesh = *filter->sharedMesh;
    const glm::mat4 m = item.source->transform()->localToWorldMatrix();
    const int vertexCount = static_cast<int>(mesh.vertices.size());
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        glm::vec2 corner[3];
        bool ok = true;
        for (int k = 0; k < 3 && ok; ++k) {
            const int index = mesh.triangles[i + static_cast<std::size_t>(k)];
            if (index < 0 || index >= vertexCount) {
                ok = false;
                break;
            }
            const glm::vec3 s = view_.Project(glm::vec3(m * glm::vec4(mesh.vertices[index], 1.0f)));
            ok = s.z > view_.nearClip;
            corner[k] = glm::vec2(s) + shift;
        }
        if (ok) batch.AddTriangle(corner[0], corner[1], corner[2], item.color);
    }
}

void WorldPass::DrawItem(const Item& item, ShapeBatch& batch) {
    switch (item.kind) {
    case Kind::RopeSegment:
        batch.AddThickSegment(item.a, item.b, item.halfWidth, item.color, true);
        break;
    case Kind::Sprite: {
        const glm::mat4 m = item.source->transform()->localToWorldMatrix();
        points_.clear();
        const bool disc = item.disc;
        const int count = disc ? kDiscSegments : 4;
        for (int k = 0; k < count; ++k) {
            glm::vec2 local;
            if (disc) {
                const float a = kTwoPi * static_cast<float>(k) / static_cast<float>(count);
                local = glm::vec2(std::cos(a), std::sin(a)) * 0.5f;
            } else {
                local = glm::vec2(k == 1 || k == 2 ? 0.5f : -0.5f, k >= 2 ? 0.5f : -0.5f);
            }
            const glm::vec3 s = view_.Project(glm::vec3(m * glm::vec4(local, 0.0f, 1.0f)));
            if (s.z <= view_.nearClip) return;
            points_.emplace_back(s);
        }
        batch.AddConvexPolygon(points_.data(), count, item.color);
        break;
    }
    case Kind::Mesh:
        DrawMesh(item, batch, glm::vec2(0.0f));
        break;
    case Kind::MeshOutline:
        // The silhouette shifted all around by the band's width.
        for (int k = 0; k < kOutlineDirections; ++k) {
            const float a = kTwoPi * static_cast<float>(k) / static_cast<float>(kOutlineDirections);
            DrawMesh(item, batch, glm::vec2(std::cos(a), std::sin(a)) * item.halfWidth);
        }
        break;
    }
}

} // namespace engine
