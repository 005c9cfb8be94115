#pragma once
// The knot models the board shows, made in code: a pin skin is a round pin
// head in the rope's colour on a dark rim with a small shine; the lock model
// is the same head carrying a dark padlock. Each model is a ModelKnot whose
// spawner builds the visual part (registered as "<model>_Visual" the first
// time a model is built) and a pick collider child on the knot layer.

#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/assets/Prefab.h"
#include "mechanics/board_mechanics/DataGeometryKnotSO.h"

namespace Vornic {

class KnotModels {
public:
    KnotModels() = delete;

    // Sizes in board units: the pin head, the rim around it (wide enough to
    // cover the ring of the hole under the knot) and the shine.
    static constexpr float kHeadRadius = 0.25f;
    static constexpr float kRimRadius = 0.33f;
    static constexpr float kShineRadius = 0.06f;
    // Height of the visual part above the knot, over the hole's sprites.
    static constexpr float kLift = 0.05f;
    // Sorting orders: above holes (0..3) and ropes (0).
    static constexpr int kRimOrder = 5;
    static constexpr int kHeadOrder = 6;
    static constexpr int kMarkOrder = 7;

    enum class Look { Pin, Lock };

    // The rim of the plain pin, and of every knot that wears no pin skin.
    static constexpr glm::vec4 kRimColor{0.1f, 0.1f, 0.12f, 1.0f};
    // The rim of a pin skin: each skin rings its heads in a colour of its
    // own, so the board shows which pins the player wears (skin 0 is the
    // plain dark rim; ids past the table wrap).
    static glm::vec4 PinRimColor(int pinSkinId);

    // A knot model template named `name` with a pick sphere of
    // colliderRadius on colliderLayer, its head ringed in rim.
    static engine::Prefab Model(const std::string& name, Look look, int colliderLayer, float colliderRadius,
                                glm::vec4 rim = kRimColor);
    // The key the model's visual part is registered under.
    static std::string VisualKey(const std::string& name) { return name + "_Visual"; }
    // The visual part's template: a ModelKnotContainer tinting the head.
    static engine::Prefab Visual(const std::string& name, Look look, glm::vec4 rim = kRimColor);

    // Width of the dark bar that joins the heads of a multi-hole knot (board units).
    static constexpr float kBarWidth = 0.4f;

    // A multi-hole knot model template: a MultiKnotModel with one
    // attachment point per entry of `points` (local offsets, in that order),
    // a pin head over each and a bar joining them, and a box collider of
    // colliderSize for the ropes.
    static engine::Prefab MultiModel(const std::string& name, std::vector<glm::vec3> points, glm::vec3 colliderSize);
    // The visual part of a multi-hole knot model.
    static engine::Prefab MultiVisual(const std::string& name, std::vector<glm::vec3> points);
    // The ice over a multi-hole knot: an IceKnot whose pale cover of `size`
    // is cut into kMultiIcePiecesPerHole pieces per hole along its length.
    static engine::Prefab MultiIce(const std::string& name, glm::vec3 size);
    static constexpr int kMultiIcePiecesPerHole = 6;

    // The ice over a single knot: an IceKnot of kIceFragments slices of a
    // pale disc of kIceRadius around its counter.
    static engine::Prefab Ice(const std::string& name);
    static constexpr int kIceFragments = 12;
    static constexpr float kIceRadius = 0.42f;

    // The bomb on a single knot: a BombKnot over the bomb's animated model,
    // its ticking and fuse sounds, the red warning ring of its last seconds
    // and a pick sphere of colliderRadius on colliderLayer.
    static engine::Prefab Bomb(const std::string& name, int colliderLayer, float colliderRadius);
    // The grass tile over a hole: a green square with tufts and the tile's
    // growing, idle and closing animations.
    static engine::Prefab GrassTile(const std::string& name);
    // The puff of leaves where grass is cleared.
    static engine::Prefab GrassClear(const std::string& name);
    static constexpr float kGrassHalfSize = 0.4f;

    // The wave of a colour-mode hole ("WaveFX"): when its effect plays, a
    // ring in the effect's colour spreads from the hole's edge and fades.
    static engine::Prefab HoleWave(const std::string& name);
    static constexpr float kWaveInnerRadius = 0.34f;
    static constexpr float kWaveWidth = 0.06f;
    static constexpr float kWaveEndScale = 2.0f;
    static constexpr float kWaveSeconds = 0.5f;
    // The pin model of a colour-mode hole ("PinModelDaily"): a PinModel whose
    // renderer is a ring in the hole's colour around the knot's place, so the
    // board shows which colour each hole wants with or without a knot on it.
    static engine::Prefab HolePinModel(const std::string& name);
    static constexpr float kHolePinOuterRadius = 0.46f;
    static constexpr float kHolePinInnerRadius = 0.36f;
    static constexpr float kGrassGrowSeconds = 0.35f;
    static constexpr float kGrassIdleSeconds = 1.5f;
    static constexpr float kGrassCloseSeconds = 0.3f;
    // The bomb's animated model: a dark body with a band in the rope's
    // colour, a dial showing the countdown, and the fuse.
    static engine::Prefab BombModelTemplate(const std::string& name);
    // The explosion: an orange burst that grows and is gone after kBlastSeconds.
    static engine::Prefab BombBlast(const std::string& name);
    static constexpr float kBombRadius = 0.34f;
    static constexpr float kDialRadius = 0.2f;
    static constexpr float kBlastRadius = 1.2f;
    static constexpr float kBlastSeconds = 0.8f;

    // The buddy rope's character, drawn plainly: a round body with a face,
    // two eyes and a mouth, one drawn pose for each of its four animations
    // ("idle_cuoi" a smile, "idle_het" an open mouth, "eye_cuoi" and
    // "eye_het" the eyes), and a sphere collider on the knot layer.
    static engine::Prefab BuddyCharacter(const std::string& name, int colliderLayer);

    // The visual of a shaped knot: a KnotGeometryVisual whose model is a
    // dark plate over each of the shape's colliders with a pin head over each
    // selection point, a padlock shown while locked, and the shape's
    // attachment points, selection points and colliders.
    static engine::Prefab GeometryVisual(const DataGeometryKnotSO::Shape& shape);
    static constexpr float kBuddyBodyRadius = 0.36f;
    static constexpr float kBuddyFaceRadius = 0.27f;
    static constexpr float kBuddyColliderRadius = 0.4f;
    // Seconds of one loop of each of the character's animations.
    static constexpr float kBuddyLoopSeconds = 1.2f;
};

} // namespace Vornic
