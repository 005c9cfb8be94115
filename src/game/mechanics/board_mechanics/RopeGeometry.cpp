/*
 * Builds the shaped knots of a rope and ties the ends of its strands to their attachment points.
 * BuildKnots fills knots_, StrandKnots searches those knots and records two ends per strand in
 * strandEnds_, and StrandPinsOf and OnStrandBuilt read that record, so they need StrandKnots to
 * have run for the same strand. The two building steps return an error text on failure and nullopt
 * on success.
 */
#include "mechanics/board_mechanics/RopeGeometry.h"
#include "level_data/LevelVectors.h"

#include <cmath>

#include "board/ropes/Rope.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "level_data/DB_Level.pb.h"
#include "mechanics/board_mechanics/KnotGeometry.h"

// A pin without a mechanic, or a rope of another type, gets shape 0, which is still looked up in
// the shape table.
int RopeGeometry::ShapeIdOf(const DB_Rope& data, const DB_Pin& pin) {
    return pin.has_mechanic() && data.ropetype() == kRopeType ? pin.mechanic().idgeometry() : 0;
}

// Height is ignored: X and Z are each compared with kEndReach, limit included, so the reach is a
// square and not a circle.
bool RopeGeometry::IsSame(const glm::vec3& a, const glm::vec3& b) {
    return std::abs(a.x - b.x) <= kEndReach && std::abs(a.z - b.z) <= kEndReach;
}

std::optional<std::string> RopeGeometry::BuildKnots(const DB_Rope& data) {
    engine::Transform* holder = knotHolder ? knotHolder.get() : transform();
    listTransAtt.clear();
    strandEnds_.clear();
    for (int k = 0; k < data.pinsdata_size(); ++k) {
        const DB_Pin& pin = data.pinsdata(k);
        const int shape = ShapeIdOf(data, pin);
        const engine::Prefab* visual = _dataMechanicSO ? _dataMechanicSO->GetKnotGeometry(shape) : nullptr;
        if (!visual) return engine::Format("pin {0} names shape {1}, which the shape table does not hold", k, shape);
        auto* knot = engine::Instantiate<KnotGeometry>(knotTemplate, holder);
        if (!knot) return std::string("its knot template builds no shaped knot");
        knot->gameObject()->SetActive(true);
        knot->SetupBaseModel(visual, &data, pin);
        knot->index = k;
        knots_.emplace_back(knot);
    }
    return std::nullopt;
}

Vornic::KnotBase* RopeGeometry::KnotAt(int pin) const {
    if (pin < 0 || static_cast<std::size_t>(pin) >= knots_.size()) return nullptr;
    return knots_[static_cast<std::size_t>(pin)].get();
}

std::optional<std::string> RopeGeometry::StrandKnots(const DB_Rope& data, int strand, std::vector<Vornic::KnotBase*>& knots) {
    knots.clear();
    // Grows the record to fit this strand's index, so strands need not come in order. The
    // reference below is taken after the resize, which could move the entries.
    if (static_cast<std::size_t>(strand) >= strandEnds_.size()) strandEnds_.resize(static_cast<std::size_t>(strand) + 1);
    std::vector<KnotAttachment>& ends = strandEnds_[static_cast<std::size_t>(strand)];
    ends.clear();
    const DB_ParticleWrapper& path = data.listparticles(strand);
    if (path.particles_size() < 2)
        return engine::Format("strand {0} holds {1} particles, two are needed", strand, path.particles_size());
    const char* names[] = {"first", "last"};
    const int particles[] = {0, path.particles_size() - 1};
    for (int e = 0; e < 2; ++e) {
        const glm::vec3 at = ToVector(path.particles(particles[e]).position());
        KnotAttachment found;
        // Knots are tried in pin order, and the first one with a matching point wins.
        for (const auto& ref : knots_) {
            auto* knot = static_cast<KnotGeometry*>(ref.get());
            if (!knot) continue;
            for (engine::Transform* point : knot->GetAttRope())
                if (IsSame(point->position(), at)) {
                    found = {knot, point};
                    break;
                }
            if (found.knot) break;
        }
        if (!found.knot)
            return engine::Format("the {0} end of strand {1} lies on no attachment point of a shaped knot", names[e],
                                  strand);
        // Both ends are added even when they lie on the same knot, so a successful call yields two
        // entries, the first particle's end before the last's.
        knots.push_back(found.knot.get());
        ends.push_back(found);
        listTransAtt.push_back(found);
    }
    return std::nullopt;
}

// The pointers refer to the knots' own pin data, so they hold only as long as those knots live.
std::vector<const DB_Pin*> RopeGeometry::StrandPinsOf(const DB_Rope& /*data*/, int strand) {
    std::vector<const DB_Pin*> pins;
    for (const KnotAttachment& end : strandEnds_[static_cast<std::size_t>(strand)])
        if (auto* knot = static_cast<KnotGeometry*>(end.knot.get())) pins.push_back(&knot->dataPin);
    return pins;
}

void RopeGeometry::OnStrandBuilt(int strand, Vornic::Rope& rope) {
    // The strand gets just its own ends, while this object's listTransAtt gathers those of all
    // strands.
    rope.listTransAtt = strandEnds_[static_cast<std::size_t>(strand)];
}

void RopeGeometry::OnBuilt() {
    for (KnotGeometry* knot : GeometryKnots()) knot->SetPinPoints();
}

// The cast relies on BuildKnots, which adds knots of this type. Knots that are gone are skipped,
// so a place in the result may differ from the pin index that KnotAt takes.
std::vector<KnotGeometry*> RopeGeometry::GeometryKnots() const {
    std::vector<KnotGeometry*> result;
    for (const auto& ref : knots_)
        if (auto* knot = static_cast<KnotGeometry*>(ref.get())) result.push_back(knot);
    return result;
}

// One knot whose visual sets the flag is enough to block the whole rope.
bool RopeGeometry::BlocksFlipBoard() const {
    for (KnotGeometry* knot : GeometryKnots())
        if (const ::KnotGeometryVisual* visual = knot->knotGeometryVisual.get(); visual && visual->IsDeActiveBoosterShuffe)
            return true;
    return false;
}

// Stops at the first strand that reports true, so the strands after it are not asked.
bool RopeGeometry::CheckMaxLength() {
    for (auto& strand : activeRopes_)
        if (strand && strand->CheckMaxLength()) return true;
    return false;
}
