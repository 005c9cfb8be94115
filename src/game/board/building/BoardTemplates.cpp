/*
 * Builds the board's objects in code: each template pairs a key with a function that creates the
 * object under a given parent and fills in its components. Compound ropes are handed the templates
 * of their knots and strands through fields, so those inner ones are not in the list Register
 * adds. Register and RegisterRopeMaterials both pass over a key that is already taken, so whatever
 * was registered first stays. MakeKnot, MakeRope and GiveKnotSounds hold the setup that several
 * templates share.
 */
#include "board/building/BoardTemplates.h"
#include "mechanics/boosters/CutRope.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "board/building/PinPoint.h"
#include "board/knots/Knot.h"
#include "board/knots/KnotModels.h"
#include "board/knots/MultiKnot.h"
#include "board/ropes/BuddyRope.h"
#include "board/ropes/BuddySingleRope.h"
#include "board/ropes/MultiKnotRope.h"
#include "board/ropes/MultiRope.h"
#include "board/ropes/Rope.h"
#include "board/ropes/RopeFreeze.h"
#include "board/ropes/RopeLengthController.h"
#include "engine/rope/RopePathSmoother.h"
#include "core/ItemObjectContainerSO.h"
#include "core/DataAssetJson.h"
#include "core/ItemRopeObjectSO.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/assets/Materials.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "flow/GameScene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShownColor.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeCursor.h"
#include "mechanics/board_mechanics/ClampObject.h"
#include "mechanics/board_mechanics/KeyClampModels.h"
#include "mechanics/board_mechanics/KnotGeometry.h"
#include "mechanics/board_mechanics/RopeGeometry.h"
#include "ui/EffectLooks.h"
#include "engine/fx/ParticleSystem.h"

namespace Vornic {

namespace {

// The template is taken by value so that it can be moved into the registry. When the name is
// already known, the new one is simply dropped.
void RegisterOnce(engine::Prefab prefab) {
    if (!engine::Prefabs::Find(prefab.name)) engine::Prefabs::Register(std::move(prefab));
}

// Takes the base class because single, multi-hole and shaped knots are all given the same two
// sounds.
void GiveKnotSounds(KnotBase* knot) {
    knot->sfx_pinDrag = engine::AudioClip::Find(BoardTemplates::kKnotPickSound);
    knot->sfx_pinDrop = engine::AudioClip::Find(BoardTemplates::kKnotDropSound);
}

// A knot at a rope end: the knot and the holder its pin model is shown in.
Knot* MakeKnot(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* knot = go->AddComponent<Knot>();
    GiveKnotSounds(knot);
    // The model goes under a child of its own, which keeps it apart from the knot's own transform.
    knot->modelHolder = engine::GameObject::Create("ModelHolder", go->transform())->transform();
    return knot;
}

// The sparkle a rope leaves where it is pulled off the board. The rope
// lays it flat (turned about x) and removes it once it has played.
engine::Prefab PullSparkle() {
    return engine::Prefab{"PullSparkle", [](engine::Transform* parent) {
                              engine::GameObject* go = engine::GameObject::Create("PullSparkle", parent);
                              auto* fx = go->AddComponent<engine::ParticleSystem>();
                              EffectLooks::BoardSparkle(*fx, EffectLooks::kStar, true);
                              // Board positions lie in x and z, so an effect laid out in its own
                              // XY plane ends up on the board after the rope's turn about x.
                              fx->plane = engine::ParticleSystem::Plane::XY;
                              return go;
                          }};
}

// A rope object: physics rope, length cursor, path smoother, length
// controller, renderer and the rope.
template <typename RopeKind = Rope>
RopeKind* MakeRope(const std::string& name, engine::Transform* parent) {
    // Serves both Rope and BuddySingleRope, so a RopeKind must have every field set below. No
    // knots are made here: RopeTemplate adds its two afterwards, and strands are left without.
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::RopeActor>();
    go->AddComponent<engine::RopeCursor>();
    go->AddComponent<engine::RopePathSmoother>();
    go->AddComponent<RopeLengthController>();
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    // Order 4 lies between the board pieces, which go up to 3, and the ice sleeve at 5.
    renderer->sortingOrder = BoardTemplates::kRopeSortingOrder;
    auto* rope = go->AddComponent<RopeKind>();
    go->AddComponent<CutRope>();
    rope->meshRenderer = renderer;
    rope->sfx_pinMerge = BoardTemplates::kRopePullSound;
    // Built on the first call and kept for later ropes. As a static inside a function template, it
    // exists once for each RopeKind.
    static const engine::Prefab sparkle = PullSparkle();
    rope->stunVFXTemplate = sparkle;
    // Two sets of path settings are filled. They share the thickness, so a rope is equally thick
    // in both, while the low set has half the resolution (0.5 against 1.0) and half the spare
    // particles (30 against 60).
    rope->bp.thickness = BoardTemplates::kRopeThickness;
    rope->bp.resolution = BoardTemplates::kRopeResolution;
    rope->bp.pooledParticles = BoardTemplates::kRopePooledParticles;
    rope->bpLow.thickness = BoardTemplates::kRopeThickness;
    rope->bpLow.resolution = BoardTemplates::kRopeResolutionLow;
    rope->bpLow.pooledParticles = BoardTemplates::kRopePooledParticlesLow;
    return rope;
}

// The holes of each multi-hole shape as offsets from the knot's centre, one
// board unit apart, in the order of the shape's attachment points.
struct Shape {
    TypeMultiKnot type;
    // Names the shape's model; with "_Ice" added, it names the ice model too.
    const char* name;
    // The first and last points must be the outermost holes, because ShapeBox measures from one to
    // the other and ignores those between.
    std::vector<glm::vec3> points;
};
// The table is made on first use and lives until the program ends, so the returned reference stays
// valid. The holes of each shape lie evenly about the origin, which puts the knot's transform at
// its middle. A new shape has to keep to this, and needs its own TypeMultiKnot value.
const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> shapes{
        {TypeMultiKnot::multiKnot2Horizontal, "multiKnot2Horizontal", {{-0.5f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}}},
        {TypeMultiKnot::multiKnot2Vertical, "multiKnot2Vertical", {{0.0f, 0.0f, -0.5f}, {0.0f, 0.0f, 0.5f}}},
        {TypeMultiKnot::multiKnot3Vertical,
         "multiKnot3Vertical",
         {{0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}},
        {TypeMultiKnot::multiKnot3Horizontal,
         "multiKnot3Horizontal",
         {{-1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}}},
    };
    return shapes;
}

// The box around a shape's holes.
glm::vec3 ShapeBox(const Shape& shape) {
    // The margin is added once per axis, so it is shared by both sides. For multiKnot3Horizontal
    // the span is 1 - (-1) = 2 along x and 0 along z, which gives a box of 2.8 by 0.6 by 0.8. The
    // two-hole vertical shape gives 0.8 by 0.6 by 1.8. Taking absolute values lets a shape list
    // its holes from either end.
    const glm::vec3 span = shape.points.back() - shape.points.front();
    return {std::abs(span.x) + BoardTemplates::kMultiKnotMargin, BoardTemplates::kMultiKnotHeight,
            std::abs(span.z) + BoardTemplates::kMultiKnotMargin};
}

} // namespace

engine::Prefab BoardTemplates::RopeTemplate() {
    return engine::Prefab{std::string(kRope), [](engine::Transform* parent) {
                              Rope* rope = MakeRope(std::string(kRope), parent);
                              // This template makes its knots while it builds the rope, both under
                              // the rope's transform. The compound ropes get a knot template and a
                              // holder instead.
                              rope->knots = {MakeKnot("Knot_0", rope->transform()), MakeKnot("Knot_1", rope->transform())};
                              return rope->gameObject();
                          }};
}

// Shared by the multi rope, the multi-knot rope and the geometry rope as their ropeTemplate. The
// buddy rope has a strand of its own kind.
engine::Prefab BoardTemplates::StrandTemplate() {
    return engine::Prefab{std::string(kRopeStrand), [](engine::Transform* parent) {
                              return MakeRope(std::string(kRopeStrand), parent)->gameObject();
                          }};
}

// Becomes the knotTemplate of the multi rope, the multi-knot rope and the buddy rope, so a change
// here reaches all three.
engine::Prefab BoardTemplates::KnotTemplate() {
    return engine::Prefab{std::string(kKnot), [](engine::Transform* parent) {
                              return MakeKnot(std::string(kKnot), parent)->gameObject();
                          }};
}

// One object carries the models of all the shapes. Each entry of groupModelKnot is tagged with its
// type, so a single template serves every multi-hole knot and the shape can be settled after the
// object is made.
engine::Prefab BoardTemplates::MultiKnotTemplate() {
    return engine::Prefab{std::string(kMultiKnot), [](engine::Transform* parent) {
                              engine::GameObject* go = engine::GameObject::Create(std::string(kMultiKnot), parent);
                              auto* knot = go->AddComponent<MultiKnot>();
                              GiveKnotSounds(knot);
                              knot->modelHolder = engine::GameObject::Create("ModelHolder", go->transform())->transform();
                              engine::GameObject* pick = engine::GameObject::Create("Pick", go->transform());
                              // The layer is set on the Pick child alone, and the collider is
                              // added to that same child. The knot's root object keeps its own
                              // layer.
                              pick->set_layer(GameScene::KnotLayer());
                              // The collider gets no size here, since it is common to all shapes
                              // and each group entry below brings its own box.
                              knot->boxCollider = pick->AddComponent<engine::BoxCollider>();
                              for (const Shape& shape : Shapes()) {
                                  const glm::vec3 box = ShapeBox(shape);
                                  // The same box goes to the plain model, the ice model and the
                                  // entry itself, so the three agree in size. For the two-hole
                                  // vertical shape the ice is named "multiKnot2Vertical_Ice".
                                  knot->groupModelKnot.push_back(
                                      GroupModelKnot{shape.type, KnotModels::MultiModel(shape.name, shape.points, box),
                                                     KnotModels::MultiIce(std::string(shape.name) + "_Ice", box), box});
                              }
                              return go;
                          }};
}

engine::Prefab BoardTemplates::MultiRopeTemplate() {
    return engine::Prefab{std::string(kMultiRope), [](engine::Transform* parent) {
                              engine::GameObject* go = engine::GameObject::Create(std::string(kMultiRope), parent);
                              auto* rope = go->AddComponent<MultiRope>();
                              // The inner templates are made by direct calls when a rope is built,
                              // not looked up by key. What the registry holds under kKnot or
                              // kRopeStrand therefore plays no part in these assignments.
                              rope->knotTemplate = KnotTemplate();
                              rope->ropeTemplate = StrandTemplate();
                              // Gives the knots a parent of their own under the rope object, apart
                              // from its other children.
                              rope->knotHolder = engine::GameObject::Create("Knots", go->transform())->transform();
                              return go;
                          }};
}

engine::Prefab BoardTemplates::MultiKnotRopeTemplate() {
    return engine::Prefab{std::string(kMultiKnotRope), [](engine::Transform* parent) {
                              engine::GameObject* go = engine::GameObject::Create(std::string(kMultiKnotRope), parent);
                              auto* rope = go->AddComponent<MultiKnotRope>();
                              // This rope takes two knot templates, since it can join plain single
                              // knots and multi-hole ones.
                              rope->knotTemplate = KnotTemplate();
                              rope->multiKnotTemplate = MultiKnotTemplate();
                              rope->ropeTemplate = StrandTemplate();
                              rope->knotHolder = engine::GameObject::Create("Knots", go->transform())->transform();
                              return go;
                          }};
}

engine::Prefab BoardTemplates::BuddyStrandTemplate() {
    return engine::Prefab{std::string(kBuddyStrand), [](engine::Transform* parent) {
                              // Assembled just like a plain strand, with the same physics,
                              // renderer and path settings; only the rope component differs.
                              return MakeRope<BuddySingleRope>(std::string(kBuddyStrand), parent)->gameObject();
                          }};
}

engine::Prefab BoardTemplates::BuddyCharacterTemplate() {
    // The character is put on the knot layer, the same layer the multi-hole knot's pick box uses.
    return KnotModels::BuddyCharacter(std::string(kBuddyCharacter), GameScene::KnotLayer());
}

engine::Prefab BoardTemplates::BuddyRopeTemplate() {
    return engine::Prefab{std::string(kBuddyRope), [](engine::Transform* parent) {
                              engine::GameObject* go = engine::GameObject::Create(std::string(kBuddyRope), parent);
                              auto* rope = go->AddComponent<BuddyRope>();
                              rope->knotTemplate = KnotTemplate();
                              // Needs the BuddySingleRope strand; StrandTemplate would give it a
                              // plain Rope.
                              rope->ropeTemplate = BuddyStrandTemplate();
                              rope->buddyModelTemplate = BuddyCharacterTemplate();
                              rope->knotHolder = engine::GameObject::Create("Knots", go->transform())->transform();
                              return go;
                          }};
}

engine::Prefab BoardTemplates::KnotGeometryTemplate() {
    return engine::Prefab{std::string(kKnotGeometry), [](engine::Transform* parent) {
                              engine::GameObject* go = engine::GameObject::Create(std::string(kKnotGeometry), parent);
                              auto* knot = go->AddComponent<KnotGeometry>();
                              GiveKnotSounds(knot);
                              knot->_transSpawnVisual = engine::GameObject::Create("Visual", go->transform())->transform();
                              // Both fields point at one transform, so whatever is placed through
                              // either of them ends up under the same Visual object.
                              knot->modelHolder = knot->_transSpawnVisual;
                              return go;
                          }};
}

engine::Prefab BoardTemplates::RopeGeometryTemplate() {
    return engine::Prefab{std::string(kRopeGeometry), [](engine::Transform* parent) {
                              engine::GameObject* go = engine::GameObject::Create(std::string(kRopeGeometry), parent);
                              auto* rope = go->AddComponent<RopeGeometry>();
                              // Shaped knots replace the single ones here, while the strands are
                              // the ordinary kind.
                              rope->knotTemplate = KnotGeometryTemplate();
                              rope->ropeTemplate = StrandTemplate();
                              // The shape table comes from code through BuiltIn, so this template
                              // names no asset to load for it.
                              rope->_dataMechanicSO = DataGeometryKnotSO::BuiltIn();
                              rope->knotHolder = engine::GameObject::Create("Knots", go->transform())->transform();
                              return go;
                          }};
}

engine::Prefab BoardTemplates::KeyTemplate() { return KeyClampModels::Key(std::string(kKey)); }

engine::Prefab BoardTemplates::ColumnTemplate() {
    return engine::Prefab{std::string(kColumn), [](engine::Transform* parent) {
                              engine::GameObject* go = engine::GameObject::Create(std::string(kColumn), parent);
                              go->AddComponent<engine::MeshRenderer>();
                              return go;
                          }};
}

engine::Prefab BoardTemplates::RopeFreezeTemplate() {
    return engine::Prefab{std::string(kRopeFreeze), [](engine::Transform* parent) {
                              // Pale blue ice, thinner with each crack: the last look is the full sleeve.
                              static const std::vector<std::shared_ptr<engine::Material>> looks = [] {
                                  // Made once, when the first sleeve is built. The list holds
                                  // shared pointers, so a change to one of these materials shows
                                  // on every sleeve that draws with it.
                                  std::vector<std::shared_ptr<engine::Material>> made;
                                  // The colour is the same throughout and only the opacity grows,
                                  // so the order of this list matters: index 0 is the faintest
                                  // look at 0.35 and index 2 the strongest at 0.68.
                                  for (float alpha : {0.35f, 0.5f, 0.68f}) {
                                      auto look = std::make_shared<engine::Material>("RopeIce");
                                      look->SetColor(engine::kColorProperty, glm::vec4(0.78f, 0.92f, 1.0f, alpha));
                                      made.push_back(std::move(look));
                                  }
                                  return made;
                              }();
                              engine::GameObject* go = engine::GameObject::Create(std::string(kRopeFreeze), parent);
                              auto* sleeve = go->AddComponent<RopeFreeze>();
                              // The sleeve is handed its filter and renderer directly. The filter
                              // gets no mesh here, and the materials go to materialIce, not to the
                              // renderer.
                              sleeve->meshFilter = go->AddComponent<engine::MeshFilter>();
                              auto* renderer = go->AddComponent<engine::MeshRenderer>();
                              renderer->sortingOrder = kRopeFreezeSortingOrder;
                              sleeve->meshRenderer = renderer;
                              sleeve->materialIce = looks;
                              return go;
                          }};
}

engine::Prefab BoardTemplates::ClampTemplate() { return KeyClampModels::Clamp(std::string(kClamp)); }

// The order of these calls is free, because no template reads another from the registry while
// being registered. A repeated call builds the template values again, and RegisterOnce then drops
// them.
void BoardTemplates::Register() {
    RegisterOnce(RopeTemplate());
    RegisterOnce(KeyTemplate());
    RegisterOnce(ColumnTemplate());
    RegisterOnce(ClampTemplate());
    RegisterOnce(MultiRopeTemplate());
    RegisterOnce(MultiKnotRopeTemplate());
    RegisterOnce(BuddyRopeTemplate());
    RegisterOnce(RopeGeometryTemplate());
    // The knot layer is read at this point, when registering, whereas the multi-hole knot asks for
    // it each time one is built.
    RegisterOnce(KnotModels::Bomb(std::string(kPinBomb), GameScene::KnotLayer(), GameScene::kKnotRadius));
    RegisterOnce(KnotModels::Ice(std::string(kPinFreeze)));
    RegisterOnce(RopeFreezeTemplate());
    // The hole effects are keyed by names that PinPoint owns, unlike the keys above, which belong
    // to this class.
    RegisterOnce(KnotModels::HoleWave(PinPoint::kWaveFX));
    RegisterOnce(KnotModels::HolePinModel(PinPoint::kPinModelDaily));
}

namespace {

// The look of a rope skin's material from its entry of the material table:
// colours as [r, g, b(, a)], numbers as numbers. A malformed property is
// logged and left out.
engine::Material RopeMaterialOf(const std::string& key, const nlohmann::json* look) {
    // A null look is not an error: the material comes back with its name and no properties set.
    engine::Material material(key);
    if (!look) return material;
    if (!look->is_object()) {
        engine::Log::Error("BoardTemplates: the look of rope material " + key + " is not an object; drawn plain");
        return material;
    }
    for (const auto& [property, value] : look->items()) {
        // The try block sits inside the loop, so a bad value costs its own property and the
        // remaining ones are still applied.
        try {
            // The type of the value decides how it is stored: 0.5 becomes a float, while [1, 0.5,
            // 0] goes to ColorFrom. So does anything else that is not a number, and an exception
            // thrown there is logged below.
            if (value.is_number())
                material.SetFloat(property, value.get<float>());
            else
                material.SetColor(property, DataAssetJson::ColorFrom(value, property.c_str()));
        } catch (const std::exception& e) {
            engine::Log::Error("BoardTemplates: rope material " + key + ": " + e.what() + "; property left out");
        }
    }
    return material;
}

} // namespace

void BoardTemplates::RegisterRopeMaterials(const std::shared_ptr<ItemObjectContainerSO>& ropes) {
    // A null container is accepted and registers nothing.
    if (!ropes) return;
    std::optional<nlohmann::json> looks;
    // Kept apart from looks, because a failed load leaves looks empty too. Without this flag the
    // table would be loaded again for each further rope.
    bool looksRead = false;
    for (const auto& item : ropes->container) {
        auto rope = std::dynamic_pointer_cast<ItemRopeObjectSO>(item);
        // The cast gives null for a null entry as well as for an item of another kind, so both are
        // passed over here.
        if (!rope || !rope->materialReference.RuntimeKeyIsValid()) continue;
        const std::string& key = rope->materialReference.key;
        // Also covers two items that share a key: the second finds the material the first has
        // registered. Since this check comes before the table is read, a call that has nothing new
        // to add loads no file.
        if (engine::Materials::Find(key)) continue;
        if (!looksRead) {
            looksRead = true;
            looks = engine::Resources::LoadJson(kRopeMaterialLooks);
            if (looks && !looks->is_object()) {
                engine::Log::Error(std::string("BoardTemplates: ") + kRopeMaterialLooks +
                                   " is not an object; rope skins are drawn plain");
                // Emptying looks sends every later item down the plain path, and the error is
                // logged once per call instead of once per rope.
                looks.reset();
            }
        }
        // Points into looks, which outlives the loop and is not changed once read, so nothing is
        // copied. It stays null when there is no table or the table lacks this key, and the
        // material is then plain.
        const nlohmann::json* look = nullptr;
        if (looks)
            if (auto found = looks->find(key); found != looks->end()) look = &*found;
        engine::Materials::Register(RopeMaterialOf(key, look));
    }
}

} // namespace Vornic
