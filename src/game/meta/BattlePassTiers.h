#pragma once
// The tier arithmetic the pass screen and the win screen's bar share: where
// a progress stands on the tiers, the first tier with a gift waiting, and a
// tier row's bar fill.

#include <cstdint>
#include <vector>

#include "meta/DB_GiftBattlePass.h"

class BattlePassManager;

namespace battle_pass_tiers {

struct CurrentTier {
    int index = 0;
    // Points within the tier and the tier's span; once every tier is reached
    // the progress counts from the second-to-last tier and may pass the span.
    std::int32_t progress = 0;
    std::int32_t span = 0;
};

// Tiers come from a checked definition (two or more, strictly ascending).
CurrentTier Current(const std::vector<DB_GiftBattlePass>& tiers, std::int32_t progress);
// The first reached tier whose free gift, or premium gift when premium is
// unlocked, is not claimed; -1 for none.
int FirstClaimable(const std::vector<DB_GiftBattlePass>& tiers, const BattlePassManager& manager);
// The fill of tier k's bar for progress P.
float RowFill(const std::vector<DB_GiftBattlePass>& tiers, int k, std::int32_t progress);
// progress ÷ span, 0 for an empty span.
float Fraction(std::int32_t progress, std::int32_t span);

} // namespace battle_pass_tiers
