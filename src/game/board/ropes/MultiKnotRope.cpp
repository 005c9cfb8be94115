#include "board/ropes/MultiKnotRope.h"

#include "board/knots/MultiKnot.h"
#include "board/controllers/AbsLevelController.h"
#include "board/ropes/CompoundStrands.h"
#include "board/ropes/Rope.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "level_data/DB_Level.pb.h"

namespace Vornic {

namespace {
glm::vec3 ToVector(const DB_Vector3float& v) { return {v.x(), v.y(), v.z()}; }
} // namespace

void MultiKnotRope::Initialize(int index, AbsLevelController* controller, const DB_Rope& data,
                               const engine::Material* material, const glm::vec4& color) {
    levelController = controller;
    IDSkinRope = data.skinid();
    index_ = index;
    data_ = std::make_shared<const DB_Rope>(data);
    transform()->set_position(glm::vec3(0.0f));
    activeRopes_.assign(static_cast<std::size_t>(data.listparticles_size()), nullptr);

    auto refuse = [index](const std::string& reason) {
        engine::Log::Warning(engine::Format("MultiKnotRope {0}: {1}; rope skipped", index, reason));
    };
    if (data.listparticles_size() < 1) return refuse("the level gives it no strand");
    if (const std::optional<std::string> fault = BuildKnots()) return refuse(*fault);

    // Every strand must end on two knots before any is built.
    std::vector<std::vector<KnotBase*>> strandKnots(activeRopes_.size());
    for (int i = 0; i < data.listparticles_size(); ++i)
        if (const std::optional<std::string> fault = CompoundStrands::StrandKnots(
                data, i, [this](int pin) { return KnotAt(pin); }, strandKnots[static_cast<std::size_t>(i)]))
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

std::optional<std::string> MultiKnotRope::BuildKnots() {
    const DB_Rope& data = *data_;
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
        if (knot->GetAttachments().size() != positions.size())
            return engine::Format("pin group {0} gets no knot model", g);
        const DB_Pin& firstPin = data.pinsdata(group.data(0));
        knot->SetFreeze(firstPin.has_mechanic() ? &firstPin.mechanic() : nullptr);
        knot->index = g;
        multi.emplace_back(knot);
    }
    std::vector<engine::Ref<KnotBase>> single;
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
    knots_ = std::move(multi);
    knots_.insert(knots_.end(), single.begin(), single.end());
    return std::nullopt;
}

KnotBase* MultiKnotRope::KnotAt(int pin) const {
    const glm::vec3 at = ToVector(data_->pinsdata(pin).position());
    for (const auto& ref : knots_) {
        KnotBase* knot = ref.get();
        if (!knot) continue;
        for (engine::Transform* point : knot->GetAttachments())
            if (point && CompoundStrands::NearOnBoard(point->position(), at)) return knot;
    }
    return nullptr;
}

void MultiKnotRope::ResetColor() {
    for (auto& strand : activeRopes_)
        if (strand) strand->ResetColor();
}

void MultiKnotRope::PullBack() {
    isActive_ = false;
    for (auto& strand : activeRopes_)
        if (strand) strand->PullBack();
}

void MultiKnotRope::Disappear() {
    isActive_ = false;
    for (auto& strand : activeRopes_)
        if (strand) strand->Disappear();
}

KeyObject* MultiKnotRope::GetKeyItem() const {
    AbsRope* first = activeRopes_.empty() ? nullptr : activeRopes_.front().get();
    return first ? first->GetKeyItem() : nullptr;
}

void MultiKnotRope::SetKeyItem(KeyObject* key) {
    if (AbsRope* first = activeRopes_.empty() ? nullptr : activeRopes_.front().get()) first->SetKeyItem(key);
}

void MultiKnotRope::EnableHighlight(bool on, float maxWidth) {
    for (auto& strand : activeRopes_)
        if (strand) strand->EnableHighlight(on, maxWidth);
}

std::vector<KnotBase*> MultiKnotRope::Knots() {
    std::vector<KnotBase*> result;
    for (const auto& knot : knots_) result.push_back(knot.get());
    return result;
}

} // namespace Vornic
