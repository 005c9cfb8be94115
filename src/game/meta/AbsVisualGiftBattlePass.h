#pragma once
// One gift of a battle-pass tier as the pass screen shows it: its track and
// tier, whether the tier is reached, claimed and claimable, and the claim.

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "meta/DB_GroupGift.h"
#include "meta/EGiftBattlePass.h"

class AbsVisualGiftBattlePass : public engine::Component {
    COMPONENT(, AbsVisualGiftBattlePass)
public:
    using ClaimAction = std::function<void(AbsVisualGiftBattlePass*)>;

    EGiftBattlePass TypeGift() const { return typeGift_; }
    std::int16_t IdxGift() const { return idxGift_; }
    bool IsActive() const { return isActive_; }
    bool IsClaim() const { return isClaim_; }
    bool IsUnlock() const { return isUnlock_; }

    virtual void Init(const DB_GroupGift& gift, EGiftBattlePass type, std::int16_t require, std::int16_t index,
                      bool active, bool claimed, bool unlocked, ClaimAction onClaim) = 0;
    virtual void OnClaim() = 0;

protected:
    AbsVisualGiftBattlePass() = default;
    EGiftBattlePass typeGift_ = EGiftBattlePass::Free;
    std::int16_t idxGift_ = 0;
    bool isActive_ = false;
    bool isClaim_ = false;
    bool isUnlock_ = false;
};
