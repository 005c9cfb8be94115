#pragma once
// The thinking half of the automatic player: it reads the board of a level
// the way a person looks at it (which ropes lie across which, which holes
// are free, how far each rope can reach) and picks the next knot move.
//
// A rope is seen from above as the polyline through its particles. A move
// is judged by straightening the moved rope between its other end and the
// target hole: the move that leaves the most ropes lying across nothing
// wins, then the one that leaves the fewest crossings, then the shortest.

#include <optional>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

namespace Vornic {
class AbsLevelController;
class AbsRope;
class KnotBase;
class PinPoint;
} // namespace Vornic

namespace autoplay {

using Polyline = std::vector<glm::vec2>;

// Whether segments ab and cd cross or touch on the board plane (shared end
// points count as touching only when the segments overlap beyond them).
bool SegmentsCross(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d);
// Whether any segment of one polyline crosses any segment of the other.
bool PolylinesCross(const Polyline& p, const Polyline& q);

struct RopeView {
    Vornic::AbsRope* rope = nullptr;
    std::vector<Vornic::KnotBase*> knots;
    Polyline path;  // from the first knot to the last, on the board plane (x, z)
};

struct Move {
    Vornic::KnotBase* knot = nullptr;
    Vornic::PinPoint* hole = nullptr;
    int freeAfter = 0;       // ropes crossing nothing after the move
    int crossingsAfter = 0;  // crossing rope pairs after the move
    float distance = 0.0f;   // how far the knot travels
};

class BoardPlanner {
public:
    // How far inside the rope's reach a target hole must lie (board units).
    static constexpr float kReachMargin = 0.1f;

    explicit BoardPlanner(const Vornic::AbsLevelController& controller) : controller_(controller) {}

    // The active ropes that are not being pulled out, in board order.
    std::vector<RopeView> ReadRopes() const;
    // Free holes: active, unlocked, without grass and without a knot.
    std::vector<Vornic::PinPoint*> FreeHoles() const;
    // Crossing rope pairs and ropes crossing nothing, for these ropes.
    static std::pair<int, int> Score(const std::vector<RopeView>& ropes);

    // The best move, leaving out the moves listed in `avoid` (knot, hole)
    // (the player's recent moves, so it does not walk in circles); none when
    // no knot can go anywhere.
    std::optional<Move> Choose(const std::vector<std::pair<const Vornic::KnotBase*, const Vornic::PinPoint*>>& avoid = {}) const;

private:
    const Vornic::AbsLevelController& controller_;
};

} // namespace autoplay
