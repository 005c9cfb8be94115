/*
 * Builds a rope out of several strands and passes whole-rope requests on to them. Initialize works
 * in stages: store the record, make the knots, find the knots of every strand, build the strands,
 * then turn active and call OnBuilt. Derived kinds plug into these stages through virtual methods,
 * so a hook may rely only on what earlier stages have set. Colour, skin, highlight and removal go
 * to all built strands, while the key item belongs to strand 0.
 */
#include "board/ropes/CompoundRope.h"

#include "board/controllers/AbsLevelController.h"
#include "board/ropes/CompoundStrands.h"
#include "board/ropes/Rope.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "level_data/DB_Level.pb.h"

namespace Vornic {

void CompoundRope::Initialize(int index, AbsLevelController* controller, const DB_Rope& data,
                              const engine::Material* material, const glm::vec4& color) {
    levelController = controller;
    material_ = material;
    IDSkinRope = data.skinid();
    index_ = index;
    // The rope keeps its own copy, so data() stays valid after the caller's record is gone.
    data_ = std::make_shared<const DB_Rope>(data);
    transform()->set_position(glm::vec3(0.0f));
    // One null slot per strand is made before any check, so a refused rope still reports its
    // strand count through GetTotalRope. This is why the loops over activeRopes_ test each entry.
    activeRopes_.assign(static_cast<std::size_t>(data.listparticles_size()), nullptr);

    auto refuse = [this, index](const std::string& reason) {
        engine::Log::Warning(engine::Format("{0} {1}: {2}; rope skipped", TypeName(), index, reason));
    };
    if (data.listparticles_size() < 1) return refuse("the level gives it no strand");
    knots_.clear();
    if (const std::optional<std::string> fault = BuildKnots(data)) return refuse(*fault);

    // Every strand must end on two knots before any is built.
    std::vector<std::vector<KnotBase*>> strandKnots(activeRopes_.size());
    // Collecting all knots first means that a bad last strand is found while no strand object
    // exists yet.
    for (int i = 0; i < data.listparticles_size(); ++i)
        if (const std::optional<std::string> fault = StrandKnots(data, i, strandKnots[static_cast<std::size_t>(i)]))
            return refuse(*fault);

    for (int i = 0; i < data.listparticles_size(); ++i) {
        Rope* strand = CompoundStrands::BuildStrand(*this, ropeTemplate, i, index, controller, data,
                                                    strandKnots[static_cast<std::size_t>(i)], material,
                                                    {StrandLookOf(data, i, color), StrandPinsOf(data, i)});
        if (!strand) return refuse("its strand template builds no rope");
        activeRopes_[static_cast<std::size_t>(i)] = strand;
        OnStrandBuilt(i, *strand);
    }
    // Set before OnBuilt, so that a hook or a listener it registers already sees the rope as
    // active.
    isActive_ = true;
    // The colour index comes from strand 0 and not from the record, since StrandLookOf may give
    // strands colour ids of their own.
    if (AbsRope* first = FirstStrand()) colorIndex_ = first->ColorIndex();
    OnBuilt();
}

std::optional<std::string> CompoundRope::StrandKnots(const DB_Rope& data, int strand, std::vector<KnotBase*>& knots) {
    return CompoundStrands::StrandKnots(data, strand, [this](int pin) { return KnotAt(pin); }, knots);
}

std::vector<const DB_Pin*> CompoundRope::StrandPinsOf(const DB_Rope& data, int strand) {
    return CompoundStrands::EndPins(data, strand);
}

CompoundStrands::StrandLook CompoundRope::StrandLookOf(const DB_Rope& data, int /*strand*/, const glm::vec4& color) {
    return {data.colorid(), data.skinid(), color};
}

void CompoundRope::ResetColor() {
    for (auto& strand : activeRopes_)
        if (strand) strand->ResetColor();
}

void CompoundRope::PullBack() {
    // The flag drops before the strands are told, so code that runs during their pull already
    // reads the whole rope as inactive.
    isActive_ = false;
    for (auto& strand : activeRopes_)
        if (strand) strand->PullBack();
}

void CompoundRope::Disappear() {
    isActive_ = false;
    for (auto& strand : activeRopes_)
        if (strand) strand->Disappear();
}

KeyObject* CompoundRope::GetKeyItem() const {
    AbsRope* first = FirstStrand();
    return first ? first->GetKeyItem() : nullptr;
}

void CompoundRope::SetKeyItem(KeyObject* key) {
    // Without a built strand 0 the key is dropped silently, and GetKeyItem returns null.
    if (AbsRope* first = FirstStrand()) first->SetKeyItem(key);
}

void CompoundRope::ChangeSkin(int skinId) {
    for (auto& strand : activeRopes_)
        if (strand) strand->ChangeSkin(skinId);
}

void CompoundRope::EnableHighlight(bool on, float maxWidth) {
    for (auto& strand : activeRopes_)
        if (strand) strand->EnableHighlight(on, maxWidth);
}

std::vector<KnotBase*> CompoundRope::Knots() {
    std::vector<KnotBase*> result;
    // Entries keep the order of knots_ and can be null when a knot is gone, so callers must test
    // them.
    for (const auto& knot : knots_) result.push_back(knot.get());
    return result;
}

} // namespace Vornic
