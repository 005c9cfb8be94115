/*
 * Links the strands of a level record to pins and knots, and turns each strand into a rope object.
 * MatchPins compares pin positions with both ends of a particle path; EndPins and StrandKnots
 * build on its result to give pin records and knots. BuildStrand then packs one strand into a
 * small record of its own and initializes a rope from it. No state is kept between calls.
 */
#include "board/ropes/CompoundStrands.h"
#include "level_data/LevelVectors.h"

#include <cmath>

#include "board/ropes/Rope.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "level_data/DB_Level.pb.h"

namespace Vornic::CompoundStrands {

bool NearOnBoard(const glm::vec3& a, const glm::vec3& b) {
    // The reach is a square, not a circle: offsets of 0.08 on both X and Z match, although the
    // distance is about 0.11.
    return std::abs(a.x - b.x) <= kEndReach && std::abs(a.z - b.z) <= kEndReach;
}

StrandPins MatchPins(const DB_Rope& data, const DB_ParticleWrapper& path) {
    StrandPins result;
    if (path.particles_size() < 1) return result;
    const glm::vec3 first = ToVector(path.particles(0).position());
    const glm::vec3 last = ToVector(path.particles(path.particles_size() - 1).position());
    for (int p = 0; p < data.pinsdata_size(); ++p) {
        const glm::vec3 pin = ToVector(data.pinsdata(p).position());
        // The first end is tested first, so a pin near both ends counts only for it. With pins at
        // x = 0, 5 and 9 and a path from 9 to 0 on the same Z, first is 2, last is 0 and matching
        // is {0, 2}.
        if (NearOnBoard(pin, first)) {
            if (result.first < 0) result.first = p;
        } else if (NearOnBoard(pin, last)) {
            if (result.last < 0) result.last = p;
        } else {
            continue;
        }
        result.matching.push_back(p);
    }
    return result;
}

std::vector<const DB_Pin*> EndPins(const DB_Rope& data, int strand) {
    std::vector<const DB_Pin*> pins;
    const StrandPins ends = MatchPins(data, data.listparticles(strand));
    // The pointers lead into data itself, so they hold only while that record lives unchanged.
    for (int slot : {ends.first, ends.last})
        if (slot >= 0) pins.push_back(&data.pinsdata(slot));
    return pins;
}

std::optional<std::string> StrandKnots(const DB_Rope& data, int strand,
                                       const std::function<KnotBase*(int pin)>& knotOf,
                                       std::vector<KnotBase*>& knots) {
    knots.clear();
    const DB_ParticleWrapper& path = data.listparticles(strand);
    if (path.particles_size() < 2)
        return engine::Format("strand {0} holds {1} particles, two are needed", strand, path.particles_size());
    for (int pin : MatchPins(data, path).matching)
        if (KnotBase* knot = knotOf(pin)) knots.push_back(knot);
    if (knots.size() < 2)
        return engine::Format("strand {0} ends on {1} knots of its pins, two are needed", strand, knots.size());
    return std::nullopt;
}

Rope* BuildStrand(AbsRope& compound, const engine::Prefab& strandTemplate, int strand, int index,
                  AbsLevelController* controller, const DB_Rope& data, const std::vector<KnotBase*>& knots,
                  const engine::Material* material, const StrandRecord& from) {
    // This record is local and ends with the call, so a strand must copy whatever it wants to keep
    // from it.
    DB_Rope record;
    record.set_colorid(from.look.colorId);
    record.set_skinid(from.look.skinId);
    *record.add_listparticles() = data.listparticles(strand);
    for (const DB_Pin* pin : from.pins)
        if (pin) *record.add_pinsdata() = *pin;

    engine::GameObject* go = engine::Instantiate(strandTemplate, compound.transform());
    Rope* rope = go ? go->GetComponent<Rope>() : nullptr;
    if (!rope) {
        if (go) engine::Object::Destroy(go);
        return nullptr;
    }
    go->set_name("strand_" + std::to_string(strand));
    // The knots are set before Initialize because a strand such as BuddySingleRope hangs its ends
    // on them there. The caller must supply at least two, as StrandKnots checks.
    rope->SetRopeProperty(knots[0], knots[1]);
    go->SetActive(true);
    rope->SubIndex = strand;
    rope->Initialize(index, controller, record, material, from.look.color);
    rope->ParentRope(&compound);
    return rope;
}

} // namespace Vornic::CompoundStrands
