/*
 * Gives every pin its own knot, whose place in knots_ equals the pin number, so lookup is plain
 * indexing, and answers stretch and physics questions through the strands.
 */
#include "board/ropes/MultiRope.h"

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "level_data/DB_Level.pb.h"

namespace Vornic {

std::optional<std::string> MultiRope::BuildKnots(const DB_Rope& data) {
    engine::Transform* holder = knotHolder ? knotHolder.get() : transform();
    for (int p = 0; p < data.pinsdata_size(); ++p) {
        KnotBase* knot = engine::Instantiate<KnotBase>(knotTemplate, holder);
        if (!knot) return std::string("its knot template builds no knot");
        knot->gameObject()->SetActive(true);
        knot->index = p;
        knots_.emplace_back(knot);
    }
    return std::nullopt;
}

KnotBase* MultiRope::KnotAt(int pin) const {
    // A build that stopped early leaves fewer knots than pins, so the bound is the list's size.
    if (pin < 0 || static_cast<std::size_t>(pin) >= knots_.size()) return nullptr;
    return knots_[static_cast<std::size_t>(pin)].get();
}

bool MultiRope::CheckMaxLength() {
    for (auto& strand : activeRopes_)
        if (strand && strand->CheckMaxLength()) return true;
    return false;
}

engine::RopeActor* MultiRope::PhysicsRope() const {
    // With no first strand the answer is null, so callers must check it.
    AbsRope* first = FirstStrand();
    return first ? first->PhysicsRope() : nullptr;
}

} // namespace Vornic
