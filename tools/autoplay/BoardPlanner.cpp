/*
 * Picks the automatic player's next knot move by trying the movable knots on the holes they fit
 * and judging the board each move would leave. Choose reads the ropes and free holes once, then
 * for each candidate copies the rope views, swaps the moved strands for straight lines and passes
 * the copy to Score, FreeBombRopes and, on colour boards, HomeFree. The geometry is flat, on x and
 * z, and rests on SegmentsCross. The game mode, door stages and fences come from shared game
 * state, so they must belong to the level being played. The one member written is the clamp list,
 * which NoteClamps refreshes before ropes are tested against it.
 */
#include "tools/autoplay/BoardPlanner.h"

#include "mechanics/board_mechanics/LimitMovePinManager.h"

#include "mechanics/board_mechanics/BombKnot.h"
#include "mechanics/board_mechanics/KeyObject.h"
#include "mechanics/board_mechanics/RollingDoorMechanicManager.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "board/building/PinPoint.h"
#include "board/controllers/AbsLevelController.h"
#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeSolver.h"
#include "flow/GameManager.h"

namespace autoplay {

namespace {

// Height is dropped, so world z becomes the y of the 2D point in all the geometry below.
glm::vec2 Flat(const glm::vec3& p) { return {p.x, p.z}; }

// Twice the signed area of the triangle o, a, b. The sign tells on which side of the line o-a the
// point b lies, and zero means the three are in line. With o (0,0), a (1,0) and b (0,1) it gives
// 1.
float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Checks just the bounding box of ab, so the answer means "on the segment" only for a point
// already known to be in line with a and b. The callers test the cross product first.
bool OnSegment(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    return std::min(a.x, b.x) - 1e-5f <= p.x && p.x <= std::max(a.x, b.x) + 1e-5f &&
           std::min(a.y, b.y) - 1e-5f <= p.y && p.y <= std::max(a.y, b.y) + 1e-5f;
}

// Coarser than the 1e-5 used for the line tests, so ends that differ by a little solver noise
// still count as the same point.
bool Near(glm::vec2 a, glm::vec2 b) { return glm::length(a - b) < 1e-3f; }

} // namespace

// Looks first at shared ends, then for a true crossing, then for an end of one segment resting on
// the other. With a (0,0), b (2,2), c (0,2), d (2,0) the values d1 to d4 are -4, 4, 4, -4: both
// pairs have opposite signs, so the segments cross.
bool SegmentsCross(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
    // Segments that only meet at a shared end point do not cross.
    if (Near(a, c) || Near(a, d) || Near(b, c) || Near(b, d)) {
        // With a shared end, two segments can meet again only if they lie on one line. For a = c =
        // (0,0), b (1,0), d (0,1), d2 is 1 and the answer is no. With d at (2,0) both values are
        // 0, the test goes on, and b lying inside cd makes it a crossing.
        const float d1 = Cross(a, b, c), d2 = Cross(a, b, d);
        if (std::fabs(d1) > 1e-5f || std::fabs(d2) > 1e-5f) return false;
    }
    const float d1 = Cross(c, d, a);
    const float d2 = Cross(c, d, b);
    const float d3 = Cross(a, b, c);
    const float d4 = Cross(a, b, d);
    // Strict signs on both pairs: each segment has its ends on opposite sides of the other's line.
    // One pair alone would also accept a segment that merely cuts the other's extension.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    // The next four tests catch a T-shaped touch, where one value is about zero and the strict
    // test above fails. The Near checks leave out an end that meets the other segment's end.
    if (std::fabs(d1) <= 1e-5f && OnSegment(c, d, a) && !Near(a, c) && !Near(a, d)) return true;
    if (std::fabs(d2) <= 1e-5f && OnSegment(c, d, b) && !Near(b, c) && !Near(b, d)) return true;
    if (std::fabs(d3) <= 1e-5f && OnSegment(a, b, c) && !Near(c, a) && !Near(c, b)) return true;
    if (std::fabs(d4) <= 1e-5f && OnSegment(a, b, d) && !Near(d, a) && !Near(d, b)) return true;
    return false;
}

// Tries every pair of segments and stops at the first hit. A path of fewer than two points has no
// segment, so it crosses nothing.
bool PolylinesCross(const Polyline& p, const Polyline& q) {
    for (std::size_t i = 1; i < p.size(); ++i)
        for (std::size_t j = 1; j < q.size(); ++j)
            if (SegmentsCross(p[i - 1], p[i], q[j - 1], q[j])) return true;
    return false;
}

namespace {

// The strands of a rope of several strands (found through its knots, in
// strand order), or the rope itself.
std::vector<Vornic::AbsRope*> StrandsOf(Vornic::AbsRope* rope) {
    std::vector<Vornic::AbsRope*> strands;
    // A strand is reached through each knot it is tied to, so it can turn up more than once; the
    // find below keeps it single. The parent check leaves out other ropes that share the knot.
    for (Vornic::KnotBase* knot : rope->Knots()) {
        if (!knot) continue;
        for (const auto& ref : knot->Ropes()) {
            Vornic::AbsRope* strand = ref.get();
            if (strand && strand != rope && strand->ParentRope() == rope &&
                std::find(strands.begin(), strands.end(), strand) == strands.end())
                strands.push_back(strand);
        }
    }
    // A rope without strands stands for itself, so callers get at least one entry.
    if (strands.empty()) return {rope};
    // The order of discovery depends on the knots, hence the sort by SubIndex.
    std::sort(strands.begin(), strands.end(),
              [](const Vornic::AbsRope* a, const Vornic::AbsRope* b) { return a->SubIndex < b->SubIndex; });
    return strands;
}

// The particles show how the rope really lies, sag and bends included. Without a solver or
// elements the path falls back to straight lines between the knots, and it is empty when there are
// no knots either.
Polyline PathOf(Vornic::AbsRope* rope, const std::vector<Vornic::KnotBase*>& knots) {
    Polyline path;
    engine::RopeActor* actor = rope->PhysicsRope();
    engine::RopeSolver* solver = actor ? actor->solver() : nullptr;
    if (solver && !actor->elements().empty()) {
        const auto& positions = solver->positions();
        const engine::Transform* space = solver->transform();
        // Solver positions are in the solver's own space and must go through its transform before
        // they can be compared with holes, knots or other ropes.
        auto at = [&](int index) { return Flat(space->TransformPoint(positions[static_cast<std::size_t>(index)])); };
        // The first particle opens the path and each element adds its far end, so n elements give
        // n + 1 points.
        path.push_back(at(actor->elements().front().particle1));
        for (const engine::RopeElement& e : actor->elements()) path.push_back(at(e.particle2));
    } else {
        for (Vornic::KnotBase* knot : knots) path.push_back(Flat(knot->position()));
    }
    return path;
}

// Where the knot's attachment points lie, seen from the knot (a knot
// without points is its own single point).
std::vector<glm::vec2> AttachmentOffsets(Vornic::KnotBase* knot) {
    std::vector<glm::vec2> offsets;
    const glm::vec2 centre = Flat(knot->position());
    for (engine::Transform* point : knot->GetAttachments())
        if (point) offsets.push_back(Flat(point->position()) - centre);
    // The list must not be empty: NearestOffset and Choose both take its front. A zero offset
    // makes the knot's centre its one attachment point.
    if (offsets.empty()) offsets.emplace_back(0.0f);
    return offsets;
}

// The offset of the attachment point nearest to a point, seen from the knot.
glm::vec2 NearestOffset(const std::vector<glm::vec2>& offsets, glm::vec2 fromKnot) {
    glm::vec2 best = offsets.front();
    // The strict comparison keeps the earlier offset on a tie.
    for (const glm::vec2& o : offsets)
        if (glm::length(o - fromKnot) < glm::length(best - fromKnot)) best = o;
    return best;
}

// The distance from a point to a polyline on the board plane.
float DistanceToPath(const Polyline& path, glm::vec2 p) {
    // An empty path gets a huge distance, so it cannot count as lying near a clamp.
    float best = path.empty() ? 1e9f : glm::length(path.front() - p);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const glm::vec2 a = path[i - 1], b = path[i];
        const glm::vec2 ab = b - a;
        const float len2 = glm::dot(ab, ab);
        // Clamping t keeps the nearest point within the segment, and the length check avoids
        // dividing by zero when two path points coincide. For a (0,0), b (4,0), p (1,3), t is 4/16
        // = 0.25 and the distance 3; for p (6,0), t is cut from 1.5 to 1 and the distance is 2.
        const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        best = std::min(best, glm::length(a + ab * t - p));
    }
    return best;
}

// Whether the hole belongs to the rolling door's first stage.
bool InFirstStage(const Vornic::PinPoint* hole) {
    const auto& stages = RollingDoorMechanicManager::listRowsPinPoint;
    // A board without door stages has an empty list, and front() may not be called on it.
    if (stages.empty()) return false;
    return std::any_of(stages.front().begin(), stages.front().end(),
                       [hole](const engine::Ref<Vornic::PinPoint>& h) { return h.get() == hole; });
}

} // namespace

bool BoardPlanner::ColourRule() { return GameManager::CurrentMode == EGameMode::DailyChallenge; }

// Returns at the first counting knot in a wrong hole or in none. Knots that are locked, frozen or
// have no ropes are passed over, so a rope with no counting knots is sorted.
bool BoardPlanner::SortedWith(Vornic::AbsRope* owner, const Vornic::KnotBase* moved, const Vornic::PinPoint* to) {
    for (Vornic::KnotBase* knot : owner->Knots()) {
        if (!knot || knot->isLocked || knot->isFreeze || knot->Ropes().empty()) continue;
        // A knot on several holes is judged by the first one. For the moved knot the target
        // replaces the hole it still stands in, which lets Choose ask about a move before it is
        // made.
        const Vornic::PinPoint* hole = knot == moved ? to
                                       : knot->ListPinPoint.empty() ? nullptr
                                                                    : knot->ListPinPoint.front().get();
        if (!hole || hole->idColor != owner->ColorIndex()) return false;
    }
    return true;
}

int BoardPlanner::HomeFree(const std::vector<RopeView>& ropes, const std::vector<Vornic::PinPoint*>& freeHoles,
                           const Vornic::KnotBase* moved, const std::vector<Vornic::PinPoint*>& movedTo) {
    // Where a knot stands (the move's target for the moved knot) and whether
    // that hole has the colour.
    auto holeOf = [&](const Vornic::KnotBase* knot) -> const Vornic::PinPoint* {
        // The moved knot still lists its old holes at this point, so its place is taken from the
        // move instead.
        if (knot == moved) return movedTo.empty() ? nullptr : movedTo.front();
        return knot->ListPinPoint.empty() ? nullptr : knot->ListPinPoint.front().get();
    };
    // The free holes were gathered before the move, so the ones the moved knot would fill have to
    // be ruled out here.
    auto taken = [&](const Vornic::PinPoint* hole) {
        return std::find(movedTo.begin(), movedTo.end(), hole) != movedTo.end();
    };
    int count = 0;
    std::vector<const Vornic::AbsRope*> seen;
    for (const RopeView& view : ropes) {
        // Views of one rope share an owner; the seen list makes a rope of several strands count at
        // most once, through its first view.
        if (view.sorted || std::find(seen.begin(), seen.end(), view.owner) != seen.end()) continue;
        seen.push_back(view.owner);
        const int colour = view.owner->ColorIndex();
        // The way home: each end straight to a hole of the colour (its own
        // when it stands in one, else the nearest free one).
        Polyline home;
        bool reachable = true;
        for (const Vornic::KnotBase* knot : {view.knots.front(), view.knots.back()}) {
            const Vornic::PinPoint* at = holeOf(knot);
            // An end already in its colour keeps its place, so the way home starts or finishes
            // there.
            if (at && at->idColor == colour) {
                home.push_back(Flat(at->position()));
                continue;
            }
            const Vornic::PinPoint* best = nullptr;
            const glm::vec2 from = at ? Flat(at->position()) : Flat(knot->position());
            for (const Vornic::PinPoint* hole : freeHoles) {
                if (hole->idColor != colour || taken(hole)) continue;
                if (!best || glm::length(Flat(hole->position()) - from) < glm::length(Flat(best->position()) - from))
                    best = hole;
            }
            if (!best) {
                // No free hole of the colour is left for this end, so the rope has no way home and
                // is not counted.
                reachable = false;
                break;
            }
            home.push_back(Flat(best->position()));
        }
        if (!reachable) continue;
        // The way home is one straight segment between the two chosen holes, tested against the
        // paths of other ropes as they would lie after the move.
        bool crossed = false;
        for (const RopeView& other : ropes)
            if (other.owner != view.owner && PolylinesCross(home, other.path)) {
                crossed = true;
                break;
            }
        if (!crossed) ++count;
    }
    return count;
}

void BoardPlanner::NoteClamps() const {
    // Drops references whose clamp is gone, so the list does not grow stale over a level. The list
    // is mutable because the const ReadRopes has to refresh it.
    std::erase_if(clamps_, [](const engine::Ref<ClampObject>& c) { return !c; });
    for (const auto& ref : controller_.listRope) {
        const Vornic::AbsRope* rope = ref.get();
        const KeyObject* key = rope ? rope->GetKeyItem() : nullptr;
        ClampObject* clamp = key ? key->clampObject.get() : nullptr;
        if (!clamp) continue;
        // This runs on every look, and a clamp already noted must not be added again.
        if (std::none_of(clamps_.begin(), clamps_.end(), [clamp](const auto& c) { return c.get() == clamp; }))
            clamps_.emplace_back(clamp);
    }
}

bool BoardPlanner::UnderShutClamp(const Polyline& path) const {
    for (const engine::Ref<ClampObject>& ref : clamps_) {
        const ClampObject* clamp = ref.get();
        // An inactive clamp is taken as open and holds nothing.
        if (!clamp || !clamp->gameObject()->activeInHierarchy()) continue;
        if (DistanceToPath(path, Flat(clamp->transform()->position())) < kClampHold) return true;
    }
    return false;
}

std::vector<RopeView> BoardPlanner::ReadRopes() const {
    // Must come before the loop, since UnderShutClamp below knows only the clamps noted so far.
    NoteClamps();
    std::vector<RopeView> views;
    for (const auto& ref : controller_.listRope) {
        Vornic::AbsRope* rope = ref.get();
        if (!rope || !rope->IsActive() || !rope->gameObject()->activeInHierarchy()) continue;
        for (Vornic::AbsRope* strand : StrandsOf(rope)) {
            RopeView view;
            view.rope = strand;
            view.owner = rope;
            for (Vornic::KnotBase* knot : strand->Knots())
                if (knot) view.knots.push_back(knot);
            view.path = PathOf(strand, view.knots);
            view.held = UnderShutClamp(view.path);
            // Sorting is judged for the whole rope, not the strand, so strands of one rope carry
            // the same flag. Off colour boards it is true, which keeps Score from holding any rope
            // back for its colour.
            view.sorted = !ColourRule() || SortedWith(rope);
            views.push_back(std::move(view));
        }
    }
    return views;
}

std::vector<Vornic::PinPoint*> BoardPlanner::FreeHoles() const {
    std::vector<Vornic::PinPoint*> holes;
    for (const auto& ref : controller_.listPoint) {
        Vornic::PinPoint* hole = ref.get();
        if (!hole || !hole->gameObject()->activeInHierarchy()) continue;
        // Holes under a knot are left out here, including the moving knot's own; Choose adds those
        // back for each knot.
        if (hole->isLocked || hole->isGrass || !hole->IsEmpty()) continue;
        holes.push_back(hole);
    }
    return holes;
}

// Returns crossings first and free ropes second. With ropes A, B and C where A crosses B, the
// result is {1, 1}; if a clamp also holds C it is {1, 0}.
std::pair<int, int> BoardPlanner::Score(const std::vector<RopeView>& ropes) {
    std::vector<const Vornic::AbsRope*> owners;
    std::vector<const Vornic::AbsRope*> crossed;
    int pairs = 0;
    for (std::size_t i = 0; i < ropes.size(); ++i) {
        if (std::find(owners.begin(), owners.end(), ropes[i].owner) == owners.end()) owners.push_back(ropes[i].owner);
        // A rope a shut clamp holds cannot leave, whatever it crosses.
        if (ropes[i].held) crossed.push_back(ropes[i].owner);
        // On a colour board an unsorted rope cannot leave either.
        if (!ropes[i].sorted) crossed.push_back(ropes[i].owner);
        // Starting at i + 1 visits each pair of views once. Crossings are counted by strand, so
        // two strands of one rope across another rope add 2.
        for (std::size_t j = i + 1; j < ropes.size(); ++j) {
            if (ropes[i].owner == ropes[j].owner) continue;
            if (PolylinesCross(ropes[i].path, ropes[j].path)) {
                ++pairs;
                crossed.push_back(ropes[i].owner);
                crossed.push_back(ropes[j].owner);
            }
        }
    }
    // Owners are listed once, while the crossed list may hold repeats; that does no harm because
    // it is only searched.
    const int free = static_cast<int>(std::count_if(owners.begin(), owners.end(), [&](const Vornic::AbsRope* o) {
        return std::find(crossed.begin(), crossed.end(), o) == crossed.end();
    }));
    return {pairs, free};
}

int BoardPlanner::FreeBombRopes(const std::vector<RopeView>& ropes) {
    // bombKnot is read only after isBomb() says yes, and a bomb that is not registered does not
    // make its rope urgent. A rope with two such knots is listed once.
    std::vector<const Vornic::AbsRope*> bombs;
    for (const RopeView& view : ropes)
        for (const Vornic::KnotBase* knot : view.knots)
            if (knot->isBomb() && knot->bombKnot->isRegister &&
                std::find(bombs.begin(), bombs.end(), view.owner) == bombs.end())
                bombs.push_back(view.owner);
    int free = 0;
    for (const Vornic::AbsRope* bomb : bombs) {
        bool crossed = false;
        // One strand lying across another rope is enough to keep the whole rope from being free.
        // Unlike Score, this looks at crossings alone, not at clamps or colours.
        for (std::size_t i = 0; i < ropes.size() && !crossed; ++i) {
            if (ropes[i].owner != bomb) continue;
            for (std::size_t j = 0; j < ropes.size() && !crossed; ++j)
                crossed = ropes[j].owner != bomb && PolylinesCross(ropes[i].path, ropes[j].path);
        }
        if (!crossed) ++free;
    }
    return free;
}

bool BoardPlanner::FenceAllows(const Vornic::KnotBase* knot, const std::vector<Vornic::PinPoint*>& holes) {
    // With no fence manager, or an inactive one, every landing is allowed.
    LimitMovePinManager* limits = LimitMovePinManager::Current();
    if (!limits || !limits->isActive) return true;
    // A fenced knot stays in its group; another knot may not land wholly on fenced cells.
    if (knot->isLimit)
        return std::all_of(holes.begin(), holes.end(),
                           [&](const Vornic::PinPoint* h) { return limits->IsPinInKnotCurrentRegion(h, knot); });
    // A knot on two holes may land with one of them fenced and the other not; it is refused when
    // both are fenced. For a knot on one hole this means no fenced hole at all.
    return !std::all_of(holes.begin(), holes.end(),
                        [&](const Vornic::PinPoint* h) { return limits->IsPositionInAnyLimitRegion(h->position()); });
}

std::optional<Move> BoardPlanner::Choose(
    const std::vector<std::pair<const Vornic::KnotBase*, const Vornic::PinPoint*>>& avoid) const {
    // Both lists are read once and serve as the starting point for every candidate; onKnot below
    // holds indices into ropes.
    std::vector<RopeView> ropes = ReadRopes();
    const std::vector<Vornic::PinPoint*> free = FreeHoles();
    std::optional<Move> best;
    // Compares field by field, and a later field matters only when the earlier ones tie, so the
    // order of these lines is the player's strategy. With equal bomb counts, a move leaving 3 free
    // ropes and 5 crossings beats one leaving 2 and none. The colour fields stay 0 off colour
    // boards and so decide nothing there.
    auto better = [](const Move& a, const Move& b) {
        if (a.bombsFreeAfter != b.bombsFreeAfter) return a.bombsFreeAfter > b.bombsFreeAfter;
        if (a.freeAfter != b.freeAfter) return a.freeAfter > b.freeAfter;
        if (a.stageKnotsAfter != b.stageKnotsAfter) return a.stageKnotsAfter < b.stageKnotsAfter;
        if (a.homeFreeAfter != b.homeFreeAfter) return a.homeFreeAfter > b.homeFreeAfter;
        if (a.crossingsAfter != b.crossingsAfter) return a.crossingsAfter < b.crossingsAfter;
        if (a.sortedKnotsAfter != b.sortedKnotsAfter) return a.sortedKnotsAfter > b.sortedKnotsAfter;
        return a.distance < b.distance;
    };
    // A shared knot appears in the views of several strands but should be tried once.
    std::vector<Vornic::KnotBase*> knots;
    for (const RopeView& view : ropes)
        for (Vornic::KnotBase* knot : view.knots)
            if (std::find(knots.begin(), knots.end(), knot) == knots.end()) knots.push_back(knot);
    // Knots in the rolling door's first stage now.
    int stageKnots = 0;
    for (Vornic::KnotBase* knot : knots)
        if (std::any_of(knot->ListPinPoint.begin(), knot->ListPinPoint.end(),
                        [](const engine::Ref<Vornic::PinPoint>& h) { return InFirstStage(h.get()); }))
            ++stageKnots;

    // On a colour board: the knots standing in a hole of their rope's colour now.
    const bool colours = ColourRule();
    // A knot may be tied to a strand, while the colour is asked of the rope on the board, hence
    // the step up to the parent.
    auto inOwnColour = [](const Vornic::KnotBase* knot, const Vornic::PinPoint* hole) {
        const auto& tied = knot->Ropes();
        const Vornic::AbsRope* rope = tied.empty() ? nullptr : tied.front().get();
        if (rope && rope->ParentRope()) rope = rope->ParentRope();
        return rope && hole && hole->idColor == rope->ColorIndex();
    };
    // The count before any move. Each candidate adjusts it for the one knot that moves instead of
    // counting again.
    int sortedKnots = 0;
    if (colours)
        for (Vornic::KnotBase* knot : knots)
            if (inOwnColour(knot, knot->ListPinPoint.empty() ? nullptr : knot->ListPinPoint.front().get())) ++sortedKnots;

    for (Vornic::KnotBase* knot : knots) {
        // The ropes of such a knot stay in the views and can still be crossed; the knot itself is
        // just not offered as a move.
        if (knot->isLocked || knot->isFreeze) continue;
        // The strands on the knot, and which of their ends it holds.
        std::vector<std::size_t> onKnot;
        for (std::size_t r = 0; r < ropes.size(); ++r)
            if (std::find(ropes[r].knots.begin(), ropes[r].knots.end(), knot) != ropes[r].knots.end())
                onKnot.push_back(r);
        if (onKnot.empty()) continue;
        const glm::vec2 from = Flat(knot->position());
        const std::vector<glm::vec2> offsets = AttachmentOffsets(knot);
        // A knot may land on free holes and on the holes it leaves.
        std::vector<Vornic::PinPoint*> usable = free;
        // The knot's own holes are not free while it stands in them, yet a knot on several holes
        // may need one again: a knot on holes 1 and 2 can shift to 2 and 3.
        for (const auto& own : knot->ListPinPoint)
            if (own && std::find(usable.begin(), usable.end(), own.get()) == usable.end()) usable.push_back(own.get());
        auto holeNear = [&](glm::vec2 p) -> Vornic::PinPoint* {
            for (Vornic::PinPoint* hole : usable)
                if (glm::length(Flat(hole->position()) - p) <= kHoleMatch) return hole;
            return nullptr;
        };

        // The anchor is the hole for the first attachment point, and the rest of the knot follows
        // from it. With offsets (-0.5,0) and (0.5,0) and an anchor at (3,0), the centre is (3.5,0)
        // and the second hole is looked for near (4,0).
        for (Vornic::PinPoint* anchor : usable) {
            // Each attachment point over a usable hole, in the knot's own shape.
            const glm::vec2 centre = Flat(anchor->position()) - offsets.front();
            std::vector<Vornic::PinPoint*> holes;
            for (const glm::vec2& o : offsets) {
                Vornic::PinPoint* hole = holeNear(centre + o);
                // Two points matched to the same hole are refused like a missing one. Breaking
                // leaves the list short, and the size check below drops the candidate.
                if (!hole || std::find(holes.begin(), holes.end(), hole) != holes.end()) break;
                holes.push_back(hole);
            }
            if (holes.size() != offsets.size()) continue;
            // Landing on nothing but holes the knot already has changes nothing and would be an
            // idle move.
            const bool stays = std::all_of(holes.begin(), holes.end(), [&](Vornic::PinPoint* h) {
                return std::any_of(knot->ListPinPoint.begin(), knot->ListPinPoint.end(),
                                   [h](const engine::Ref<Vornic::PinPoint>& own) { return own.get() == h; });
            });
            if (stays || !FenceAllows(knot, holes)) continue;
            const bool avoided = std::any_of(avoid.begin(), avoid.end(), [&](const auto& move) {
                // A move is remembered by its first hole, the same one stored in Move::hole, so
                // the caller must record that one.
                return move.first == knot && move.second == holes.front();
            });
            if (avoided) continue;

            // Every strand on the knot, straightened from its other end to its new end.
            bool inReach = true;
            std::vector<Polyline> moved;
            for (std::size_t r : onKnot) {
                const RopeView& view = ropes[r];
                const bool front = view.knots.front() == knot;
                // The strand's real end tells which attachment point it hangs from. It keeps that
                // point at the new place, so strands on a wide knot do not all run to its centre.
                const glm::vec2 end = front ? view.path.front() : view.path.back();
                const glm::vec2 other = front ? view.path.back() : view.path.front();
                const glm::vec2 to = centre + NearestOffset(offsets, end - from);
                // A knot may always go back into a hole of its rope's colour
                // the level put it in, however near the edge of its reach.
                const bool home = colours && holes.front()->idColor == view.owner->ColorIndex();
                // One strand out of reach rules out the whole move. A strand that would be RADIUS
                // - 0.05 long passes for a hole of its colour but fails elsewhere, where 0.1 is
                // kept in hand.
                if (glm::length(to - other) > Vornic::AbsRope::RADIUS - (home ? 0.0f : kReachMargin)) inReach = false;
                // Keeps the point order of the view, first knot to last, because path.front() is
                // read as the end at knots.front().
                moved.push_back(front ? Polyline{to, other} : Polyline{other, to});
            }
            if (!inReach) continue;
            std::vector<RopeView> after = ropes;
            // Only the strands on the knot are straightened; the others keep the path they were
            // read with, and held keeps its value too.
            for (std::size_t k = 0; k < onKnot.size(); ++k) after[onKnot[k]].path = moved[k];
            // The flag belongs to the whole rope, so sibling strands that do not touch this knot
            // must be updated as well, or Score would still see the rope as unsorted.
            if (colours)
                for (RopeView& view : after)
                    if (std::any_of(onKnot.begin(), onKnot.end(), [&](std::size_t r) { return ropes[r].owner == view.owner; }))
                        view.sorted = SortedWith(view.owner, knot, holes.front());
            const auto [pairs, freeRopes] = Score(after);
            glm::vec3 target(0.0f);
            for (Vornic::PinPoint* hole : holes) target += hole->position();
            target /= static_cast<float>(holes.size());
            // The values fill Move in the order of its members, so reordering that struct breaks
            // this line. Free ropes come before crossings here, the reverse of what Score returns.
            Move candidate{knot, holes.front(), holes, target, freeRopes, pairs, glm::length(centre - from)};
            candidate.bombsFreeAfter = FreeBombRopes(after);
            const bool wasInStage = std::any_of(knot->ListPinPoint.begin(), knot->ListPinPoint.end(),
                                                [](const engine::Ref<Vornic::PinPoint>& h) { return InFirstStage(h.get()); });
            const bool goesInStage = std::any_of(holes.begin(), holes.end(), InFirstStage);
            // Moving within the first stage cancels out: from 4 knots it gives 4 - 1 + 1 = 4,
            // while leaving it gives 3.
            candidate.stageKnotsAfter = stageKnots - (wasInStage ? 1 : 0) + (goesInStage ? 1 : 0);
            if (colours) {
                // The holes it leaves are free for the others to go home to.
                std::vector<Vornic::PinPoint*> holesAfter = free;
                for (const auto& ownHole : knot->ListPinPoint)
                    if (ownHole) holesAfter.push_back(ownHole.get());
                // HomeFree skips the target holes itself, so a hole the knot both leaves and lands
                // on again is not offered to other ropes.
                candidate.homeFreeAfter = HomeFree(after, holesAfter, knot, holes);
                const Vornic::PinPoint* own = knot->ListPinPoint.empty() ? nullptr : knot->ListPinPoint.front().get();
                candidate.sortedKnotsAfter =
                    sortedKnots - (inOwnColour(knot, own) ? 1 : 0) + (inOwnColour(knot, holes.front()) ? 1 : 0);
            }
            // A full tie keeps the candidate found first, so the choice follows the order of ropes
            // and holes on the board. If nothing passes the checks, best stays empty and the
            // caller gets no move.
            if (!best || better(candidate, *best)) best = candidate;
        }
    }
    return best;
}

} // namespace autoplay
