#include "board/building/BoardTemplates.h"

#include <string>

#include "board/knots/Knot.h"
#include "board/ropes/Rope.h"
#include "board/ropes/RopeLengthController.h"
#include "core/ItemObjectContainerSO.h"
#include "core/ItemRopeObjectSO.h"
#include "engine/assets/Materials.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeCursor.h"
#include "mechanics/board_mechanics/ClampObject.h"
#include "mechanics/board_mechanics/KeyObject.h"

namespace Vornic {

namespace {

void RegisterOnce(engine::Prefab prefab) {
    if (!engine::Prefabs::Find(prefab.name)) engine::Prefabs::Register(std::move(prefab));
}

// A knot at a rope end: the knot and the holder its pin model is shown in.
Knot* MakeKnot(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* knot = go->AddComponent<Knot>();
    knot->modelHolder = engine::GameObject::Create("ModelHolder", go->transform())->transform();
    return knot;
}

} // namespace

engine::Prefab BoardTemplates::RopeTemplate() {
    return engine::Prefab{std::string(kRope), [](engine::Transform* parent) {
                              engine::GameObject* go = engine::GameObject::Create(std::string(kRope), parent);
                              go->AddComponent<engine::RopeActor>();
                              go->AddComponent<engine::RopeCursor>();
                              go->AddComponent<RopeLengthController>();
                              auto* renderer = go->AddComponent<engine::MeshRenderer>();
                              renderer->sortingOrder = kRopeSortingOrder;
                              auto* rope = go->AddComponent<Rope>();
                              rope->meshRenderer = renderer;
                              rope->bp.thickness = kRopeThickness;
                              rope->bp.resolution = kRopeResolution;
                              rope->bp.pooledParticles = kRopePooledParticles;
                              rope->bpLow.thickness = kRopeThickness;
                              rope->bpLow.resolution = kRopeResolutionLow;
                              rope->bpLow.pooledParticles = kRopePooledParticlesLow;
                              rope->knots = {MakeKnot("Knot_0", go->transform()), MakeKnot("Knot_1", go->transform())};
                              return go;
                          }};
}

engine::Prefab BoardTemplates::KeyTemplate() {
    return engine::Prefab{std::string(kKey), [](engine::Transform* parent) {
                              engine::GameObject* go = engine::GameObject::Create(std::string(kKey), parent);
                              auto* key = go->AddComponent<KeyObject>();
                              key->keyChain = engine::GameObject::Create("KeyChain", go->transform());
                              key->key = engine::GameObject::Create("Key", go->transform())->transform();
                              return go;
                          }};
}

engine::Prefab BoardTemplates::ColumnTemplate() {
    return engine::Prefab{std::string(kColumn), [](engine::Transform* parent) {
                              engine::GameObject* go = engine::GameObject::Create(std::string(kColumn), parent);
                              go->AddComponent<engine::MeshRenderer>();
                              return go;
                          }};
}

engine::Prefab BoardTemplates::ClampTemplate() {
    return engine::Prefab{std::string(kClamp), [](engine::Transform* parent) {
                              engine::GameObject* go = engine::GameObject::Create(std::string(kClamp), parent);
                              auto* clamp = go->AddComponent<ClampObject>();
                              clamp->keyPos = engine::GameObject::Create("KeyPos", go->transform())->transform();
                              return go;
                          }};
}

void BoardTemplates::Register() {
    RegisterOnce(RopeTemplate());
    RegisterOnce(KeyTemplate());
    RegisterOnce(ColumnTemplate());
    RegisterOnce(ClampTemplate());
}

void BoardTemplates::RegisterRopeMaterials(const std::shared_ptr<ItemObjectContainerSO>& ropes) {
    if (!ropes) return;
    for (const auto& item : ropes->container) {
        auto rope = std::dynamic_pointer_cast<ItemRopeObjectSO>(item);
        if (!rope || !rope->materialReference.RuntimeKeyIsValid()) continue;
        if (!engine::Materials::Find(rope->materialReference.key))
            engine::Materials::Register(engine::Material(rope->materialReference.key));
    }
}

} // namespace Vornic
