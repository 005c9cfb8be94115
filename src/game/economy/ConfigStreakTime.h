#pragma once
// The win-streak bonus time as the remote configuration sets it: from which
// player level it runs (0 or less: off) and the bonus seconds of each stage.

#include <cstdint>
#include <vector>

struct ConfigStreakTime {
    std::int32_t levelUnlock = 0;
    std::vector<std::int32_t> timeStreak;
};
