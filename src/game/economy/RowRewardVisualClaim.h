#pragma once
// One row of claim items in the list and immediate claim panels: a fixed
// number of item slots laid out by the row's layout, filled in slot order.

#include <vector>

#include "core/DataResource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class LayoutGroup;
}

class RewardVisualClaim;

class RowRewardVisualClaim : public engine::Component {
    COMPONENT(, RowRewardVisualClaim)
public:
    // The row's slots.
    std::vector<engine::Ref<RewardVisualClaim>> rewardVisualClaims;
    engine::Ref<engine::LayoutGroup> layoutGroup;

    // Switches the layout on and shows line i in slot i, for as many lines
    // as there are slots; the other slots hide.
    void Initialize(const std::vector<DataResource>& lines);
    // Off, the items can leave their slots.
    void EnableLayouGroup(bool on);
    // The shown items in slot order.
    std::vector<RewardVisualClaim*> GetActiveVisual() const;
};
