/*
 * Turns a point total and a list of ascending tier thresholds into the numbers a progress bar
 * needs. Current and RowFill work from their arguments alone, while FirstClaimable asks the
 * manager for progress, premium state and claims. Fraction does the final division for RowFill.
 */
#include "meta/BattlePassTiers.h"

#include "meta/BattlePassManager.h"

namespace battle_pass_tiers {

CurrentTier Current(const std::vector<DB_GiftBattlePass>& tiers, std::int32_t progress) {
    if (tiers.empty()) return {};
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        // A threshold met exactly counts as reached: with requires 10 and 30, progress 10 gives
        // index 1, 0 of 20.
        if (tiers[i].require <= progress) continue;
        if (i == 0) return {0, progress, tiers[0].require};
        return {static_cast<int>(i), progress - tiers[i - 1].require, tiers[i].require - tiers[i - 1].require};
    }
    // Every tier is reached: with requires 10 and 30, progress 45 gives 35 of 20.
    const std::size_t last = tiers.size() - 1;
    if (last == 0) return {0, progress, tiers[0].require};
    return {static_cast<int>(last), progress - tiers[last - 1].require, tiers[last].require - tiers[last - 1].require};
}

int FirstClaimable(const std::vector<DB_GiftBattlePass>& tiers, const BattlePassManager& manager) {
    const bool premium = manager.IsUnLockGift(EGiftBattlePass::Premium);
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        if (tiers[i].require > manager.Progress()) break;
        const auto index = static_cast<std::int16_t>(i);
        if (!manager.IsClaimGift(EGiftBattlePass::Free, index) ||
            (premium && !manager.IsClaimGift(EGiftBattlePass::Premium, index)))
            return static_cast<int>(i);
    }
    return -1;
}

float RowFill(const std::vector<DB_GiftBattlePass>& tiers, int k, std::int32_t progress) {
    const std::int32_t r = tiers[static_cast<std::size_t>(k)].require;
    // Tier 0 starts at its own threshold, so its row is either empty or full.
    const std::int32_t p = k > 0 ? tiers[static_cast<std::size_t>(k - 1)].require : tiers[0].require;
    if (progress <= 0) return r < 1 ? 1.0f : 0.0f;
    if (progress > r) return 1.0f;
    if (progress < p) return 0.0f;
    // Without this, the zero span would make Fraction return 0 for a tier just reached.
    if (progress == r && r == p) return 1.0f;
    return Fraction(progress - p, r - p);
}

float Fraction(std::int32_t progress, std::int32_t span) {
    return span == 0 ? 0.0f : static_cast<float>(progress) / static_cast<float>(span);
}

} // namespace battle_pass_tiers
