/*
 * Builds board pieces in code: knot heads, ice, bombs, a character, grass, hole rings and their
 * effects. Small mesh makers give flat shapes in the XZ plane, Part turns one into a drawn child
 * object, and the KnotModels functions return engine::Prefab values whose lambdas put such parts
 * together when instantiated. Nothing is created until a lambda runs, so the lambdas hold copies
 * of their inputs. Meshes that depend on constants alone are statics shared by all instances,
 * while Part gives every part a material of its own. Separately built pieces find each other by
 * child and animation names, so those must agree.
 */
#include "board/knots/KnotModels.h"
#include "board/knots/ModelParts.h"

#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/common.hpp>
#include <glm/vec4.hpp>

#include "board/knots/ModelKnot.h"
#include "board/knots/ModelKnotContainer.h"
#include "board/knots/MultiKnotModel.h"
#include "board/knots/KnotBase.h"
#include "board/building/PinModel.h"
#include "board/ropes/BuddyModel.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CollisionFilter.h"
#include "mechanics/board_mechanics/KnotGeometryVisual.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ShownColor.h"
#include "level_data/AddressableSpawnGameObject.h"
#include "mechanics/board_mechanics/IceKnot.h"
#include "board/knots/SegmentDigits.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Text.h"
#include "mechanics/board_mechanics/BombKnot.h"
#include "mechanics/board_mechanics/Grass.h"
#include "ui/AnimationListener.h"
#include <algorithm>
#include <optional>
#include <nlohmann/json.hpp>
#include "ui/EffectLooks.h"

namespace Vornic {

namespace model_parts {

// A flat box of half sizes hx, hz lying on the board.
std::shared_ptr<engine::Mesh> Slab(float hx, float hz) {
    // The arguments are half sizes, so Slab(0.025, 0.07) is 0.05 wide along x and 0.14 long along
    // z, centred on the origin. The four corners run round the edge and the two triangles share
    // the diagonal from corner 0 to corner 2.
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {{-hx, 0.0f, -hz}, {-hx, 0.0f, hz}, {hx, 0.0f, hz}, {hx, 0.0f, -hz}};
    mesh->triangles = {0, 1, 2, 2, 3, 0};
    // Comes after the vertices are filled in, since the bounds are worked out from them. The other
    // mesh makers keep the same order.
    mesh->RecalculateBounds();
    return mesh;
}

// Makes one drawn child: an object under the parent with a mesh filter, a renderer and one
// coloured material. The mesh is shared with the caller and must not be changed per part. The
// returned renderer lives on the new object, so callers reach that object through gameObject()
// when they need to hide or store it.
engine::MeshRenderer* Part(engine::Transform* parent, const char* name, const std::shared_ptr<engine::Mesh>& mesh,
                           const glm::vec3& position, const glm::vec4& color, int order) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->set_localPosition(position);
    go->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    // A new material per call keeps colours apart: tinting or fading one head, ice piece or wave
    // leaves the others alone although they share a mesh.
    auto material = std::make_shared<engine::Material>(std::string(name));
    material->SetColor(engine::kColorProperty, color);
    // The only material pushed, so slot 0 is the part's colour. The zeros in indexMaterials and
    // the bomb's indexMat rely on this.
    renderer->materials.push_back(std::move(material));
    // Many parts lie at the same height, such as a rim and its head, both at offset zero, so the
    // order and not the position has to settle which one is drawn on top.
    renderer->sortingOrder = order;
    return renderer;
}

} // namespace model_parts

namespace {

using model_parts::Part;
using model_parts::Slab;

constexpr float kTwoPi = 6.28318530718f;
// Segments of a round part's outline.
constexpr int kRoundSegments = 28;

constexpr glm::vec4 kRimColor = KnotModels::kRimColor;
// The pin skins' rims, by skin id.
constexpr glm::vec4 kPinSkinRims[] = {
    KnotModels::kRimColor,        {0.95f, 0.95f, 0.95f, 1.0f}, {0.98f, 0.82f, 0.2f, 1.0f},
    {0.9f, 0.25f, 0.45f, 1.0f},   {0.2f, 0.75f, 0.85f, 1.0f},  {0.95f, 0.55f, 0.75f, 1.0f},
    {0.45f, 0.45f, 0.5f, 1.0f},   {0.85f, 0.65f, 0.1f, 1.0f},  {0.45f, 0.3f, 0.8f, 1.0f},
    {0.6f, 0.9f, 0.95f, 1.0f},
};
// The alpha of 0.55 makes the shine a tint over the head's colour, not a solid white spot.
constexpr glm::vec4 kShineColor{1.0f, 1.0f, 1.0f, 0.55f};
constexpr glm::vec4 kPadlockColor{0.18f, 0.18f, 0.2f, 1.0f};
// Where the shine sits on the head (towards the upper left, as lit from there).
constexpr glm::vec3 kShineOffset{-0.09f, 0.0f, 0.09f};
// The padlock: a body box and a shackle arch above it.
constexpr float kPadlockHalfWidth = 0.11f;
// Heights are measured from the padlock's own origin. The body runs from -0.12 to 0.03 and the
// arch tops out at 0.03 + 0.08 = 0.11, so the whole mark sits nearly centred on the head.
constexpr float kPadlockBodyTop = 0.03f;
constexpr float kPadlockBodyBottom = -0.12f;
// Kept below the body's half width of 0.11, so both feet of the arch land on the body. With the
// inner radius of 0.045 the arch is 0.035 thick.
constexpr float kShackleOuter = 0.08f;
constexpr float kShackleInner = 0.045f;

// A disc of radius r lying on the board (the XZ plane).
std::shared_ptr<engine::Mesh> Disc(float r) {
    // A triangle fan: vertex 0 is the centre and vertices 1 to 28 lie on the circle, evenly spaced
    // from the x axis.
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices.emplace_back(0.0f, 0.0f, 0.0f);
    for (int k = 0; k < kRoundSegments; ++k) {
        const float a = kTwoPi * static_cast<float>(k) / static_cast<float>(kRoundSegments);
        mesh->vertices.emplace_back(std::cos(a) * r, 0.0f, std::sin(a) * r);
    }
    for (int k = 0; k < kRoundSegments; ++k) {
        // The remainder closes the fan. For k = 27 the triangle is 0, 28, 1, back to the first rim
        // vertex, so that no vertex has to be doubled at angle zero.
        mesh->triangles.insert(mesh->triangles.end(), {0, 1 + k, 1 + (k + 1) % kRoundSegments});
    }
    mesh->RecalculateBounds();
    return mesh;
}

// The padlock: its body box and the upper half ring of its shackle.
std::shared_ptr<engine::Mesh> Padlock() {
    // One mesh holds both shapes, so a padlock is a single part with a single material. Vertices 0
    // to 3 are the body; the arch's vertices follow from index 4, and the index sums below depend
    // on that order.
    auto mesh = std::make_shared<engine::Mesh>();
    auto& v = mesh->vertices;
    auto& t = mesh->triangles;
    v = {{-kPadlockHalfWidth, 0.0f, kPadlockBodyBottom},
         {-kPadlockHalfWidth, 0.0f, kPadlockBodyTop},
         {kPadlockHalfWidth, 0.0f, kPadlockBodyTop},
         {kPadlockHalfWidth, 0.0f, kPadlockBodyBottom}};
    t = {0, 1, 2, 2, 3, 0};
    // Half the segments of a full round cover half a turn, which gives the arch the same
    // smoothness as the discs: 14 segments here.
    constexpr int kArchSegments = kRoundSegments / 2;
    // Runs to k = 14 inclusive because the arch is open: 14 segments need 15 pairs of points. The
    // angle goes from 0 to pi, so sin is never meaningfully below zero and the arch stays above
    // the body's top edge.
    for (int k = 0; k <= kArchSegments; ++k) {
        const float a = kTwoPi * 0.5f * static_cast<float>(k) / static_cast<float>(kArchSegments);
        const float c = std::cos(a);
        const float s = std::sin(a);
        v.emplace_back(c * kShackleOuter, 0.0f, kPadlockBodyTop + s * kShackleOuter);
        v.emplace_back(c * kShackleInner, 0.0f, kPadlockBodyTop + s * kShackleInner);
    }
    for (int k = 0; k < kArchSegments; ++k) {
        // Each step of the arch added an outer and then an inner point, after the four body
        // corners. For k = 0 the quad uses 4, 5, 6 and 7; for the last, k = 13, it uses 30 to 33,
        // the final vertices of the mesh.
        const int o0 = 4 + 2 * k;
        const int i0 = o0 + 1;
        const int o1 = o0 + 2;
        const int i1 = o0 + 3;
        t.insert(t.end(), {o0, i0, i1, i1, o1, o0});
    }
    mesh->RecalculateBounds();
    return mesh;
}

// Alpha 0.6 leaves the knot underneath visible through the ice.
constexpr glm::vec4 kIceColor{0.75f, 0.9f, 1.0f, 0.6f};
constexpr int kIceOrder = 8;
constexpr glm::vec4 kIceTextColor{0.1f, 0.3f, 0.55f, 1.0f};
// One above the ice's order, so the counter is drawn over the pieces it stands on.
constexpr int kIceTextOrder = 9;
// The bomb: the band in the rope's colour covers this share of the body; the
// dial, the fuse with its spark, the warning ring and the explosion.
constexpr float kBandShare = 0.82f;
constexpr glm::vec4 kDialColor{0.96f, 0.95f, 0.9f, 1.0f};
constexpr int kDigitOrder = 8;
// Half sizes, as Slab expects: the cord is 0.05 wide and 0.14 long.
constexpr float kFuseHalfWidth = 0.025f;
constexpr float kFuseHalfLength = 0.07f;
constexpr float kSparkRadius = 0.045f;
constexpr glm::vec4 kSparkColor{1.0f, 0.7f, 0.15f, 1.0f};
// The warning ring starts at the bomb's edge and reaches this far outwards, so it frames the body
// and does not cover it.
constexpr float kWarningWidth = 0.07f;
constexpr glm::vec4 kWarningColor{0.95f, 0.15f, 0.12f, 0.8f};
constexpr glm::vec4 kBlastColor{1.0f, 0.55f, 0.1f, 0.85f};
constexpr int kBlastOrder = 12;
constexpr glm::vec4 kGrassColor{0.36f, 0.7f, 0.27f, 1.0f};
constexpr glm::vec4 kGrassTuftColor{0.22f, 0.52f, 0.18f, 1.0f};
// Above every tile, however many grew.
constexpr int kGrassTuftOrder = 220;
// The blast's disc starts at a fifth of its full size and grows to scale 1.
constexpr float kBlastStartScale = 0.2f;
// The animations of the bomb's model and of its fuse, and their timings (s).
constexpr const char* kBombModelAnimations = "BombModel";
// These names are used twice, to register a controller and to look it up, so both uses go through
// the constants.
constexpr const char* kBombFuseAnimations = "BombFuse";
constexpr float kExplodeSeconds = 0.3f;
// Has to stay within kExplodeSeconds, as the message is an event on the state's own timeline: at
// 0.25 of 0.3 seconds it goes out shortly before the animation ends.
constexpr float kExplodeMessageAt = 0.25f;

// A slice of a disc of radius r from angle `from` over `sweep` (radians).
std::shared_ptr<engine::Mesh> Slice(float r, float from, float sweep) {
    // Four segments are enough for a narrow slice. A wide sweep would show its corners, since the
    // count does not grow with the angle.
    constexpr int kArcSegments = 4;
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices.emplace_back(0.0f, 0.0f, 0.0f);
    // Five points for four segments, both ends included. Neighbouring slices therefore compute the
    // same edge, one as its end and the next as its start, and meet without a gap.
    for (int k = 0; k <= kArcSegments; ++k) {
        const float a = from + sweep * static_cast<float>(k) / static_cast<float>(kArcSegments);
        mesh->vertices.emplace_back(std::cos(a) * r, 0.0f, std::sin(a) * r);
    }
    // No remainder here, unlike in Disc: a slice does not close on itself. The last triangle is 0,
    // 4, 5, and 5 is the last vertex.
    for (int k = 0; k < kArcSegments; ++k) mesh->triangles.insert(mesh->triangles.end(), {0, 1 + k, 2 + k});
    mesh->RecalculateBounds();
    return mesh;
}

// A ring between radii outer and inner.
std::shared_ptr<engine::Mesh> Ring(float outer, float inner) {
    // Points are stored in pairs, outer then inner, so the outer point of step k is at 2k and its
    // inner one at 2k + 1. That makes 56 vertices for 28 segments.
    auto mesh = std::make_shared<engine::Mesh>();
    for (int k = 0; k < kRoundSegments; ++k) {
        const float a = kTwoPi * static_cast<float>(k) / static_cast<float>(kRoundSegments);
        mesh->vertices.emplace_back(std::cos(a) * outer, 0.0f, std::sin(a) * outer);
        mesh->vertices.emplace_back(std::cos(a) * inner, 0.0f, std::sin(a) * inner);
    }
    for (int k = 0; k < kRoundSegments; ++k) {
        const int o0 = 2 * k;
        // Wraps the last quad to the first pair: for k = 27, o0 is 54 and o1 is 0.
        const int o1 = 2 * ((k + 1) % kRoundSegments);
        mesh->triangles.insert(mesh->triangles.end(), {o0, o0 + 1, o1 + 1, o1 + 1, o1, o0});
    }
    mesh->RecalculateBounds();
    return mesh;
}

// The bomb model's states ("Idle", "Ready" while its flag is up, "Explode"
// sending the message "Explode") and the fuse's ("Idle", "Fire", "Recover").
std::shared_ptr<const engine::AnimatorController> BuildAnimations(const char* name, const nlohmann::json& table) {
    // FromJson gives an empty optional when it yields no controller. That becomes a null pointer
    // here, which RegisterBombAnimations checks before it registers anything.
    std::optional<engine::AnimatorController> built = engine::AnimatorController::FromJson(name, table);
    return built ? std::make_shared<engine::AnimatorController>(std::move(*built)) : nullptr;
}

// Must run before the bomb's model looks up its controllers by name; BombModelTemplate calls it
// first for that reason. In the tables below, nlohmann reads a brace list made up wholly of pairs
// led by a string as an object and other lists as arrays. A list with a single state, parameter,
// event or transition therefore needs its extra pair of braces to remain an array.
void RegisterBombAnimations() {
    // Built once; registered with every bomb, as tests may clear the registry between boards.
    static const std::shared_ptr<const engine::AnimatorController> model = BuildAnimations(
        kBombModelAnimations,
        {{"defaultState", "Idle"},
         {"states",
          {{{"name", "Idle"}, {"duration", 1.0}, {"loop", true}},
           {{"name", "Ready"}, {"duration", 0.4}, {"loop", true}},
           {{"name", "Explode"},
            {"duration", kExplodeSeconds},
            {"loop", false},
            {"events", {{{"time", kExplodeMessageAt}, {"name", AnimationListener::kSendEvent}, {"string", "Explode"}}}}}}},
         {"parameters", {{{"name", "Ready"}, {"type", "bool"}, {"default", false}}}},
         {"transitions",
          {{{"from", "Idle"}, {"to", "Ready"}, {"conditions", {{{"parameter", "Ready"}, {"value", true}}}}},
           {{"from", "Ready"}, {"to", "Idle"}, {"conditions", {{{"parameter", "Ready"}, {"value", false}}}}}}}});
    // No transition leads into "Fire" or "Recover", just as none leads into "Explode" above, so
    // code has to play those states by name. "Recover" is the one state here with a way out: it
    // goes back to "Idle" once it has run its 0.3 seconds.
    static const std::shared_ptr<const engine::AnimatorController> fuse = BuildAnimations(
        kBombFuseAnimations,
        {{"defaultState", "Idle"},
         {"states",
          {{{"name", "Idle"}, {"duration", 1.0}, {"loop", true}},
           {{"name", "Fire"}, {"duration", 0.5}, {"loop", true}},
           {{"name", "Recover"}, {"duration", 0.3}, {"loop", false}}}},
         {"transitions", {{{"from", "Recover"}, {"to", "Idle"}, {"exitTime", 1.0}}}}});
    // A table that failed to build is skipped, and a null controller never reaches the registry.
    if (model) engine::AnimatorController::Register(model);
    if (fuse) engine::AnimatorController::Register(fuse);
}

// The ice's counter in the middle of the ice.
void AddIceCounter(engine::Transform* parent, ::IceKnot& ice) {
    // Ice and MultiIce share this, so both kinds of ice show their count the same way. The object
    // sits at three lifts, one above the ice pieces at two.
    engine::GameObject* count = engine::GameObject::Create("Count", parent);
    count->transform()->set_localPosition(glm::vec3(0.0f, KnotModels::kLift * 3.0f, 0.0f));
    auto* text = count->AddComponent<engine::Text>();
    text->set_color(kIceTextColor);
    // The ice keeps the Text it is to write to; the digits are built from that same Text, so the
    // two must not be given different components.
    ice.txtCount = text;
    SegmentDigits::Create(count->transform(), text, kIceTextOrder);
}


} // namespace

// Maps whatever skin id it gets to a rim, repeating after the ten entries of the table. Id 13
// gives entry 3.
glm::vec4 KnotModels::PinRimColor(int pinSkinId) {
    constexpr int count = static_cast<int>(std::size(kPinSkinRims));
    // In C++ the remainder keeps the sign of the left operand, so a negative id needs the second
    // step: -3 % 10 is -3, adding 10 gives 7, and the last remainder leaves 7. For 13 it turns 3 +
    // 10 back into 3. The index is thus within the table for negative ids too.
    const int at = ((pinSkinId % count) + count) % count;
    return kPinSkinRims[at];
}

// The drawn part of a one-hole knot, kept apart from the object that carries the collider. It is
// registered under VisualKey(name), and Model's spawner refers to it by that same key.
engine::Prefab KnotModels::Visual(const std::string& name, Look look, glm::vec4 rimColor) {
    return engine::Prefab{VisualKey(name), [name, look, rimColor](engine::Transform* parent) {
                              // The meshes are the same for every knot; colours live in materials of their own.
                              static const std::shared_ptr<engine::Mesh> rim = Disc(kRimRadius);
                              static const std::shared_ptr<engine::Mesh> head = Disc(kHeadRadius);
                              static const std::shared_ptr<engine::Mesh> shine = Disc(kShineRadius);
                              static const std::shared_ptr<engine::Mesh> padlock = Padlock();
                              engine::GameObject* go = engine::GameObject::Create(VisualKey(name), parent);
                              // The lift belongs to the visual, not to the knot model, so the
                              // drawing is raised while the collider and the spawner's holder stay
                              // at the model's own origin.
                              go->transform()->set_localPosition(glm::vec3(0.0f, kLift, 0.0f));
                              auto* container = go->AddComponent<ModelKnotContainer>();
                              Part(go->transform(), "Rim", rim, glm::vec3(0.0f), rimColor, kRimOrder);
                              // Only the head is listed in the container, with its colour slot in
                              // indexMaterials at the same position. The two lists run in parallel
                              // and have to grow together. Rim and mark are left out and get their
                              // final colours here.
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

// The object a knot is given: a ModelKnot with a spawner for the visual, plus a collider. The look
// and the rim colour are used only when the visual is registered, while layer and radius apply to
// each instance.
engine::Prefab KnotModels::Model(const std::string& name, Look look, int colliderLayer, float colliderRadius,
                                 glm::vec4 rim) {
    return engine::Prefab{name, [=](engine::Transform* parent) {
                              // Registers the visual at the first build and again if the registry
                              // was emptied in between. An entry already there is kept, so the
                              // first look and rim under a name win; another look needs another
                              // name.
                              if (!engine::Prefabs::Find(VisualKey(name))) engine::Prefabs::Register(Visual(name, look, rim));
                              engine::GameObject* go = engine::GameObject::Create(name, parent);
                              auto* spawner = go->AddComponent<AddressableSpawnGameObject>();
                              spawner->_prefab = engine::AssetReference(VisualKey(name));
                              // The spawner is told to use the model itself as holder, so a
                              // spawned visual moves with the knot.
                              spawner->_holder = go->transform();
                              go->AddComponent<ModelKnot>()->spawner = spawner;
                              // The collider has a child object to itself, so the layer passed in
                              // applies to that child and the model's root keeps its own layer.
                              engine::GameObject* pick = engine::GameObject::Create("Collider", go->transform());
                              pick->set_layer(colliderLayer);
                              pick->AddComponent<engine::SphereCollider>()->radius = colliderRadius;
                              return go;
                          }};
}

// The drawn part of a knot that covers several holes: one bar with a rim and a head on each point.
// The points are positions relative to the visual.
engine::Prefab KnotModels::MultiVisual(const std::string& name, std::vector<glm::vec3> points) {
    return engine::Prefab{VisualKey(name), [name, points](engine::Transform* parent) {
                              static const std::shared_ptr<engine::Mesh> rim = Disc(kRimRadius);
                              static const std::shared_ptr<engine::Mesh> head = Disc(kHeadRadius);
                              engine::GameObject* go = engine::GameObject::Create(VisualKey(name), parent);
                              go->transform()->set_localPosition(glm::vec3(0.0f, kLift, 0.0f));
                              auto* container = go->AddComponent<ModelKnotContainer>();
                              // Finds the box around all points. Both corners start from the first
                              // point; with no points they start from zero, as front() on an empty
                              // vector is undefined.
                              glm::vec3 lo = points.empty() ? glm::vec3(0.0f) : points.front(), hi = lo;
                              for (const glm::vec3& p : points) {
                                  lo = glm::min(lo, p);
                                  hi = glm::max(hi, p);
                              }
                              const float half = kBarWidth * 0.5f;
                              // The bar reaches half its width past the outermost points. For
                              // points at x = 0 and x = 1 in one row it is centred at 0.5, with
                              // half sizes 0.5 + half along x and half along z. Points that are
                              // not in line get a plate over their whole bounding box. Its mesh
                              // depends on the points and so cannot be a shared static.
                              Part(go->transform(), "Bar", Slab((hi.x - lo.x) * 0.5f + half, (hi.z - lo.z) * 0.5f + half),
                                   (lo + hi) * 0.5f, kRimColor, kRimOrder);
                              for (const glm::vec3& p : points) {
                                  // Same colour and order as the bar, so bar and rims read as one
                                  // outline.
                                  Part(go->transform(), "Rim", rim, p, kRimColor, kRimOrder);
                                  // Heads are added in the order of the points, each with a slot 0
                                  // of its own, so entry i of the container belongs to point i.
                                  container->renderers.emplace_back(
                                      Part(go->transform(), "Head", head, p, glm::vec4(1.0f), kHeadOrder));
                                  container->indexMaterials.push_back(0);
                              }
                              return go;
                          }};
}

// The counterpart of Model for several holes. It also makes an empty child at each point, in the
// same order as the heads of the visual.
engine::Prefab KnotModels::MultiModel(const std::string& name, std::vector<glm::vec3> points, glm::vec3 colliderSize) {
    return engine::Prefab{name, [=](engine::Transform* parent) {
                              // As in Model, an entry already registered is kept, so the points
                              // under one name should not differ between calls: the attachments
                              // would follow the new points and the drawing the old ones.
                              if (!engine::Prefabs::Find(VisualKey(name)))
                                  engine::Prefabs::Register(MultiVisual(name, points));
                              engine::GameObject* go = engine::GameObject::Create(name, parent);
                              auto* spawner = go->AddComponent<AddressableSpawnGameObject>();
                              spawner->_prefab = engine::AssetReference(VisualKey(name));
                              spawner->_holder = go->transform();
                              auto* model = go->AddComponent<MultiKnotModel>();
                              model->spawner = spawner;
                              // These children carry positions only. ListAttachment keeps the
                              // order of the points, and the number in each name matches its place
                              // in the list.
                              for (std::size_t i = 0; i < points.size(); ++i) {
                                  engine::GameObject* point =
                                      engine::GameObject::Create("Attachment_" + std::to_string(i), go->transform());
                                  point->transform()->set_localPosition(points[i]);
                                  model->ListAttachment.emplace_back(point->transform());
                              }
                              engine::GameObject* body = engine::GameObject::Create("Collider", go->transform());
                              auto* box = body->AddComponent<engine::BoxCollider>();
                              // The box gets no offset, so it is centred on the model's origin and
                              // not on the middle of the points. Size and points have to be chosen
                              // around the same origin.
                              box->size = colliderSize;
                              model->collider = box;
                              return go;
                          }};
}

// An ice cover over several holes, cut into pieces across its length so that they can be handled
// one by one. Only the x and z of the size are used.
engine::Prefab KnotModels::MultiIce(const std::string& name, glm::vec3 size) {
    return engine::Prefab{name, [=](engine::Transform* parent) {
                              engine::GameObject* go = engine::GameObject::Create(name, parent);
                              auto* ice = go->AddComponent<::IceKnot>();
                              // Set for this wide cover only; the round ice made by Ice leaves the
                              // field at its default.
                              ice->fixPosFX = true;
                              ice->breakClip = engine::AudioClip::Find("SFX_Ice_Break");
                              ice->decreaseClip = engine::AudioClip::Find("SFX_Ice_Crack");
                              // The pieces run along the cover's longer side.
                              const bool alongX = size.x >= size.z;
                              const float length = alongX ? size.x : size.z;
                              const float width = alongX ? size.z : size.x;
                              // The number of holes is estimated from the shape: a cover of 3 by 1
                              // gives 3. The lower limit of 0.01 avoids dividing by a zero width,
                              // and the minimum of 1 keeps a cover from ending up with no pieces,
                              // which would make the step below a division by zero.
                              const int holes = std::max(1, static_cast<int>(std::lround(length / std::max(width, 0.01f))));
                              const int pieces = holes * kMultiIcePiecesPerHole;
                              const float step = length / static_cast<float>(pieces);
                              const std::shared_ptr<engine::Mesh> piece =
                                  alongX ? Slab(step * 0.5f, width * 0.5f) : Slab(width * 0.5f, step * 0.5f);
                              for (int k = 0; k < pieces; ++k) {
                                  // The half step puts each piece's centre in the middle of its
                                  // share. With length 2 and 4 pieces the step is 0.5 and the
                                  // centres lie at -0.75, -0.25, 0.25 and 0.75, so the pieces fill
                                  // the cover from end to end without overlapping.
                                  const float at = -length * 0.5f + step * (static_cast<float>(k) + 0.5f);
                                  const glm::vec3 place = alongX ? glm::vec3(at, kLift * 2.0f, 0.0f)
                                                                 : glm::vec3(0.0f, kLift * 2.0f, at);
                                  ice->fragments.emplace_back(
                                      Part(go->transform(), "Ice", piece, place, kIceColor, kIceOrder)->gameObject());
                              }
                              AddIceCounter(go->transform(), *ice);
                              return go;
                          }};
}

// The round ice over one hole: a disc cut into kIceFragments slices around its centre. It takes
// the same clips and counter as MultiIce but lets every instance share its slices.
engine::Prefab KnotModels::Ice(const std::string& name) {
    return engine::Prefab{name, [=](engine::Transform* parent) {
                              // Slice k starts at k shares of a full turn and sweeps one share.
                              // With 6 fragments, for example, each would cover 60 degrees and the
                              // third would start at 120. The list is built on first use.
                              static const std::vector<std::shared_ptr<engine::Mesh>> slices = [] {
                                  std::vector<std::shared_ptr<engine::Mesh>> made;
                                  for (int k = 0; k < kIceFragments; ++k)
                                      made.push_back(Slice(kIceRadius, kTwoPi * static_cast<float>(k) / kIceFragments,
                                                           kTwoPi / kIceFragments));
                                  return made;
                              }();
                              engine::GameObject* go = engine::GameObject::Create(name, parent);
                              auto* ice = go->AddComponent<::IceKnot>();
                              ice->breakClip = engine::AudioClip::Find("SFX_Ice_Break");
                              ice->decreaseClip = engine::AudioClip::Find("SFX_Ice_Crack");
                              // The ice stores the pieces' objects, not their renderers, so a
                              // piece can be handled as a whole. All pieces sit at the origin,
                              // because each mesh already holds its own angle.
                              for (const auto& slice : slices)
                                  ice->fragments.emplace_back(
                                      Part(go->transform(), "Ice", slice, glm::vec3(0.0f, kLift * 2.0f, 0.0f), kIceColor,
                                           kIceOrder)
                                          ->gameObject());
                              AddIceCounter(go->transform(), *ice);
                              return go;
                          }};
}

// The bomb's look and moving parts without its game logic. Bomb instantiates it and picks parts
// out through BombModel's fields and the child names "Clock" and "Band", so renaming either child
// here has to be matched there.
engine::Prefab KnotModels::BombModelTemplate(const std::string& name) {
    return engine::Prefab{name, [=](engine::Transform* parent) {
                              static const std::shared_ptr<engine::Mesh> body = Disc(kBombRadius);
                              static const std::shared_ptr<engine::Mesh> band = Disc(kBombRadius * kBandShare);
                              static const std::shared_ptr<engine::Mesh> dial = Disc(kDialRadius);
                              static const std::shared_ptr<engine::Mesh> fuse = Slab(kFuseHalfWidth, kFuseHalfLength);
                              static const std::shared_ptr<engine::Mesh> spark = Disc(kSparkRadius);
                              // Before the two Find calls below, which look the controllers up in
                              // the registry.
                              RegisterBombAnimations();
                              engine::GameObject* go = engine::GameObject::Create(name, parent);
                              go->transform()->set_localPosition(glm::vec3(0.0f, kLift, 0.0f));
                              auto* animator = go->AddComponent<engine::Animator>();
                              animator->set_runtimeAnimatorController(engine::AnimatorController::Find(kBombModelAnimations));
                              auto* listener = go->AddComponent<AnimationListener>();
                              // The listener gets the model's own animator, the one whose
                              // "Explode" state carries the event. The fuse has a separate
                              // animator and its table sends no message.
                              listener->animator = animator;
                              auto* model = go->AddComponent<::BombModel>();
                              Part(go->transform(), "Body", body, glm::vec3(0.0f), kRimColor, kRimOrder);
                              // Starts white and in material slot 0; Bomb hands this renderer on
                              // as the part that is coloured.
                              Part(go->transform(), "Band", band, glm::vec3(0.0f), glm::vec4(1.0f), kHeadOrder);
                              engine::GameObject* rope = engine::GameObject::Create("Fuse", go->transform());
                              // The fuse's origin is on the body's edge, so the cord, centred
                              // there, runs from 0.07 inside the edge to 0.07 outside it, and the
                              // spark below sits on its outer tip.
                              rope->transform()->set_localPosition(glm::vec3(0.0f, 0.0f, kBombRadius));
                              Part(rope->transform(), "Cord", fuse, glm::vec3(0.0f), kRimColor, kRimOrder);
                              Part(rope->transform(), "Spark", spark, glm::vec3(0.0f, 0.0f, kFuseHalfLength), kSparkColor,
                                   kMarkOrder);
                              auto* fuseAnimator = rope->AddComponent<engine::Animator>();
                              fuseAnimator->set_runtimeAnimatorController(engine::AnimatorController::Find(kBombFuseAnimations));
                              // The burning sound loops and does not begin by itself. It lives on
                              // the fuse, while the ticking has its own source on the bomb, so
                              // both can play at the same time.
                              auto* fuseSound = rope->AddComponent<engine::AudioSource>();
                              fuseSound->clip = engine::AudioClip::Find("SFX_Bomb_Fuse");
                              fuseSound->loop = true;
                              fuseSound->playOnAwake = false;
                              model->modelRope = rope;
                              model->fireAudio = fuseSound;
                              // Dial and digits hang under one object, so moving or scaling
                              // "Clock" takes both along. BombModel is given just the "Time"
                              // child, from which Bomb takes the Text.
                              engine::GameObject* clock = engine::GameObject::Create("Clock", go->transform());
                              Part(clock->transform(), "Dial", dial, glm::vec3(0.0f), kDialColor, kMarkOrder);
                              engine::GameObject* time = engine::GameObject::Create("Time", clock->transform());
                              auto* text = time->AddComponent<engine::Text>();
                              SegmentDigits::Create(time->transform(), text, kDigitOrder);
                              model->modelText = time;
                              return go;
                          }};
}

// An effect that looks after itself: particles, a growing disc and its own removal after
// kBlastSeconds. Whoever creates it need not destroy it.
engine::Prefab KnotModels::BombBlast(const std::string& name) {
    return engine::Prefab{name, [=](engine::Transform* parent) {
                              static const std::shared_ptr<engine::Mesh> burst = Disc(kBlastRadius);
                              engine::GameObject* go = engine::GameObject::Create(name, parent);
                              // The blast is made where the bomb goes off: it bursts at once.
                              EffectLooks::BoardBlast(*go->AddComponent<engine::ParticleSystem>(), kBlastColor, true);
                              engine::GameObject* flash = engine::GameObject::Create("Burst", go->transform());
                              Part(flash->transform(), "Burst", burst, glm::vec3(0.0f), kBlastColor, kBlastOrder);
                              // Set before the tween is made, as the tween grows the disc from the
                              // scale it finds to 1.
                              flash->transform()->set_localScale(glm::vec3(kBlastStartScale));
                              // SetUpdate(true) keeps the growth running when the time scale is
                              // changed or zero. The id ties the tween to the blast object, so it
                              // can be stopped through that object.
                              engine::DOScale(flash->transform(), 1.0f, kBlastSeconds).SetUpdate(true).SetId(go);
                              engine::Ref<engine::GameObject> self(go);
                              engine::DOVirtual::DelayedCall(kBlastSeconds, [self] {
                                  // The blast may be gone before the delay is over, for instance
                                  // along with its board, so the reference is tested when the call
                                  // comes.
                                  if (self) engine::Object::Destroy(self.get());
                              }).SetId(go);
                              return go;
                          }};
}

// The complete bomb: logic, model, sounds, warning and collider, wired together. The model and
// blast templates get names derived from the bomb's, so bombs of different names do not share a
// template name.
engine::Prefab KnotModels::Bomb(const std::string& name, int colliderLayer, float colliderRadius) {
    const std::string modelName = name + "_Model";
    const std::string blastName = name + "_Blast";
    return engine::Prefab{name, [=](engine::Transform* parent) {
                              static const std::shared_ptr<engine::Mesh> ring = Ring(kBombRadius + kWarningWidth, kBombRadius);
                              engine::GameObject* go = engine::GameObject::Create(name, parent);
                              // The bomb's parts exist before the bomb wakes and takes its model's messages.
                              go->SetActive(false);
                              auto* bomb = go->AddComponent<::BombKnot>();
                              // Set first, because the model is instantiated from this very field
                              // two steps further on.
                              bomb->modelTemplate = BombModelTemplate(modelName);
                              bomb->fxBomb = BombBlast(blastName);
                              engine::GameObject* model = engine::Instantiate(bomb->modelTemplate, go->transform());
                              auto* parts = model->GetComponent<::BombModel>();
                              bomb->animationListener = model->GetComponent<AnimationListener>();
                              // The fuse's animator, not the one on the model. The model's own is
                              // reached through the animation listener.
                              bomb->animatorRope = parts->modelRope->GetComponent<engine::Animator>();
                              bomb->fireAudio = parts->fireAudio;
                              bomb->clockTF = model->transform()->Find("Clock");
                              bomb->txtTime = parts->modelText->GetComponent<engine::Text>();
                              // The starting colour comes from the bomb's own field, so the
                              // component has to exist by now and the digits begin in the same
                              // green the bomb works with.
                              bomb->txtTime->set_color(bomb->_colorGreen);
                              bomb->meshRenderer = model->transform()->Find("Band")->gameObject()->GetComponent<engine::MeshRenderer>();
                              // Part gives the band exactly one material, so 0 is its only valid
                              // slot.
                              bomb->indexMat = 0;
                              bomb->bombClip = engine::AudioClip::Find("SFX_Bomb_Explode");
                              bomb->slowClip = engine::AudioClip::Find("SFX_Bomb_Tick_Slow");
                              bomb->mediumClip = engine::AudioClip::Find("SFX_Bomb_Tick_Fast");
                              auto* ticking = go->AddComponent<engine::AudioSource>();
                              // Starts out with the slow tick. The faster clip is kept beside it
                              // on the bomb, and the source stays silent until it is told to play.
                              ticking->clip = bomb->slowClip;
                              ticking->playOnAwake = false;
                              bomb->audioSource = ticking;
                              engine::GameObject* notice = engine::GameObject::Create("Notice", go->transform());
                              EffectLooks::BoardSparkle(*notice->AddComponent<engine::ParticleSystem>(), kWarningColor, false);
                              Part(notice->transform(), "Warning", ring, glm::vec3(0.0f, kLift, 0.0f), kWarningColor, kRimOrder);
                              // Hidden until needed. Switching the object off takes the sparkle
                              // and the ring away together.
                              notice->SetActive(false);
                              bomb->fxNotice = notice->GetComponent<engine::ParticleSystem>();
                              engine::GameObject* pick = engine::GameObject::Create(name + "Collider", go->transform());
                              pick->set_layer(colliderLayer);
                              pick->AddComponent<engine::SphereCollider>()->radius = colliderRadius;
                              bomb->col = pick->GetComponent<engine::Collider>();
                              // Has to remain the last step: a field filled in after this would
                              // still be empty when the bomb wakes.
                              go->SetActive(true);
                              return go;
                          }};
}

namespace {

constexpr glm::vec4 kBuddyBodyColor{0.98f, 0.78f, 0.35f, 1.0f};
constexpr glm::vec4 kBuddyFaceColor{1.0f, 0.9f, 0.7f, 1.0f};
constexpr glm::vec4 kBuddyEyeColor{0.12f, 0.1f, 0.1f, 1.0f};
constexpr glm::vec4 kBuddyMouthColor{0.55f, 0.12f, 0.12f, 1.0f};
// Body, face and features take three consecutive orders, so each is drawn over the one before: 9,
// 10, 11.
constexpr int kBuddyBodyOrder = 9;
constexpr int kBuddyFaceOrder = 10;
constexpr int kBuddyFeatureOrder = 11;
// Eye and mouth places and sizes on the face (board units).
constexpr float kEyeSpread = 0.1f;
constexpr float kEyeRow = 0.06f;
constexpr float kEyeRadius = 0.045f;
// Even wide eyes stay apart: their centres are 0.2 from each other, which less twice 0.065 leaves
// a gap of 0.07.
constexpr float kWideEyeRadius = 0.065f;
constexpr float kMouthRow = -0.09f;
constexpr float kSmileHalfWidth = 0.1f;
constexpr float kSmileDepth = 0.035f;
// The open mouth reaches up to -0.09 + 0.07 = -0.02, and the wide eyes down to 0.06 - 0.065 =
// -0.005, so the two never overlap in the watching pose.
constexpr float kOpenMouthRadius = 0.07f;

// A shallow curved band: the smile.
std::shared_ptr<engine::Mesh> Smile() {
    auto mesh = std::make_shared<engine::Mesh>();
    constexpr int kSegments = 8;
    for (int k = 0; k <= kSegments; ++k) {
        // Maps k to the range -1 to 1, from one corner of the mouth to the other, with 0 in the
        // middle.
        const float t = static_cast<float>(k) / static_cast<float>(kSegments) * 2.0f - 1.0f;
        const float x = t * kSmileHalfWidth;
        // A parabola that is 0 at both corners and lowest in the middle, at -0.035, which makes
        // the mouth curve upwards at its ends. The two points below lie half of kSmileDepth above
        // and below it, so in the middle the band spans -0.0175 to -0.0525.
        const float z = -kSmileDepth * (1.0f - t * t);
        mesh->vertices.emplace_back(x, 0.0f, z + kSmileDepth * 0.5f);
        mesh->vertices.emplace_back(x, 0.0f, z - kSmileDepth * 0.5f);
    }
    for (int k = 0; k < kSegments; ++k) {
        // Upper and lower points alternate, as in Ring but without closing. The last quad, k = 7,
        // uses 14 to 17, the last of the 18 vertices.
        const int a = 2 * k;
        mesh->triangles.insert(mesh->triangles.end(), {a, a + 1, a + 3, a + 3, a + 2, a});
    }
    mesh->RecalculateBounds();
    return mesh;
}

// Makes skeleton data with two animations named prefix plus expression. They carry a name and a
// length and nothing more. BuddyCharacter names the drawn poses under the skeleton by the same
// rule, so a change to one has to be made to the other.
std::shared_ptr<const engine::SkeletonData> BuddySkeleton(const std::string& name, const char* prefix) {
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = name;
    for (const char* expression : {BuddyModel::kRest, BuddyModel::kWatch})
        data->animations.push_back(
            engine::Animation{std::string(prefix) + expression, KnotModels::kBuddyLoopSeconds, {}});
    data->skins.push_back("default");
    return data;
}

// An animation object whose skeleton holds the two expressions of `prefix`.
engine::SkeletonAnimation* AnimationObject(engine::Transform* parent, const std::string& name, const char* prefix) {
    // The object and its skeleton data share a name. The drawn poses are added under the returned
    // skeleton's object by the caller.
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
    skeleton->set_skeletonData(BuddySkeleton(name, prefix));
    return skeleton;
}

} // namespace

// A round character with a body, a face and two sets of eyes and mouths, one for each expression.
// Both poses are built from the start; which one is seen is not settled here.
engine::Prefab KnotModels::BuddyCharacter(const std::string& name, int colliderLayer) {
    return engine::Prefab{name, [name, colliderLayer](engine::Transform* parent) {
                              static const std::shared_ptr<engine::Mesh> body = Disc(kBuddyBodyRadius);
                              static const std::shared_ptr<engine::Mesh> face = Disc(kBuddyFaceRadius);
                              static const std::shared_ptr<engine::Mesh> eye = Disc(kEyeRadius);
                              static const std::shared_ptr<engine::Mesh> wideEye = Disc(kWideEyeRadius);
                              static const std::shared_ptr<engine::Mesh> smile = Smile();
                              static const std::shared_ptr<engine::Mesh> open = Disc(kOpenMouthRadius);
                              engine::GameObject* go = engine::GameObject::Create(name, parent);
                              auto* model = go->AddComponent<BuddyModel>();
                              engine::Transform* visual = engine::GameObject::Create("Visual", go->transform())->transform();
                              // Raises all drawn parts at once. The collider is a child of the
                              // root, not of this object, and so stays at board height.
                              visual->set_localPosition(glm::vec3(0.0f, kLift * 3.0f, 0.0f));
                              // Despite their names, material1 and material2 are given the
                              // renderers that Part returns, not materials.
                              model->material1 = Part(visual, "Body", body, glm::vec3(0.0f), kBuddyBodyColor, kBuddyBodyOrder);
                              model->material2 = Part(visual, "Face", face, glm::vec3(0.0f, 0.0f, -0.04f),
                                                      kBuddyFaceColor, kBuddyFaceOrder);
                              // A separate material in the body's colour, not the one the body is
                              // drawn with: changing it does not tint the body that is already on
                              // the board.
                              auto surface = std::make_shared<engine::Material>("BuddySurface");
                              surface->SetColor(engine::kColorProperty, kBuddyBodyColor);
                              model->textRope.push_back(GroupTextureRope{surface, nullptr});
                              model->skins.push_back(GroupSkinBuddy{});
                              model->transHand = engine::GameObject::Create("Hand", visual)->transform();

                              engine::SkeletonAnimation* eyes = AnimationObject(visual, "Eyes", BuddyModel::kEyePrefix);
                              // The pose is part of each object's name and must match the
                              // animation names from BuddySkeleton. Resting uses the small eyes,
                              // watching the wide ones.
                              for (const auto& [pose, mesh] : {std::pair{BuddyModel::kRest, eye}, std::pair{BuddyModel::kWatch, wideEye}}) {
                                  engine::GameObject* part =
                                      engine::GameObject::Create(std::string(BuddyModel::kEyePrefix) + pose, eyes->transform());
                                  // Mirrors the eye around the middle of the face: x is -0.1 for
                                  // the first and 0.1 for the second.
                                  for (float side : {-1.0f, 1.0f})
                                      Part(part->transform(), "Eye", mesh, glm::vec3(side * kEyeSpread, 0.0f, kEyeRow),
                                           kBuddyEyeColor, kBuddyFeatureOrder);
                              }
                              model->eyeAnimationSkeleton = eyes;
                              engine::SkeletonAnimation* mouth = AnimationObject(visual, "Mouth", BuddyModel::kMouthPrefix);
                              for (const auto& [pose, mesh] : {std::pair{BuddyModel::kRest, smile}, std::pair{BuddyModel::kWatch, open}}) {
                                  engine::GameObject* part = engine::GameObject::Create(
                                      std::string(BuddyModel::kMouthPrefix) + pose, mouth->transform());
                                  Part(part->transform(), "Mouth", mesh, glm::vec3(0.0f, 0.0f, kMouthRow), kBuddyMouthColor,
                                       kBuddyFeatureOrder);
                              }
                              model->mouthAnimationSkeleton = mouth;

                              engine::GameObject* pick = engine::GameObject::Create("Collider", go->transform());
                              pick->set_layer(colliderLayer);
                              auto* collider = pick->AddComponent<engine::SphereCollider>();
                              collider->radius = kBuddyColliderRadius;
                              // Uses the same mask and category as the knot models, so ropes bump
                              // into the character just as they do into a knot.
                              collider->filter = engine::CollisionFilter::FromBits(KnotBase::kModelColliderMask,
                                                                                   KnotBase::kModelColliderCategoryBits);
                              model->characterCollider = collider;
                              return go;
                          }};
}

// Builds a knot of free shape from data. What the game measures by (colliders, selection points,
// rope points) sits under the root at board height, while all that is drawn sits under the raised
// "Model" child. The shape is copied into the lambda, so the asset may change or go afterwards.
engine::Prefab KnotModels::GeometryVisual(const DataGeometryKnotSO::Shape& shape) {
    return engine::Prefab{"KnotGeometry_" + shape.name, [shape](engine::Transform* parent) {
                              static const std::shared_ptr<engine::Mesh> rim = Disc(kRimRadius);
                              static const std::shared_ptr<engine::Mesh> head = Disc(kHeadRadius);
                              static const std::shared_ptr<engine::Mesh> padlock = Padlock();
                              engine::GameObject* go = engine::GameObject::Create("KnotGeometry_" + shape.name, parent);
                              auto* visual = go->AddComponent<KnotGeometryVisual>();
                              visual->ID = shape.id;
                              // The shape's blockFlipBoard arrives here under a different name;
                              // the value is passed on unchanged.
                              visual->IsDeActiveBoosterShuffe = shape.blockFlipBoard;
                              // Unlike in Model, this ModelKnot gets no spawner, as the drawing is
                              // built right here.
                              visual->modelKnot = go->AddComponent<ModelKnot>();
                              engine::Transform* model = engine::GameObject::Create("Model", go->transform())->transform();
                              model->set_localPosition(glm::vec3(0.0f, kLift, 0.0f));
                              visual->visualModel = model;
                              // Shape points are 2D, with their y running along the board's z. So
                              // (0.5, 1) becomes (0.5, 0, 1).
                              auto flat = [](const glm::vec2& p) { return glm::vec3(p.x, 0.0f, p.y); };
                              for (std::size_t i = 0; i < shape.colliders.size(); ++i) {
                                  const DataGeometryKnotSO::Collider& c = shape.colliders[i];
                                  engine::GameObject* body =
                                      engine::GameObject::Create("Collider_" + std::to_string(i), go->transform());
                                  body->transform()->set_localPosition(c.center);
                                  glm::vec3 extent = c.size;
                                  if (c.capsule) {
                                      auto* capsule = body->AddComponent<engine::CapsuleCollider>();
                                      capsule->radius = c.radius;
                                      capsule->height = c.height;
                                      capsule->direction = c.direction;
                                      // The box around a capsule: the diameter on every axis, then
                                      // the height along the capsule's own. Radius 0.3, height 1.2
                                      // and direction 0 give 1.2 by 0.6 by 0.6. The direction is
                                      // used as an index into the vector, so it has to be 0, 1 or
                                      // 2.
                                      extent = glm::vec3(c.radius * 2.0f);
                                      extent[c.direction] = c.height;
                                      visual->colliders.emplace_back(capsule);
                                  } else {
                                      auto* box = body->AddComponent<engine::BoxCollider>();
                                      box->size = c.size;
                                      visual->colliders.emplace_back(box);
                                  }
                                  // The plate is a little narrower than the collider, which reaches past the holes.
                                  Part(model, "Plate", Slab(extent.x * 0.5f - kRimRadius * 0.5f, extent.z * 0.5f - kRimRadius * 0.5f),
                                       glm::vec3(c.center.x, 0.0f, c.center.z), kRimColor, kRimOrder);
                              }
                              for (std::size_t i = 0; i < shape.selections.size(); ++i) {
                                  // The same spot is used twice: for the selection point under the
                                  // root and for rim and head under the model. Renderers and
                                  // attSeletions are filled in step, so equal indices mean the
                                  // same hole.
                                  const glm::vec3 at = flat(shape.selections[i]);
                                  engine::GameObject* point =
                                      engine::GameObject::Create("Selection_" + std::to_string(i), go->transform());
                                  point->transform()->set_localPosition(at);
                                  visual->attSeletions.emplace_back(point->transform());
                                  Part(model, "Rim", rim, at, kRimColor, kRimOrder);
                                  visual->Renderers.emplace_back(Part(model, "Head", head, at, glm::vec4(1.0f), kHeadOrder));
                              }
                              for (std::size_t i = 0; i < shape.attRopes.size(); ++i) {
                                  engine::GameObject* point =
                                      engine::GameObject::Create("AttRope_" + std::to_string(i), go->transform());
                                  point->transform()->set_localPosition(flat(shape.attRopes[i]));
                                  // Rope points have no drawing of their own. They keep the order
                                  // of the shape's data.
                                  visual->attRopes.emplace_back(point->transform());
                              }
                              engine::GameObject* lock = engine::GameObject::Create("Lock", model);
                              // A single padlock at the model's origin, whatever the number of
                              // holes, so the shape's data decides where it appears relative to
                              // the plates.
                              Part(lock->transform(), "Padlock", padlock, glm::vec3(0.0f), kPadlockColor, kMarkOrder);
                              lock->SetActive(false);
                              visual->_objsLock.emplace_back(lock);
                              return go;
                          }};
}

// One square of grass: a tile with three tufts and the animations for growing in from four sides,
// idling and closing.
engine::Prefab KnotModels::GrassTile(const std::string& name) {
    return engine::Prefab{name, [=](engine::Transform* parent) {
                              static const std::shared_ptr<engine::Mesh> tile = Slab(kGrassHalfSize, kGrassHalfSize);
                              static const std::shared_ptr<engine::Mesh> tuft = Disc(kGrassHalfSize * 0.3f);
                              static const std::shared_ptr<const engine::SkeletonData> moves = [name] {
                                  auto data = std::make_shared<engine::SkeletonData>();
                                  data->name = name;
                                  // The animations are found by these names. As with the
                                  // character, each holds a name and a length, and its last field
                                  // stays empty.
                                  for (const char* grow : {"up", "down", "left", "right"})
                                      data->animations.push_back(engine::Animation{grow, kGrassGrowSeconds, {}});
                                  data->animations.push_back(engine::Animation{"idle", kGrassIdleSeconds, {}});
                                  data->animations.push_back(engine::Animation{"close", kGrassCloseSeconds, {}});
                                  data->skins.push_back("default");
                                  return data;
                              }();
                              engine::GameObject* go = engine::GameObject::Create(name, parent);
                              // Switched off while it is put together, as the bomb is, so that the
                              // skeleton and the parts are in place when the grass wakes.
                              go->SetActive(false);
                              auto* grass = go->AddComponent<::Grass>();
                              auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
                              skeleton->set_skeletonData(moves);
                              // Points at the component on the same object, so grass and skeleton
                              // go away together.
                              grass->skel = skeleton;
                              // The tile first, so its renderer is the one whose order grows with each tile.
                              Part(go->transform(), "Grass", tile, glm::vec3(0.0f, kLift * 1.5f, 0.0f), kGrassColor, 4);
                              for (const glm::vec3& at : {glm::vec3(-0.17f, 0.0f, 0.14f), glm::vec3(0.16f, 0.0f, 0.1f),
                                                          glm::vec3(0.0f, 0.0f, -0.16f)})
                                  Part(go->transform(), "Tuft", tuft, at + glm::vec3(0.0f, kLift * 1.6f, 0.0f),
                                       kGrassTuftColor, kGrassTuftOrder);
                              go->SetActive(true);
                              return go;
                          }};
}

// The sparkle for grass that is cleared, tinted like the tufts. It passes false where BombBlast
// passes true for a burst at once.
engine::Prefab KnotModels::GrassClear(const std::string& name) {
    return engine::Prefab{name, [=](engine::Transform* parent) {
                              engine::GameObject* go = engine::GameObject::Create(name, parent);
                              EffectLooks::BoardSparkle(*go->AddComponent<engine::ParticleSystem>(), kGrassTuftColor, false);
                              return go;
                          }};
}

// A ring that spreads and fades each time the particle system on the same object is played. The
// ring is not a particle: it is a mesh moved by a tween that the onPlay callback starts.
engine::Prefab KnotModels::HoleWave(const std::string& name) {
    return engine::Prefab{name, [=](engine::Transform* parent) {
                              static const std::shared_ptr<engine::Mesh> ring =
                                  Ring(kWaveInnerRadius + kWaveWidth, kWaveInnerRadius);
                              engine::GameObject* go = engine::GameObject::Create(name, parent);
                              auto* effect = go->AddComponent<engine::ParticleSystem>();
                              EffectLooks::BoardSparkle(*effect, effect->startColor, false);
                              engine::MeshRenderer* wave =
                                  Part(go->transform(), "Wave", ring, glm::vec3(0.0f, kLift * 0.5f, 0.0f),
                                       effect->startColor, kRimOrder - 1);
                              // Hidden until the first play; the end of each wave hides it again.
                              wave->gameObject()->SetActive(false);
                              // The callbacks hold references that can be tested instead of plain
                              // pointers, because tweens and plays may come when the ring or the
                              // effect is already gone.
                              engine::Ref<engine::ParticleSystem> self(effect);
                              engine::Ref<engine::MeshRenderer> look(wave);
                              effect->onPlay.Subscribe([self, look] {
                                  engine::ParticleSystem* fx = self.get();
                                  engine::MeshRenderer* shown = look.get();
                                  // The check for an empty material list guards the front() call
                                  // in the tween.
                                  if (!fx || !shown || shown->materials.empty()) return;
                                  // Played again while spreading: the wave starts over.
                                  engine::DOTween::Kill(fx);
                                  shown->transform()->set_localScale(glm::vec3(1.0f));
                                  shown->gameObject()->SetActive(true);
                                  // Read at every play, so a colour given to the effect after it
                                  // was made is used from the next wave on.
                                  const glm::vec4 colour = fx->startColor;
                                  engine::DOVirtual::Float(0.0f, 1.0f, kWaveSeconds, [look, colour](float k) {
                                      engine::MeshRenderer* r = look.get();
                                      if (!r || r->materials.empty()) return;
                                      // Goes from 1 to kWaveEndScale as k goes from 0 to 1. With
                                      // an end scale of 3, for example, halfway through it is 2,
                                      // and the alpha is then half of the starting one. Only x and
                                      // z are scaled, as the ring is flat.
                                      const float scale = 1.0f + (kWaveEndScale - 1.0f) * k;
                                      r->transform()->set_localScale(glm::vec3(scale, 1.0f, scale));
                                      r->materials.front()->SetColor(engine::kColorProperty,
                                                                     glm::vec4(glm::vec3(colour), colour.a * (1.0f - k)));
                                  })
                                      .SetId(fx)
                                      .OnComplete([look, self] {
                                          // Each reference is tested separately, since one of the
                                          // two may outlive the other.
                                          if (engine::MeshRenderer* r = look.get()) r->gameObject()->SetActive(false);
                                          if (engine::ParticleSystem* f = self.get()) f->Stop();
                                      });
                              });
                              return go;
                          }};
}

// The ring drawn around a hole. It starts white, and PinModel keeps its renderer, so the colour
// can be changed per hole. It lies a little lower than the wave, at 0.4 of a lift against 0.5,
// with the same order.
engine::Prefab KnotModels::HolePinModel(const std::string& name) {
    return engine::Prefab{name, [=](engine::Transform* parent) {
                              static const std::shared_ptr<engine::Mesh> ring =
                                  Ring(kHolePinOuterRadius, kHolePinInnerRadius);
                              engine::GameObject* go = engine::GameObject::Create(name, parent);
                              auto* model = go->AddComponent<PinModel>();
                              model->render = Part(go->transform(), "Ring", ring, glm::vec3(0.0f, kLift * 0.4f, 0.0f),
                                                   glm::vec4(1.0f), kRimOrder - 1);
                              return go;
                          }};
}

} // namespace Vornic
