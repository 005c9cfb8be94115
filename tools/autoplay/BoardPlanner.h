#pragma once
// The thinking half of the automatic player: it reads the board of a level
// the way a person looks at it (which ropes lie across which, which holes
// are free, how far each rope can reach) and picks the next knot move.
//
// A rope is seen from above as the polyline through its particles. A move
// is judged by straightening the moved rope between its other end and the
// target hole: the move that leaves the most ropes lying across nothing
// wins (a move that frees a rope of a counting bomb before all), then the
// one that leaves the fewest crossings, then the shortest. Knots under ice
// are left where they are until their ice breaks.
// A rope of several strands (shared knots, buddy ropes, multi-hole knots,
// geometry figures) is seen strand by strand: a knot shared by strands
// re-straightens every strand on it, a knot on several holes (two or three
// in a row or column, or a shaped knot) goes only where every one of its
// selection points lies over a free hole, and the rope lies across nothing
// when no strand crosses another rope (its own strands may touch).
// A rope under a clamp that is still shut does not count as free, so the
// rope that carries the clamp's key is freed first; on a rolling-door board
// a move that takes a knot out of the door's first stage wins over one that
// frees no more ropes. On a limit-move board a fenced knot only goes to
// holes of its own group, and any other knot never lands wholly on fenced cells.
// On a daily-challenge board a rope leaves only when every knot of it that
// counts (not locked, not frozen) stands in a hole of the rope's colour, so a
// rope that is not sorted does not count as free; among moves that free as
// many ropes, the one that clears the way home of more unsorted ropes (their
// knots straight back in free holes of their colour) wins, and then the one
// that leaves more knots in holes of their colour.

#include <optional>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "mechanics/board_mechanics/ClampObject.h"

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

// One rope, or one strand of a rope of several strands.
struct RopeView {
    Vornic::AbsRope* rope = nullptr;
    Vornic::AbsRope* owner = nullptr;  // the rope on the board this strand belongs to (itself for a single rope)
    std::vector<Vornic::KnotBase*> knots;
    Polyline path;  // from the first knot to the last, on the board plane (x, z)
    bool held = false;  // lies under a clamp that is still shut
    bool sorted = true;  // on a colour board: its rope's counting knots all stand in holes of its colour
};

struct Move {
    Vornic::KnotBase* knot = nullptr;
    Vornic::PinPoint* hole = nullptr;     // the hole under the knot's first attachment point
    std::vector<Vornic::PinPoint*> holes;  // every hole the knot goes to
    glm::vec3 target{0.0f};                // where the knot is let go: the mean of its holes
    int freeAfter = 0;       // ropes crossing nothing after the move
    int crossingsAfter = 0;  // crossing rope pairs after the move
    float distance = 0.0f;   // how far the knot travels
    int bombsFreeAfter = 0;  // ropes on a counting bomb crossing nothing after the move (these go first)
    int stageKnotsAfter = 0; // knots left in the rolling door's first stage after the move
    int sortedKnotsAfter = 0; // on a colour board: counting knots in holes of their rope's colour after the move
    int homeFreeAfter = 0;    // on a colour board: unsorted ropes whose way home (straight between holes of
                              // their colour) crosses no other rope after the move
};

class BoardPlanner {
public:
    // How far inside the rope's reach a target hole must lie (board units).
    static constexpr float kReachMargin = 0.1f;

    explicit BoardPlanner(const Vornic::AbsLevelController& controller) : controller_(controller) {}

    // How far a hole may be from where a knot's attachment point would land (board units).
    static constexpr float kHoleMatch = 0.2f;
    // A rope passing this near a shut clamp is held by it (board units).
    static constexpr float kClampHold = 0.5f;

    // The active ropes that are not being pulled out, in board order, strand by strand.
    std::vector<RopeView> ReadRopes() const;
    // Free holes: active, unlocked, without grass and without a knot.
    std::vector<Vornic::PinPoint*> FreeHoles() const;
    // Crossing rope pairs and ropes crossing nothing, for these ropes
    // (strands of one rope do not count against each other).
    static std::pair<int, int> Score(const std::vector<RopeView>& ropes);
    // Ropes on a knot with a counting bomb that cross nothing.
    static int FreeBombRopes(const std::vector<RopeView>& ropes);

    // The best move, leaving out the moves listed in `avoid` (knot, hole)
    // (the player's recent moves, so it does not walk in circles); none when
    // no knot can go anywhere.
    std::optional<Move> Choose(const std::vector<std::pair<const Vornic::KnotBase*, const Vornic::PinPoint*>>& avoid = {}) const;

    // Unsorted ropes (of these views) whose way home crosses no other rope;
    // `freeHoles` are the holes a knot may go home to.
    static int HomeFree(const std::vector<RopeView>& ropes, const std::vector<Vornic::PinPoint*>& freeHoles,
                        const Vornic::KnotBase* moved = nullptr, const std::vector<Vornic::PinPoint*>& movedTo = {});
    // Whether the board sorts ropes by colour (a daily-challenge board).
    static bool ColourRule();
    // Whether the rope's counting knots all stand in holes of its colour,
    // with `moved` standing in `to` (when given) instead of its own hole.
    static bool SortedWith(Vornic::AbsRope* owner, const Vornic::KnotBase* moved = nullptr,
                           const Vornic::PinPoint* to = nullptr);

private:
    // The clamps of the board's keys, kept once seen: a key is forgotten by
    // its rope when the rope leaves, while its clamp still holds until it opens.
    void NoteClamps() const;
    // Whether the board's fenced areas let the knot land on these holes.
    static bool FenceAllows(const Vornic::KnotBase* knot, const std::vector<Vornic::PinPoint*>& holes);
    bool UnderShutClamp(const Polyline& path) const;

    const Vornic::AbsLevelController& controller_;
    mutable std::vector<engine::Ref<ClampObject>> clamps_;
};

} // namespace autoplay
