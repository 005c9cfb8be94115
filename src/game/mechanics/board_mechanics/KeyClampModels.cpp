/*
 * Builds two prefabs in code: a key hanging on a chain, and a clamp bar with its art, key slot and
 * blocking box. Each factory returns a prefab that holds a builder lambda, so the objects appear
 * when the prefab is built under a parent, not when the factory is called. The builders wire the
 * child objects into the fields of KeyObject and ClampObject, which is how the key later finds the
 * slot to fly to. Meshes are made on the first build and shared by later ones, while the clamp's
 * animation table is registered again with every clamp.
 */
#include "mechanics/board_mechanics/KeyClampModels.h"

#include <memory>
#include <optional>

#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "board/controllers/LevelHandleFreeRope.h"
#include "board/knots/KnotBase.h"
#include "board/knots/ModelParts.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShownColor.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/board_mechanics/ClampObject.h"
#include "mechanics/board_mechanics/KeyObject.h"

namespace {

constexpr glm::vec4 kKeyColor{0.98f, 0.78f, 0.15f, 1.0f};
constexpr glm::vec4 kChainColor{0.55f, 0.55f, 0.6f, 1.0f};
constexpr glm::vec4 kClampColor{0.35f, 0.38f, 0.45f, 1.0f};
// Over the ropes and knots.
constexpr int kClampOrder = 12;
constexpr int kChainOrder = 13;
// The three orders rise from clamp to chain to key; keep that order, because a key resting in its
// slot lies over the clamp's bar.
constexpr int kKeyOrder = 14;
// The key's bow and bit, and its chain (board units).
constexpr float kKeyHalfLength = 0.22f;
constexpr float kKeyHalfWidth = 0.07f;
constexpr float kChainHalfLength = 0.12f;
constexpr float kChainHalfWidth = 0.02f;
// Height of both the chain and the key above the key's root.
constexpr float kKeyLift = 0.3f;
// The clamp's drawing lies just over its bar, turned flat onto the board.
constexpr const char* kClampSprite = "clamp_key";
// Without this gap the drawing would lie in the same plane as the bar, since both start from the
// top of the blocking box.
constexpr float kArtLift = 0.005f;
// A quarter turn about x brings a sprite drawn in the x-y plane down onto the board's x-z plane.
constexpr glm::vec3 kFlat{90.0f, 0.0f, 0.0f};

using Vornic::model_parts::Part;
using Vornic::model_parts::Slab;

// "Idle" while closed; "ClampRelease" lifts it away and switches it off.
void RegisterClampAnimations() {
    // The table is parsed on the first call and the result is kept, a null one included, so a
    // failed parse is not tried again.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        // The release message is sent at 0.95 of the clip, 0.285 s of 0.3 s, so it falls inside
        // the clip rather than on its very end. Both times derive from kReleaseSeconds and move
        // together.
        const nlohmann::json table = {
            {"defaultState", "Idle"},
            {"states",
             {{{"name", "Idle"}, {"duration", 1.0}, {"loop", true}},
              {{"name", ClampObject::kReleaseState},
               {"duration", KeyClampModels::kReleaseSeconds},
               {"loop", false},
               {"events",
                {{{"time", KeyClampModels::kReleaseSeconds * 0.95f}, {"name", ClampObject::kReleasedMessage}}}}}}}};
        std::optional<engine::AnimatorController> built =
            engine::AnimatorController::FromJson(KeyClampModels::kClampAnimations, table);
        return built ? std::make_shared<engine::AnimatorController>(std::move(*built)) : nullptr;
    }();
    // Registered with every clamp, as tests may clear the registry between boards.
    if (controller) engine::AnimatorController::Register(controller);
}

} // namespace

// The name is captured by value because the builder runs after this function has returned.
engine::Prefab KeyClampModels::Key(const std::string& name) {
    return engine::Prefab{name, [name](engine::Transform* parent) {
                              // Slab takes half sizes on x and z. The key's bar is long on x,
                              // while the chain's link swaps length and width to run along z.
                              static const std::shared_ptr<engine::Mesh> bar = Slab(kKeyHalfLength, kKeyHalfWidth);
                              static const std::shared_ptr<engine::Mesh> link =
                                  Slab(kChainHalfWidth, kChainHalfLength);
                              engine::GameObject* go = engine::GameObject::Create(name, parent);
                              auto* key = go->AddComponent<KeyObject>();
                              // The chain has an object of its own so that ReleaseKey can hide it
                              // while the key stays visible.
                              engine::GameObject* chain = engine::GameObject::Create("KeyChain", go->transform());
                              // Centred half a chain away from the root, the link spans z from 0
                              // to 0.24.
                              Part(chain->transform(), "Chain", link, glm::vec3(0.0f, kKeyLift, kChainHalfLength),
                                       kChainColor, kChainOrder);
                              key->keyChain = chain;
                              engine::GameObject* body = engine::GameObject::Create("Key", go->transform());
                              // The key begins where the chain ends, at z = 2 * 0.12 = 0.24.
                              body->transform()->set_localPosition(glm::vec3(0.0f, kKeyLift, 2.0f * kChainHalfLength));
                              Part(body->transform(), "KeyBody", bar, glm::vec3(0.0f), kKeyColor, kKeyOrder);
                              // Only this child flies to the clamp. The KeyObject component stays
                              // on the root, which keeps its own parent.
                              key->key = body->transform();
                              return go;
                          }};
}

engine::Prefab KeyClampModels::Clamp(const std::string& name) {
    return engine::Prefab{name, [name](engine::Transform* parent) {
                              static const std::shared_ptr<engine::Mesh> bar = Slab(kBlockSize.x * 0.5f, kBlockSize.z * 0.5f);
                              // Done before the animator is given the controller's name, so the
                              // name is already registered by then.
                              RegisterClampAnimations();
                              engine::GameObject* go = engine::GameObject::Create(name, parent);
                              auto* clamp = go->AddComponent<ClampObject>();
                              auto* animator = go->AddComponent<engine::Animator>();
                              animator->controllerName = kClampAnimations;
                              clamp->animator = animator;
                              clamp->clip = engine::AudioClip::Find(kOpenClip);
                              // The bar lies on the top face of the blocking box, at y = 0.2 + 0.2
                              // = 0.4.
                              Part(go->transform(), "ClampBar", bar, glm::vec3(0.0f, kBlockLift + kBlockSize.y, 0.0f),
                                       kClampColor, kClampOrder);
                              // The clamp's drawing, flat on its bar: a metal band with its keyhole.
                              engine::GameObject* art = engine::GameObject::Create("ClampArt", go->transform());
                              art->transform()->set_localPosition(glm::vec3(0.0f, kBlockLift + kBlockSize.y + kArtLift, 0.0f));
                              art->transform()->set_localEulerAngles(kFlat);
                              // Scale applies before the turn, so the sprite's local y takes the
                              // block's z size: 0.9 by 0.3 on the board.
                              art->transform()->set_localScale(glm::vec3(kBlockSize.x, kBlockSize.z, 1.0f));
                              auto* sprite = art->AddComponent<engine::SpriteRenderer>();
                              sprite->sprite = kClampSprite;
                              sprite->sortingOrder = kClampOrder;
                              engine::GameObject* slot = engine::GameObject::Create("KeyPos", go->transform());
                              // At y = 0.41 the slot is just above the art at 0.405. The key's
                              // flight ends on this point, so moving it moves the key's resting
                              // place.
                              slot->transform()->set_localPosition(glm::vec3(0.0f, kBlockLift + kBlockSize.y + 0.01f, 0.0f));
                              clamp->keyPos = slot->transform();
                              // The box sits on its own child because the blocking layer is set
                              // for a whole object; the bar and the art keep theirs.
                              engine::GameObject* block = engine::GameObject::Create("Block", go->transform());
                              block->set_layer(engine::LayerMask::NameToLayer(Vornic::LevelHandleFreeRope::kBlockLayerName));
                              auto* box = block->AddComponent<engine::BoxCollider>();
                              // Lifted by half its height, the box spans y from 0.2 to 0.4, with
                              // its bottom at kBlockLift.
                              box->center = glm::vec3(0.0f, kBlockLift + kBlockSize.y * 0.5f, 0.0f);
                              box->size = kBlockSize;
                              box->filter = engine::CollisionFilter::FromBits(Vornic::KnotBase::kModelColliderMask,
                                                                              Vornic::KnotBase::kModelColliderCategoryBits);
                              clamp->colliders.emplace_back(box);
                              return go;
                          }};
}
