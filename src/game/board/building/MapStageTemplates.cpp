/*
 * Builds the object trees of a map-stage board in code and files them with engine::Prefabs by
 * name. Each template is a name paired with a lambda, and the tree comes into being only when that
 * lambda runs with a parent. The lambdas share one helper for their sprite objects and wire the
 * results into the fields of MapModel, HolderMask and SpriteID. The parts meet through mask
 * interaction: hole masks cut the pieces away, while the glass shows only inside masks.
 */
#include "board/building/MapStageTemplates.h"

#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "board/building/HolderMask.h"
#include "board/building/MapModel.h"
#include "board/building/SpriteID.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteMask.h"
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
// The glass: light diagonal streaks over the whole board, seen only where a
// piece lies (each piece's mask shows the glass on its shape).
constexpr glm::vec4 kGlassColor{1.0f, 1.0f, 1.0f, 0.22f};
constexpr int kGlassStreaks = 9;
constexpr float kGlassStreakGap = 2.4f;   // board units between streaks
constexpr float kGlassStreakWidth = 0.45f;
constexpr float kGlassStreakLength = 40.0f;
constexpr float kGlassStreakAngle = 35.0f; // degrees from the board's depth

// The first template under a name wins and a later one is dropped, which is what makes Register
// repeatable.
void RegisterOnce(engine::Prefab prefab) {
    if (!engine::Prefabs::Find(prefab.name)) engine::Prefabs::Register(std::move(prefab));
}

// Puts the sprite on a new child of the parent and hands back the renderer, through which callers
// reach the transform and the object.
engine::SpriteRenderer* Sheet(const std::string& name, engine::Transform* parent, const std::string& sprite,
                              const glm::vec4& color) {
    auto* renderer = engine::GameObject::Create(name, parent)->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->color = color;
    return renderer;
}

} // namespace

// PieceName("Garden", 2) gives "DataMap/DataMap/Garden/StageID_2". Templates are looked up by this
// text, so a change here must match the names the board asks for.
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
                engine::Transform* glass = map->obj_Glass->transform();
                // The same turn as the Sprites parent, so the streaks lie in the pieces' plane.
                glass->set_localEulerAngles(kFlat);
                for (int i = 0; i < kGlassStreaks; ++i) {
                    engine::SpriteRenderer* streak =
                        Sheet("Streak" + std::to_string(i), glass, "glass_white", kGlassColor);
                    streak->sortingLayerName = MapModel::kGlassLayer;
                    streak->sortingOrder = MapModel::kGlassMaskBackOrder + 1;
                    streak->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
                    // Centres the row of streaks on the glass: of 9 streaks the middle one (i = 4)
                    // gets (4 - 4) * 2.4 = 0, the first -9.6 and the last 9.6. The row stays
                    // centred when the count changes.
                    const float offset = (static_cast<float>(i) - 0.5f * static_cast<float>(kGlassStreaks - 1)) *
                                         kGlassStreakGap;
                    streak->transform()->set_localPosition(glm::vec3(offset, 0.0f, 0.0f));
                    streak->transform()->set_localEulerAngles(glm::vec3(0.0f, 0.0f, kGlassStreakAngle));
                    // Scale applies before rotation, so a streak is stretched along its own length
                    // and then leaned.
                    streak->transform()->set_localScale(glm::vec3(kGlassStreakWidth, kGlassStreakLength, 1.0f));
                }
                return root;
            }};
}

// The size is captured by value and the name copied into a string, because the lambda runs after
// this call has returned.
engine::Prefab MapStageTemplates::MaskTemplate(std::string_view name, float size) {
    return {std::string(name), [size](engine::Transform* parent) {
                engine::GameObject* root = engine::GameObject::Create("HolderMask", parent);
                auto* mask = root->AddComponent<HolderMask>();
                mask->spriteRenderer = Sheet("Ring", root->transform(), "mask_ring_white", kMaskColor);
                mask->spriteRenderer->transform()->set_localScale(glm::vec3(size));
                mask->spriteRendererStroke = Sheet("Stroke", root->transform(), "mask_ring_white", kMaskStrokeColor);
                // Stroke is a sibling of Ring and does not inherit its scale, so the size is
                // multiplied in here: 0.8 * 0.75 = 0.6 for the pin mask, 1.2 * 0.75 = 0.9 for the
                // mini-game's.
                mask->spriteRendererStroke->transform()->set_localScale(glm::vec3(size * kMaskStrokeScale));
                // The cut through the piece, the ring's own shape.
                mask->spriteMask = mask->spriteRenderer->gameObject()->AddComponent<engine::SpriteMask>();
                // Taken from the ring rather than named again, so cut and ring cannot drift apart;
                // sitting on the ring's object, the cut also gets its scale.
                mask->spriteMask->sprite = mask->spriteRenderer->sprite;
                return root;
            }};
}

engine::Prefab MapStageTemplates::PieceTemplate(const std::string& name) {
    return {name, [](engine::Transform* parent) {
                engine::GameObject* root = engine::GameObject::Create("Piece", parent);
                auto* piece = root->AddComponent<SpriteID>();
                piece->spriteRenderer = Sheet("Sprite", root->transform(), "piece_white", glm::vec4(1.0f));
                // Hangs under Sprite, not under the root: its scale is then a share of the
                // sprite's, and the root keeps Masks as its second child.
                piece->spriteRendererStroke =
                    Sheet("Stroke", piece->spriteRenderer->transform(), "piece_white", kStrokeColor);
                piece->spriteRendererStroke->transform()->set_localScale(glm::vec3(kStrokeScale));
                // The hole masks cut the piece where its holes lie.
                piece->spriteRenderer->maskInteraction = engine::SpriteMaskInteraction::VisibleOutsideMask;
                // The stroke is a renderer of its own; without this setting its lighter sheet
                // would still cover the holes.
                piece->spriteRendererStroke->maskInteraction = engine::SpriteMaskInteraction::VisibleOutsideMask;
                // Has to be created after Sprite, since the masks' parent is found by its place as
                // second child.
                engine::GameObject::Create("Masks", root->transform());
                return root;
            }};
}

void MapStageTemplates::Register() {
    RegisterOnce(MapTemplate());
    RegisterOnce(MaskTemplate(kPinMask, kMaskSize));
    RegisterOnce(MaskTemplate(kMiniPinMask, kMiniMaskSize));
    // Ids run from 1 up to and including the count, so Garden with 4 pieces gets StageID_1 to
    // StageID_4.
    for (const Concept& art : kConcepts)
        for (int id = 1; id <= art.pieces; ++id) RegisterOnce(PieceTemplate(PieceName(art.name, id)));
}

} // namespace Vornic
