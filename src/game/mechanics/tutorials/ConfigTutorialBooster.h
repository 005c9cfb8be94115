#pragma once
// One row of the booster tutorials' hint timing table: when, by the seconds
// left on the level clock and the ropes still on the board, the level shows
// the hint of a booster's tutorial and when it takes the hint away.

#include <vector>

#include "core/EBoosterType.h"

class ConfigTutorialBooster {
public:
    EBoosterType TypeBooster = EBoosterType::Scissor;
    // The hint may show once fewer than TimeAction + 1 seconds are left;
    // 0 or less never shows it by time.
    int TimeAction = 0;
    // The hint goes once fewer than TimeCancel + 1 seconds are left; 0 or
    // less never takes it away by time. The scissors tutorial reads it as the
    // index of the rope it spotlights.
    int TimeCancel = 0;
    // Indices into the level's rope list of ropes that must still be on the board.
    std::vector<int> ListIDRopeCheck;
    // The most ropes that may be left on the board for the rope check to pass.
    int NumberRopeCheck = 0;

    // The row checks the ropes on the board, not only the clock.
    bool HasRopeCheck() const { return NumberRopeCheck > 0 && !ListIDRopeCheck.empty(); }
};
