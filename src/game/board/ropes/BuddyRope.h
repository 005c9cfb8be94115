#pragma once
// A buddy rope: several strands, each in the colour of its own particle
// list, running out from one shared knot that carries a small character.
// The character watches the knot channel: it changes its expression while
// one of this rope's knots is held and rests otherwise.

#include <optional>
#include <string>

#include "board/ropes/MultiRope.h"
#include "core/ObserverValue.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

namespace Vornic {

class BuddyModel;

class BuddyRope : public MultiRope {
    COMPONENT(Vornic, BuddyRope)
public:
    // Template value: the character.
    engine::Prefab buddyModelTemplate;

    engine::Ref<BuddyModel> buddyModel;
    const engine::Material* materialRope = nullptr;
    int idTexture = 0;
    bool hasRegisterEvent = false;
    engine::EventToken sub = engine::kNoEventToken;
    // The shared knot the character sits on.
    engine::Ref<KnotBase> knotCenter;

    BuddyModel* Model() const { return buddyModel.get(); }
    void RegisterListener();
    void RemoveListener();
    // The knot channel: "het" while a knot of this rope is held, "cuoi" otherwise.
    void getNoti(const master::ObserverValue& value);

    // The rope stops listening and its strands leave.
    void PullBack() override;
    void Disappear() override;
    // Every strand changes its skin; the buddy rope's own skin id stays.
    void ChangeSkin(int skinId) override { CompoundRope::ChangeSkin(skinId); }

protected:
    // One knot per pin; refused when no pin is the end of two strands.
    std::optional<std::string> BuildKnots(const DB_Rope& data) override;
    // Each strand takes its own particle list's colour from the level's colour table.
    CompoundStrands::StrandLook StrandLookOf(const DB_Rope& data, int strand, const glm::vec4& color) override;
    // Listens to the knot channel and seats the character on the shared knot.
    void OnBuilt() override;
    void OnDisable() override;
    void OnDestroy() override;
};

} // namespace Vornic
