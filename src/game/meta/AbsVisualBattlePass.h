#pragma once
// The battle pass's tier list, as the pass screen drives it: one row per
// tier filled by the screen's set-up action, a scroll to a tier, and the
// scroll switch.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "meta/DB_GiftBattlePass.h"

class GiftBattlePassContainer;

class AbsVisualBattlePass : public engine::Component {
    COMPONENT(, AbsVisualBattlePass)
public:
    using SetupGift = std::function<void(GiftBattlePassContainer*, std::int16_t)>;

    virtual void Initialized(const std::vector<DB_GiftBattlePass>& tiers, std::int32_t progress, SetupGift onSetup) = 0;
    virtual void ScrollTo(int index, std::function<void()> onDone, bool animate) = 0;
    virtual void SetCanScroll(bool canScroll) = 0;

protected:
    AbsVisualBattlePass() = default;
};
