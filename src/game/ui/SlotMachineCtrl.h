#pragma once
// The slot machine's two tables for a 3 x 3 machine: the match patterns,
// and the rewards, one row per pattern.

#include <array>
#include <cstdint>

class SlotMachineCtrl {
public:
    static constexpr int kLines = 7;
    static constexpr int kReels = 3;
    static constexpr int kRewards = 7;

    static constexpr std::array<std::array<std::int16_t, kReels>, kLines> Match3x3{{
        {1, 1, 1}, {1, 1, 0}, {1, 1, 2}, {1, 0, 1}, {1, 2, 1}, {0, 1, 1}, {2, 1, 1}}};

    // Row r: 13 - r, then six times 6 - r.
    static constexpr std::array<std::array<std::int16_t, kRewards>, kLines> MatchReward3x3{{
        {13, 6, 6, 6, 6, 6, 6},
        {12, 5, 5, 5, 5, 5, 5},
        {11, 4, 4, 4, 4, 4, 4},
        {10, 3, 3, 3, 3, 3, 3},
        {9, 2, 2, 2, 2, 2, 2},
        {8, 1, 1, 1, 1, 1, 1},
        {7, 0, 0, 0, 0, 0, 0}}};
};
