#pragma once
// The board's object templates, built in code and registered under the
// keys the board builder's asset references name: the single rope with its
// two knots, the rope of several strands on shared knots, the rope on
// multi-hole knots, the buddy rope with its character, the geometry rope
// with its shaped knots, the key, the column, the clamp, and the bomb and
// ice of a knot, and the ice sleeve of a frozen rope. The rope skins' materials
// are registered under their items' material keys.
//
// Registering is idempotent: a template or material already registered is
// left as it is (a test may register its own under the same key first).

#include <memory>
#include <string_view>

namespace engine {
struct Prefab;
}

namespace Vornic {

class ItemObjectContainerSO;

class BoardTemplates {
public:
    BoardTemplates() = delete;

    static constexpr std::string_view kRope = "Rope";
    static constexpr std::string_view kKey = "KeyObject";
    static constexpr std::string_view kColumn = "Column";
    static constexpr std::string_view kClamp = "ClampObject";
    static constexpr std::string_view kMultiRope = "MultiRope";
    static constexpr std::string_view kMultiKnotRope = "MultiKnotRope";
    // The strand of a compound rope: a single rope without knots of its own.
    static constexpr std::string_view kRopeStrand = "RopeStrand";
    static constexpr std::string_view kBuddyRope = "BuddyRope";
    // The strand of a buddy rope and the character on its shared knot.
    static constexpr std::string_view kBuddyStrand = "BuddyStrand";
    static constexpr std::string_view kBuddyCharacter = "BuddyModel";
    static constexpr std::string_view kRopeGeometry = "RopeGeometry";
    static constexpr std::string_view kKnotGeometry = "KnotGeometry";
    static constexpr std::string_view kKnot = "Knot";
    static constexpr std::string_view kMultiKnot = "MultiKnot";
    // The bomb and the ice a single knot can carry.
    static constexpr std::string_view kPinBomb = "PinBomb";
    static constexpr std::string_view kPinFreeze = "PinFreeze";
    // The ice sleeve over a frozen rope, drawn over the ropes and under the knots.
    static constexpr std::string_view kRopeFreeze = "RopeFreeze";
    static constexpr int kRopeFreezeSortingOrder = 5;

    // Distance between neighbouring holes of the board's grid (board
    // units). A board unit is the rope solver's length unit, which is this
    // spacing (engine/rope/RopeTuning.h): hole positions from a level file
    // go to the ropes as they are, and every board size below counts in it.
    static constexpr float kHoleSpacing = 1.0f;

    // Multi-hole knot sizes (board units): the pick box and the rope
    // collider span the holes plus this margin, and are this deep and high.
    static constexpr float kMultiKnotMargin = 0.8f;
    static constexpr float kMultiKnotDepth = 0.8f;
    static constexpr float kMultiKnotHeight = 0.6f;

    // Single rope path settings (board units): particle radius, particles per
    // diameter, and spare particles for the length cursor; the low-end
    // settings have coarser spacing and fewer spares.
    // Ropes are drawn over the holes and board pieces (sorting orders up to
    // 3) and under the knots (5 and up).
    // The board's sounds: a knot picked up and put down, a rope pulled out.
    static constexpr const char* kKnotPickSound = "SFX_Pin_Pick";
    static constexpr const char* kKnotDropSound = "SFX_Pin_Drop";
    static constexpr const char* kRopePullSound = "SFX_Pin_Merge";
    static constexpr int kRopeSortingOrder = 4;
    static constexpr float kRopeThickness = 0.1f;
    static constexpr float kRopeResolution = 1.0f;
    static constexpr int kRopePooledParticles = 60;
    static constexpr float kRopeResolutionLow = 0.5f;
    static constexpr int kRopePooledParticlesLow = 30;

    static engine::Prefab RopeFreezeTemplate();

    // Registers the board templates.
    static void Register();
    // The looks of the rope skins' materials: material key -> properties.
    static constexpr const char* kRopeMaterialLooks = "Items/RopeMaterials";
    // Registers a material for every rope item of the container under its
    // material key (items without a key are passed over), with the look the
    // table gives that key (none: a plain material).
    static void RegisterRopeMaterials(const std::shared_ptr<ItemObjectContainerSO>& ropes);

    static engine::Prefab RopeTemplate();
    static engine::Prefab KeyTemplate();
    static engine::Prefab ColumnTemplate();
    static engine::Prefab ClampTemplate();
    static engine::Prefab StrandTemplate();
    static engine::Prefab KnotTemplate();
    // The multi-hole knot with its four shapes.
    static engine::Prefab MultiKnotTemplate();
    static engine::Prefab MultiRopeTemplate();
    static engine::Prefab MultiKnotRopeTemplate();
    static engine::Prefab BuddyStrandTemplate();
    static engine::Prefab BuddyCharacterTemplate();
    static engine::Prefab BuddyRopeTemplate();
    // The shaped knot, whose shape comes from the shape table, and the geometry rope.
    static engine::Prefab KnotGeometryTemplate();
    static engine::Prefab RopeGeometryTemplate();
};

} // namespace Vornic
