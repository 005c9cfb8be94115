#pragma once
// One row of the PvP-challenge level order: the challenge level number, the
// level file it plays, the level type (which picks the file's folder) and the
// seconds the mode adds to the level timer.

#include <cstdint>
#include <vector>

#include "level_data/CsvReader.h"

namespace Vornic {

class DB_LevelOrderPVPChallenge {
public:
    std::int32_t Level = 0;
    std::int32_t LevelUse = 0;
    std::uint8_t LevelType = 0;
    std::int32_t TimeBonus = 0;

    static const std::vector<CsvReader::Column<DB_LevelOrderPVPChallenge>>& CsvColumns() {
        static const std::vector<CsvReader::Column<DB_LevelOrderPVPChallenge>> columns{
            CsvReader::Field("Level", &DB_LevelOrderPVPChallenge::Level),
            CsvReader::Field("LevelUse", &DB_LevelOrderPVPChallenge::LevelUse),
            CsvReader::Field("LevelType", &DB_LevelOrderPVPChallenge::LevelType),
            CsvReader::Field("TimeBonus", &DB_LevelOrderPVPChallenge::TimeBonus),
        };
        return columns;
    }
};

} // namespace Vornic
