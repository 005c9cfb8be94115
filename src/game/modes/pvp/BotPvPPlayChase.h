#pragma once
// The PvP opponent that chases the player: 2 to 5 s a strand, quicker to
// catch up, and when it is to beat the player it waits once 3 strands ahead.

#include "modes/pvp/AbsBotPvPPlay.h"

namespace Vornic {

class BotPvPPlayChase : public AbsBotPvPPlay {
    COMPONENT(Vornic, BotPvPPlayChase)
public:
    static constexpr float kPaceMin = 2.0f;
    static constexpr float kPaceMax = 5.0f;
    static constexpr float kFastMin = 0.5f;
    static constexpr float kFastMax = 1.0f;
    static constexpr float kFastCentre = 3.0f;
    // Strands ahead of the player at which it waits.
    static constexpr float kLeadToWait = 3.0f;

    EBotPlay BotType() const override { return EBotPlay::Chase; }
    void setTimeCompleteRope() override;
    void setTimeFast(float gap) override;

protected:
    void onLevelOrAhead(float gap) override;
};

} // namespace Vornic
