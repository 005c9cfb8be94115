#pragma once
// The period-time thresholds (seconds) of one level together with the level
// file and level type it plays.

#include <cstdint>
#include <vector>

namespace Vornic {

class DB_PeriodTimeLevel {
public:
    std::int32_t Level = 0;
    std::vector<std::int32_t> PeriodTime;
    std::int32_t LevelUse = 0;
    std::int32_t LevelType = 0;
};

} // namespace Vornic
