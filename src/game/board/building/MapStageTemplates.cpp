#include "board/building/MapStageTemplates.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "board/building/HolderMask.h"
#include "board/building/MapModel.h"
#include "board/building/SpriteID.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Format.h"

namespace Vornic {

namespace {

// A mask's ring shows the piece through it, a little lighter.
constexpr glm::vec4 kMaskColor{1.0f, 1.0f, 1.0f, 0.35f};
constexpr glm::vec4 kMaskStrokeColor{1.0f, 1.0f, 1.0f, 0.2f};
// A piece's stroke is a lighter inner sheet over it.
constexpr glm::vec4 kStrokeColor{1.0f, 1.0f, 1.0f, 0.12f};
constexpr float kMaskStrokeScale = 0.75f;
// Turns the pieces' plane flat onto the board.
constexpr glm::vec3 kFlat{90.0f, 0.0f, 0.0f};

void RegisterOnce(engine::Prefab prefab) {
    if (!engine::Prefabs::Find(prefab.name)) engine::Prefabs::Register(std::move(prefab));
}

engine::SpriteRenderer* Sheet(const std::string& name, engine::Transform* parent, const std::string& sprite,
                              const glm::vec4& color) {
    auto* renderer = engine::GameObject::Create(name, parent)->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->color = color;
    return renderer;
}

} // namespace

std::string MapStageTemplates::PieceName(std::string_view family, int id) {
    return engine::Format("DataMap/DataMap/{0}/StageID_{1}", std::string(family), id);
}

engine::Prefab MapStageTemplates::MapTemplate() {
    return {std::string(kMapModel), [](engine::Transform* parent) {
                engine::GameObject* root = engine::GameObject::Create("MapModel", parent);
                auto* map = root->AddComponent<MapModel>();
                map->transParentSpawnHolder = engine::GameObject::Create("Holders", root->transform())->transform();
                map->transParentSpawnSprite = engine::GameObject::Create("Sprites", root->transform())->transform();
                map->transParentSpawnSprite->set_localEulerAngles(kFlat);
                map->obj_Glass = engine::GameObject::Create("Glass", root->transform());
                return root;
            }};
}

engine::Prefab MapStageTemplates::MaskTemplate(std::string_view name, float size) {
    return {std::string(name), [size](engine::Transform* parent) {
                engine::GameObject* root = engine::GameObject::Create("HolderMask", parent);
                auto* mask = root->AddComponent<HolderMask>();
                mask->spriteRenderer = Sheet("Ring", root->transform(), "mask_ring_white", kMaskColor);
                mask->spriteRenderer->transform()->set_localScale(glm::vec3(size));
                mask->spriteRendererStroke = Sheet("Stroke", root->transform(), "mask_ring_white", kMaskStrokeColor);
                mask->spriteRendererStroke->transform()->set_localScale(glm::vec3(size * kMaskStrokeScale));
                return root;
            }};
}

engine::Prefab MapStageTemplates::PieceTemplate(const std::string& name) {
    return {name, [](engine::Transform* parent) {
                engine::GameObject* root = engine::GameObject::Create("Piece", parent);
                auto* piece = root->AddComponent<SpriteID>();
                piece->spriteRenderer = Sheet("Sprite", root->transform(), "piece_white", glm::vec4(1.0f));
                piece->spriteRendererStroke =
                    Sheet("Stroke", piece->spriteRenderer->transform(), "piece_white", kStrokeColor);
                piece->spriteRendererStroke->transform()->set_localScale(glm::vec3(kStrokeScale));
                engine::GameObject::Create("Masks", root->transform());
                return root;
            }};
}

void MapStageTemplates::Register() {
    RegisterOnce(MapTemplate());
    RegisterOnce(MaskTemplate(kPinMask, kMaskSize));
    RegisterOnce(MaskTemplate(kMiniPinMask, kMiniMaskSize));
    for (const Concept& art : kConcepts)
        for (int id = 1; id <= art.pieces; ++id) RegisterOnce(PieceTemplate(PieceName(art.name, id)));
}

} // namespace Vornic
