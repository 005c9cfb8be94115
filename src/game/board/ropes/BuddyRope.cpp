/*
 * Adds a seated character to a rope of several strands and makes its expression follow the held
 * knot. BuildKnots first refuses a record with no shared pin; after the base class has built the
 * strands, OnBuilt subscribes to the knot channel and seats the character. From then on getNoti
 * turns each notice into an expression, until a pull-out, disable or destroy ends the
 * subscription.
 */
#include "board/ropes/BuddyRope.h"

#include <algorithm>

#include "board/controllers/AbsLevelController.h"
#include "board/ropes/BuddyModel.h"
#include "board/ropes/CompoundStrands.h"
#include "core/Observer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "level_data/DB_Level.pb.h"

namespace Vornic {

std::optional<std::string> BuddyRope::BuildKnots(const DB_Rope& data) {
    // Counts how many strands end at each pin. Three strands meeting at pin 2 give ends[2] = 3 and
    // pass; a strand adds at most one to a pin, and a record without pins is refused.
    std::vector<int> ends(static_cast<std::size_t>(data.pinsdata_size()), 0);
    for (const DB_ParticleWrapper& path : data.listparticles())
        for (int pin : CompoundStrands::MatchPins(data, path).matching) ++ends[static_cast<std::size_t>(pin)];
    if (std::none_of(ends.begin(), ends.end(), [](int strands) { return strands >= 2; }))
        return std::string("no knot is shared by two strands, the character has no seat");
    return MultiRope::BuildKnots(data);
}

CompoundStrands::StrandLook BuddyRope::StrandLookOf(const DB_Rope& data, int strand, const glm::vec4& /*color*/) {
    const int colorId = data.listparticles(strand).colorid();
    AbsLevelController* controller = levelController.get();
    // Strands get skin id 0 whatever the rope's own skin is, and are drawn white if the level
    // controller is gone.
    return {colorId, 0, controller ? controller->colorRopeContainer.GetColor(colorId) : glm::vec4(1.0f)};
}

void BuddyRope::OnBuilt() {
    idTexture = data() ? data()->skinid() : 0;
    materialRope = material_;
    RegisterListener();
    KnotBase* centre = nullptr;
    for (const auto& knot : knots_)
        if (knot && knot->Ropes().size() >= 2) {
            // The first knot in list order that holds two or more ropes wins, so later shared
            // knots get no character.
            centre = knot.get();
            break;
        }
    knotCenter = centre;
    if (!buddyModelTemplate.build) {
        engine::Log::Warning(engine::Format("BuddyRope {0}: no character template", Index()));
        return;
    }
    BuddyModel* model = engine::Instantiate<BuddyModel>(buddyModelTemplate, transform());
    if (!model) return;
    model->gameObject()->SetActive(true);
    buddyModel = model;
    model->Init(idTexture, this, materialRope);
    if (centre) {
        centre->gameObject()->set_name("buddy");
        centre->SetModel(model->gameObject(), model->characterCollider.get());
    }
}

void BuddyRope::RegisterListener() {
    if (hasRegisterEvent) return;
    sub = master::Observer::GetObservable(master::ObserverName::select_knot)
              .Subscribe([this](const master::ObserverValue& value) { getNoti(value); });
    hasRegisterEvent = true;
}

void BuddyRope::RemoveListener() {
    if (!hasRegisterEvent) return;
    master::Observer::getReactiveProperty(master::ObserverName::select_knot).Unsubscribe(sub);
    hasRegisterEvent = false;
    sub = engine::kNoEventToken;
}

void BuddyRope::getNoti(const master::ObserverValue& value) {
    if (!IsActive()) return;
    BuddyModel* model = buddyModel.get();
    if (!model) return;
    KnotBase* held = value.AsObject<KnotBase>();
    // A null held knot is ruled out first, because an empty reference in knots_ would compare
    // equal to it.
    const bool own = held && std::any_of(knots_.begin(), knots_.end(),
                                         [held](const engine::Ref<KnotBase>& knot) { return knot.get() == held; });
    model->ChangeAnimation(own ? BuddyModel::kWatch : BuddyModel::kRest);
}

void BuddyRope::PullBack() {
    // OnDisable and OnDestroy call this too; hasRegisterEvent turns the repeated calls into
    // no-ops.
    RemoveListener();
    MultiRope::PullBack();
}

void BuddyRope::Disappear() {
    RemoveListener();
    MultiRope::Disappear();
}

void BuddyRope::OnDisable() { RemoveListener(); }

void BuddyRope::OnDestroy() { RemoveListener(); }

} // namespace Vornic
