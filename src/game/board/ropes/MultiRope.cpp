#include "board/ropes/MultiRope.h"

#include "board/controllers/AbsLevelController.h"
#include "board/ropes/CompoundStrands.h"
#include "board/ropes/Rope.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "level_data/DB_Level.pb.h"

namespace Vornic {

void MultiRope::Initialize(int index, AbsLevelController* controller, const DB_Rope& data,
                           const engine::Material* material, const glm::vec4& color) {
    levelController = controller;
    IDSkinRope = data.skinid();
    index_ = index;
    data_ = std::make_shared<const DB_Rope>(data);
    transform()->set_position(glm::vec3(0.0f));
    activeRopes_.assign(static_cast<std::size_t>(data.listparticles_size()), nullptr);

    auto refuse = [index](const std::string& reason) {
        engine::Log::Warning(engine::Format("MultiRope {0}: {1}; rope skipped", index, reason));
    };
    if (data.listparticles_size() < 1) return refuse("the level gives it no strand");

    // One knot per pin, in pin order; the strands put them on their holes.
    engine::Transform* holder = knotHolder ? knotHolder.get() : transform();
    knots_.clear();
    for (int p = 0; p < data.pinsdata_size(); ++p) {
        KnotBase* knot = engine::Instantiate<KnotBase>(knotTemplate, holder);
        if (!knot) return refuse("its knot template builds no knot");
        knot->gameObject()->SetActive(true);
        knot->index = p;
        knots_.emplace_back(knot);
    }

    // Every strand must end on two pins before any is built.
    auto knotOf = [this](int pin) { return knots_[static_cast<std::size_t>(pin)].get(); };
    std::vector<std::vector<KnotBase*>> strandKnots(activeRopes_.size());
    for (int i = 0; i < data.listparticles_size(); ++i)
        if (const std::optional<std::string> fault =
                CompoundStrands::StrandKnots(data, i, knotOf, strandKnots[static_cast<std::size_t>(i)]))
            return refuse(*fault);

    for (int i = 0; i < data.listparticles_size(); ++i) {
        Rope* strand = CompoundStrands::BuildStrand(*this, ropeTemplate, i, index, controller, data,
                                                    strandKnots[static_cast<std::size_t>(i)], material, color);
        if (!strand) return refuse("its strand template builds no rope");
        activeRopes_[static_cast<std::size_t>(i)] = strand;
    }
    isActive_ = true;
    if (AbsRope* first = activeRopes_.front().get()) colorIndex_ = first->ColorIndex();
}

bool MultiRope::CheckMaxLength() {
    for (auto& strand : activeRopes_)
        if (strand && strand->CheckMaxLength()) return true;
    return false;
}

engine::RopeActor* MultiRope::PhysicsRope() const {
    AbsRope* first = activeRopes_.empty() ? nullptr : activeRopes_.front().get();
    return first ? first->PhysicsRope() : nullptr;
}

void MultiRope::ResetColor() {
    for (auto& strand : activeRopes_)
        if (strand) strand->ResetColor();
}

void MultiRope::PullBack() {
    isActive_ = false;
    for (auto& strand : activeRopes_)
        if (strand) strand->PullBack();
}

void MultiRope::Disappear() {
    isActive_ = false;
    for (auto& strand : activeRopes_)
        if (strand) strand->Disappear();
}

KeyObject* MultiRope::GetKeyItem() const {
    AbsRope* first = activeRopes_.empty() ? nullptr : activeRopes_.front().get();
    return first ? first->GetKeyItem() : nullptr;
}

void MultiRope::SetKeyItem(KeyObject* key) {
    if (AbsRope* first = activeRopes_.empty() ? nullptr : activeRopes_.front().get()) first->SetKeyItem(key);
}

void MultiRope::EnableHighlight(bool on, float maxWidth) {
    for (auto& strand : activeRopes_)
        if (strand) strand->EnableHighlight(on, maxWidth);
}

std::vector<KnotBase*> MultiRope::Knots() {
    std::vector<KnotBase*> result;
    for (const auto& knot : knots_) result.push_back(knot.get());
    return result;
}

} // namespace Vornic
