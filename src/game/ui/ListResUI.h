#pragma once
// A list of reward entries made from a template entry: entries are reused in
// order, entries of ignored kinds (or, with onlyType, of kinds not listed)
// are hidden, and the shown ones can be revealed one by one, 0.15 s apart in
// real time. A new Init or disabling the list cancels the reveals still
// pending.

#include <vector>

#include "core/DataResource.h"
#include "core/RES_type.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Transform;
}

class ResUI;

class ListResUI : public engine::Component {
    COMPONENT(, ListResUI)
public:
    // Real-time seconds between two reveals.
    static constexpr float kRevealStep = 0.15f;

    // The template of an entry: its root carries a ResUI.
    engine::Prefab resPf;
    // Parent of the entries; the list's own transform when unset.
    engine::Ref<engine::Transform> holdRes;
    std::vector<zentrik::sdk::RES_type> ignoreType;
    std::vector<zentrik::sdk::RES_type> onlyType;
    // Hide holdRes when nothing is shown.
    bool isOffOnNotData = false;
    std::vector<engine::Ref<ResUI>> listRes;
    std::vector<engine::Ref<ResUI>> listAnimRes;
    engine::Sequence sequence;

    const std::vector<engine::Ref<ResUI>>& ListRes() const { return listRes; }

    // Fills the list with the items; isAnim reveals the shown entries one by
    // one. isSound has no effect.
    void Init(const std::vector<DataResource>& items, bool isAnim = false, bool isSound = false);

protected:
    void OnDisable() override;

private:
    bool Shows(zentrik::sdk::RES_type type) const;
    void CancelReveals();
};
