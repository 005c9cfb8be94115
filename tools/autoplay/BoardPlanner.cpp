#include "tools/autoplay/BoardPlanner.h"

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

namespace autoplay {

namespace {

glm::vec2 Flat(const glm::vec3& p) { return {p.x, p.z}; }

float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool OnSegment(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    return std::min(a.x, b.x) - 1e-5f <= p.x && p.x <= std::max(a.x, b.x) + 1e-5f &&
           std::min(a.y, b.y) - 1e-5f <= p.y && p.y <= std::max(a.y, b.y) + 1e-5f;
}

bool Near(glm::vec2 a, glm::vec2 b) { return glm::length(a - b) < 1e-3f; }

} // namespace

bool SegmentsCross(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
    // Segments that only meet at a shared end point do not cross.
    if (Near(a, c) || Near(a, d) || Near(b, c) || Near(b, d)) {
        const float d1 = Cross(a, b, c), d2 = Cross(a, b, d);
        if (std::fabs(d1) > 1e-5f || std::fabs(d2) > 1e-5f) return false;
    }
    const float d1 = Cross(c, d, a);
    const float d2 = Cross(c, d, b);
    const float d3 = Cross(a, b, c);
    const float d4 = Cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    if (std::fabs(d1) <= 1e-5f && OnSegment(c, d, a) && !Near(a, c) && !Near(a, d)) return true;
    if (std::fabs(d2) <= 1e-5f && OnSegment(c, d, b) && !Near(b, c) && !Near(b, d)) return true;
    if (std::fabs(d3) <= 1e-5f && OnSegment(a, b, c) && !Near(c, a) && !Near(c, b)) return true;
    if (std::fabs(d4) <= 1e-5f && OnSegment(a, b, d) && !Near(d, a) && !Near(d, b)) return true;
    return false;
}

bool PolylinesCross(const Polyline& p, const Polyline& q) {
    for (std::size_t i = 1; i < p.size(); ++i)
        for (std::size_t j = 1; j < q.size(); ++j)
            if (SegmentsCross(p[i - 1], p[i], q[j - 1], q[j])) return true;
    return false;
}

std::vector<RopeView> BoardPlanner::ReadRopes() const {
    std::vector<RopeView> views;
    for (const auto& ref : controller_.listRope) {
        Vornic::AbsRope* rope = ref.get();
        if (!rope || !rope->IsActive() || !rope->gameObject()->activeInHierarchy()) continue;
        RopeView view;
        view.rope = rope;
        for (Vornic::KnotBase* knot : rope->Knots())
            if (knot) view.knots.push_back(knot);
        engine::RopeActor* actor = rope->PhysicsRope();
        engine::RopeSolver* solver = actor ? actor->solver() : nullptr;
        if (solver && !actor->elements().empty()) {
            const auto& positions = solver->positions();
            const engine::Transform* space = solver->transform();
            auto at = [&](int index) { return Flat(space->TransformPoint(positions[static_cast<std::size_t>(index)])); };
            view.path.push_back(at(actor->elements().front().particle1));
            for (const engine::RopeElement& e : actor->elements()) view.path.push_back(at(e.particle2));
        } else {
            for (Vornic::KnotBase* knot : view.knots) view.path.push_back(Flat(knot->position()));
        }
        views.push_back(std::move(view));
    }
    return views;
}

std::vector<Vornic::PinPoint*> BoardPlanner::FreeHoles() const {
    std::vector<Vornic::PinPoint*> holes;
    for (const auto& ref : controller_.listPoint) {
        Vornic::PinPoint* hole = ref.get();
        if (!hole || !hole->gameObject()->activeInHierarchy()) continue;
        if (hole->isLocked || hole->isGrass || !hole->IsEmpty()) continue;
        holes.push_back(hole);
    }
    return holes;
}

std::pair<int, int> BoardPlanner::Score(const std::vector<RopeView>& ropes) {
    std::vector<bool> crossed(ropes.size(), false);
    int pairs = 0;
    for (std::size_t i = 0; i < ropes.size(); ++i)
        for (std::size_t j = i + 1; j < ropes.size(); ++j)
            if (PolylinesCross(ropes[i].path, ropes[j].path)) {
                ++pairs;
                crossed[i] = crossed[j] = true;
            }
    const int free = static_cast<int>(std::count(crossed.begin(), crossed.end(), false));
    return {pairs, free};
}

std::optional<Move> BoardPlanner::Choose(
    const std::vector<std::pair<const Vornic::KnotBase*, const Vornic::PinPoint*>>& avoid) const {
    std::vector<RopeView> ropes = ReadRopes();
    const std::vector<Vornic::PinPoint*> holes = FreeHoles();
    std::optional<Move> best;
    auto better = [](const Move& a, const Move& b) {
        if (a.freeAfter != b.freeAfter) return a.freeAfter > b.freeAfter;
        if (a.crossingsAfter != b.crossingsAfter) return a.crossingsAfter < b.crossingsAfter;
        return a.distance < b.distance;
    };
    for (std::size_t r = 0; r < ropes.size(); ++r) {
        const RopeView original = ropes[r];
        for (Vornic::KnotBase* knot : original.knots) {
            if (knot->isLocked || knot->isFreeze || knot->Ropes().size() != 1) continue;
            std::vector<glm::vec2> others;
            for (Vornic::KnotBase* other : original.knots)
                if (other != knot) others.push_back(Flat(other->position()));
            const glm::vec2 from = Flat(knot->position());
            for (Vornic::PinPoint* hole : holes) {
                const glm::vec2 to = Flat(hole->position());
                bool inReach = true;
                for (const glm::vec2& o : others)
                    if (glm::length(to - o) > Vornic::AbsRope::RADIUS - kReachMargin) inReach = false;
                if (!inReach) continue;
                const bool avoided = std::any_of(avoid.begin(), avoid.end(), [&](const auto& move) {
                    return move.first == knot && move.second == hole;
                });
                if (avoided) continue;
                // The moved rope, straightened: its other ends in order, then the hole.
                Polyline moved;
                if (knot == original.knots.front()) {
                    moved.push_back(to);
                    moved.insert(moved.end(), others.begin(), others.end());
                } else {
                    moved = others;
                    moved.push_back(to);
                }
                ropes[r].path = moved;
                const auto [pairs, free] = Score(ropes);
                Move candidate{knot, hole, free, pairs, glm::length(to - from)};
                if (!best || better(candidate, *best)) best = candidate;
            }
        }
        ropes[r] = original;
    }
    return best;
}

} // namespace autoplay
