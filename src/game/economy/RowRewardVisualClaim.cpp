/*
 * Fills a reusable row: all slots are hidden first, then one is shown per line.
 */
#include "economy/RowRewardVisualClaim.h"

#include "economy/RewardVisualClaim.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"

void RowRewardVisualClaim::Initialize(const std::vector<DataResource>& lines) {
    EnableLayouGroup(true);
    for (const auto& slot : rewardVisualClaims)
        if (slot) slot->gameObject()->SetActive(false);
    // Lines beyond the slots are dropped. A null slot loses its line too, since later lines keep
    // their own index.
    for (std::size_t i = 0; i < lines.size() && i < rewardVisualClaims.size(); ++i) {
        RewardVisualClaim* slot = rewardVisualClaims[i].get();
        if (!slot) continue;
        slot->gameObject()->SetActive(true);
        slot->Initialize(lines[i]);
    }
}

void RowRewardVisualClaim::EnableLayouGroup(bool on) {
    if (layoutGroup) layoutGroup->set_enabled(on);
}

std::vector<RewardVisualClaim*> RowRewardVisualClaim::GetActiveVisual() const {
    std::vector<RewardVisualClaim*> active;
    // activeSelf ignores the parents, so a hidden row still reports its filled slots.
    for (const auto& slot : rewardVisualClaims)
        if (slot && slot->gameObject()->activeSelf()) active.push_back(slot.get());
    return active;
}
