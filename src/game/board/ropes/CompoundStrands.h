#pragma once
// What the two compound ropes (several strands on shared or multi-hole
// knots) have in common: matching a strand's ends to the rope's pins, and
// building the strand ropes on their knots.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

class DB_Rope;
class DB_ParticleWrapper;
class DB_Pin;

namespace engine {
class Material;
class Transform;
struct Prefab;
} // namespace engine

namespace Vornic {

class AbsLevelController;
class AbsRope;
class KnotBase;
class Rope;

namespace CompoundStrands {

// A pin lies at a strand end when it is this close on X and on Z (board
// units); the height is not compared.
constexpr float kEndReach = 0.1f;

bool NearOnBoard(const glm::vec3& a, const glm::vec3& b);

// The pins of one strand: the pin at its first particle (slot 0), the pin
// at its last (slot 1), and every matching pin in pin order.
struct StrandPins {
    int first = -1;
    int last = -1;
    std::vector<int> matching;
};
StrandPins MatchPins(const DB_Rope& data, const DB_ParticleWrapper& path);
// The pin records of that strand's two ends (slot 0, then slot 1, each when found).
std::vector<const DB_Pin*> EndPins(const DB_Rope& data, int strand);

// The strand's knots in pin order, each found by `knotOf` (pin index to
// knot, null for none); the reason the strand cannot be built when fewer
// than two are found.
std::optional<std::string> StrandKnots(const DB_Rope& data, int strand,
                                       const std::function<KnotBase*(int pin)>& knotOf,
                                       std::vector<KnotBase*>& knots);

// How a strand looks: the colour id and skin id of its record, and the colour it is drawn in.
struct StrandLook {
    int colorId = 0;
    int skinId = 0;
    glm::vec4 color{1.0f};
};

// What a strand is built from: its look and the pin records of its ends.
struct StrandRecord {
    StrandLook look;
    std::vector<const DB_Pin*> pins;
};

// Builds strand `strand` of `compound` from the strand template under the
// compound, on its first two knots, and returns it (null when the template
// builds no rope).
Rope* BuildStrand(AbsRope& compound, const engine::Prefab& strandTemplate, int strand, int index,
                  AbsLevelController* controller, const DB_Rope& data, const std::vector<KnotBase*>& knots,
                  const engine::Material* material, const StrandRecord& from);

} // namespace CompoundStrands

} // namespace Vornic
