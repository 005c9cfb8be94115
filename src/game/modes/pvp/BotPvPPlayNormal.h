#pragma once
// The PvP opponent at its own pace: 2 to 8 s a strand, and when level or
// ahead of a player it is to beat it keeps that pace.

#include "modes/pvp/AbsBotPvPPlay.h"

namespace Vornic {

class BotPvPPlayNormal : public AbsBotPvPPlay {
    COMPONENT(Vornic, BotPvPPlayNormal)
public:
    static constexpr float kPaceMin = 2.0f;
    static constexpr float kPaceMax = 8.0f;
    static constexpr float kFastMin = 1.0f;
    static constexpr float kFastMax = 2.0f;
    // The gap at which the catch-up factor is smallest.
    static constexpr float kFastCentre = 4.0f;

    EBotPlay BotType() const override { return EBotPlay::Normal; }
    void setTimeCompleteRope() override;
    void setTimeFast(float gap) override;
};

} // namespace Vornic
