#pragma once
// The PvP opponent's view of one board: the strand counts of the ropes it
// has not pulled yet (in level-file order) and the board's time limit.

#include <cstdint>
#include <vector>

struct WrapDataLevelInfor {
    std::vector<std::int32_t> listRope;
    float time = 0.0f;
};
