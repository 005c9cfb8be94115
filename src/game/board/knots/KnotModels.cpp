#include "board/knots/KnotModels.h"

#include <cmath>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "board/knots/ModelKnot.h"
#include "board/knots/ModelKnotContainer.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ShownColor.h"
#include "level_data/AddressableSpawnGameObject.h"

namespace Vornic {

namespace {

constexpr float kTwoPi = 6.28318530718f;
// Segments of a round part's outline.
constexpr int kRoundSegments = 28;

constexpr glm::vec4 kRimColor{0.1f, 0.1f, 0.12f, 1.0f};
constexpr glm::vec4 kShineColor{1.0f, 1.0f, 1.0f, 0.55f};
constexpr glm::vec4 kPadlockColor{0.18f, 0.18f, 0.2f, 1.0f};
// Where the shine sits on the head (towards the upper left, as lit from there).
constexpr glm::vec3 kShineOffset{-0.09f, 0.0f, 0.09f};
// The padlock: a body box and a shackle arch above it.
constexpr float kPadlockHalfWidth = 0.11f;
constexpr float kPadlockBodyTop = 0.03f;
constexpr float kPadlockBodyBottom = -0.12f;
constexpr float kShackleOuter = 0.08f;
constexpr float kShackleInner = 0.045f;

// A disc of radius r lying on the board (the XZ plane).
std::shared_ptr<engine::Mesh> Disc(float r) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices.emplace_back(0.0f, 0.0f, 0.0f);
    for (int k = 0; k < kRoundSegments; ++k) {
        const float a = kTwoPi * static_cast<float>(k) / static_cast<float>(kRoundSegments);
        mesh->vertices.emplace_back(std::cos(a) * r, 0.0f, std::sin(a) * r);
    }
    for (int k = 0; k < kRoundSegments; ++k) {
        mesh->triangles.insert(mesh->triangles.end(), {0, 1 + k, 1 + (k + 1) % kRoundSegments});
    }
    mesh->RecalculateBounds();
    return mesh;
}

// The padlock: its body box and the upper half ring of its shackle.
std::shared_ptr<engine::Mesh> Padlock() {
    auto mesh = std::make_shared<engine::Mesh>();
    auto& v = mesh->vertices;
    auto& t = mesh->triangles;
    v = {{-kPadlockHalfWidth, 0.0f, kPadlockBodyBottom},
         {-kPadlockHalfWidth, 0.0f, kPadlockBodyTop},
         {kPadlockHalfWidth, 0.0f, kPadlockBodyTop},
         {kPadlockHalfWidth, 0.0f, kPadlockBodyBottom}};
    t = {0, 1, 2, 2, 3, 0};
    constexpr int kArchSegments = kRoundSegments / 2;
    for (int k = 0; k <= kArchSegments; ++k) {
        const float a = kTwoPi * 0.5f * static_cast<float>(k) / static_cast<float>(kArchSegments);
        const float c = std::cos(a);
        const float s = std::sin(a);
        v.emplace_back(c * kShackleOuter, 0.0f, kPadlockBodyTop + s * kShackleOuter);
        v.emplace_back(c * kShackleInner, 0.0f, kPadlockBodyTop + s * kShackleInner);
    }
    for (int k = 0; k < kArchSegments; ++k) {
        const int o0 = 4 + 2 * k;
        const int i0 = o0 + 1;
        const int o1 = o0 + 2;
        const int i1 = o0 + 3;
        t.insert(t.end(), {o0, i0, i1, i1, o1, o0});
    }
    mesh->RecalculateBounds();
    return mesh;
}

engine::MeshRenderer* Part(engine::Transform* parent, const char* name, const std::shared_ptr<engine::Mesh>& mesh,
                           const glm::vec3& position, const glm::vec4& color, int order) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->set_localPosition(position);
    go->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>(std::string(name));
    material->SetColor(engine::kColorProperty, color);
    renderer->materials.push_back(std::move(material));
    renderer->sortingOrder = order;
    return renderer;
}

} // namespace

engine::Prefab KnotModels::Visual(const std::string& name, Look look) {
    return engine::Prefab{VisualKey(name), [name, look](engine::Transform* parent) {
                              // The meshes are the same for every knot; colours live in materials of their own.
                              static const std::shared_ptr<engine::Mesh> rim = Disc(kRimRadius);
                              static const std::shared_ptr<engine::Mesh> head = Disc(kHeadRadius);
                              static const std::shared_ptr<engine::Mesh> shine = Disc(kShineRadius);
                              static const std::shared_ptr<engine::Mesh> padlock = Padlock();
                              engine::GameObject* go = engine::GameObject::Create(VisualKey(name), parent);
                              go->transform()->set_localPosition(glm::vec3(0.0f, kLift, 0.0f));
                              auto* container = go->AddComponent<ModelKnotContainer>();
                              Part(go->transform(), "Rim", rim, glm::vec3(0.0f), kRimColor, kRimOrder);
                              container->renderers.emplace_back(
                                  Part(go->transform(), "Head", head, glm::vec3(0.0f), glm::vec4(1.0f), kHeadOrder));
                              container->indexMaterials.push_back(0);
                              if (look == Look::Lock)
                                  Part(go->transform(), "Padlock", padlock, glm::vec3(0.0f), kPadlockColor, kMarkOrder);
                              else
                                  Part(go->transform(), "Shine", shine, kShineOffset, kShineColor, kMarkOrder);
                              return go;
                          }};
}

engine::Prefab KnotModels::Model(const std::string& name, Look look, int colliderLayer, float colliderRadius) {
    return engine::Prefab{name, [=](engine::Transform* parent) {
                              if (!engine::Prefabs::Find(VisualKey(name))) engine::Prefabs::Register(Visual(name, look));
                              engine::GameObject* go = engine::GameObject::Create(name, parent);
                              auto* spawner = go->AddComponent<AddressableSpawnGameObject>();
                              spawner->_prefab = engine::AssetReference(VisualKey(name));
                              spawner->_holder = go->transform();
                              go->AddComponent<ModelKnot>()->spawner = spawner;
                              engine::GameObject* pick = engine::GameObject::Create("Collider", go->transform());
                              pick->set_layer(colliderLayer);
                              pick->AddComponent<engine::SphereCollider>()->radius = colliderRadius;
                              return go;
                          }};
}

} // namespace Vornic
