/*
 * Turns a level record's pins into knots for a rope of several strands, where a knot may cover
 * more than one hole. BuildKnots reports a problem as text, returns nullopt on success, and fills
 * the inherited knots_ as its last step. KnotAt then finds a pin's knot by board position, because
 * knot numbers and pin numbers differ here.
 */
#include "board/ropes/MultiKnotRope.h"
#include "level_data/LevelVectors.h"

#include <stdexcept>

#include "board/knots/MultiKnot.h"
#include "board/ropes/CompoundStrands.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "level_data/DB_Level.pb.h"

namespace Vornic {

std::optional<std::string> MultiKnotRope::BuildKnots(const DB_Rope& data) {
    engine::Transform* holder = knotHolder ? knotHolder.get() : transform();
    std::vector<bool> grouped(static_cast<std::size_t>(data.pinsdata_size()), false);
    std::vector<engine::Ref<KnotBase>> multi;
    for (int g = 0; g < data.grouppindata_size(); ++g) {
        const GroupPin& group = data.grouppindata(g);
        if (group.data_size() < kMinGroupPins || group.data_size() > kMaxGroupPins)
            return engine::Format("pin group {0} holds {1} pins, two or three are needed", g, group.data_size());
        std::vector<glm::vec3> positions;
        for (int pin : group.data()) {
            if (pin < 0 || pin >= data.pinsdata_size())
                return engine::Format("pin group {0} names pin {1} of {2}", g, pin, data.pinsdata_size());
            positions.push_back(ToVector(data.pinsdata(pin).position()));
            grouped[static_cast<std::size_t>(pin)] = true;
        }
        MultiKnot* knot = engine::Instantiate<MultiKnot>(multiKnotTemplate, holder);
        if (!knot) return std::string("its multi-hole knot template builds no knot");
        knot->gameObject()->SetActive(true);
        knot->SetAttachment(positions);
        // One attachment point per pin is needed, because KnotAt can find a knot only through
        // those points.
        if (knot->GetAttachments().size() != positions.size())
            return engine::Format("pin group {0} gets no knot model", g);
        // The group's first pin alone decides the ice; a mechanic on its other pins is not read
        // here.
        const DB_Pin& firstPin = data.pinsdata(group.data(0));
        knot->SetFreeze(firstPin.has_mechanic() ? &firstPin.mechanic() : nullptr);
        knot->index = g;
        multi.emplace_back(knot);
    }
    std::vector<engine::Ref<KnotBase>> single;
    // Single knots number on from the groups: with five pins and one group of pins 0 and 1, the
    // group knot is 0 and pins 2, 3 and 4 get 1, 2 and 3.
    int next = data.grouppindata_size();
    for (int p = 0; p < data.pinsdata_size(); ++p) {
        if (grouped[static_cast<std::size_t>(p)]) continue;
        KnotBase* knot = engine::Instantiate<KnotBase>(knotTemplate, holder);
        if (!knot) return std::string("its knot template builds no knot");
        knot->gameObject()->SetActive(true);
        if (engine::Transform* point = knot->GetAttachment(glm::vec3(0.0f)))
            point->set_position(ToVector(data.pinsdata(p).position()));
        knot->index = next++;
        single.emplace_back(knot);
    }
    // Nothing reaches knots_ until every group and pin has succeeded, so an early return leaves
    // the list as it was.
    knots_ = std::move(multi);
    knots_.insert(knots_.end(), single.begin(), single.end());
    return std::nullopt;
}

KnotBase* MultiKnotRope::KnotAt(int pin) const {
    // The pin number is not checked here, so it must lie within the record held in data_.
    const glm::vec3 at = ToVector(data_->pinsdata(pin).position());
    for (const auto& ref : knots_) {
        KnotBase* knot = ref.get();
        if (!knot) continue;
        for (engine::Transform* point : knot->GetAttachments())
            if (point && CompoundStrands::NearOnBoard(point->position(), at)) return knot;
    }
    return nullptr;
}

AbsRope* MultiKnotRope::ParentRope() const {
    throw std::logic_error("MultiKnotRope has no parent rope: a multi-knot rope is never a strand");
}

void MultiKnotRope::ParentRope(AbsRope* /*value*/) {
    throw std::logic_error("MultiKnotRope has no parent rope: a multi-knot rope is never a strand");
}

} // namespace Vornic
