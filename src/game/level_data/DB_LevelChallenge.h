#pragma once
// One row of the level-challenge table: the level number played as a
// challenge, the file of the challenge folder it plays, its gift group, the
// skin it shows and its period-time thresholds (seconds).

#include <cstdint>
#include <vector>

#include "level_data/CsvReader.h"

namespace Vornic {

class DB_LevelChallenge {
public:
    std::int32_t Level = 0;
    std::int32_t LevelUse = 0;
    std::int32_t GiftIndex = 0;
    std::int32_t SkinUse = 0;
    std::vector<std::int32_t> PeriodTime;

    static const std::vector<CsvReader::Column<DB_LevelChallenge>>& CsvColumns() {
        static const std::vector<CsvReader::Column<DB_LevelChallenge>> columns{
            CsvReader::Field("Level", &DB_LevelChallenge::Level),
            CsvReader::Field("LevelUse", &DB_LevelChallenge::LevelUse),
            CsvReader::Field("GiftIndex", &DB_LevelChallenge::GiftIndex),
            CsvReader::Field("SkinUse", &DB_LevelChallenge::SkinUse),
            CsvReader::Field("PeriodTime", &DB_LevelChallenge::PeriodTime),
        };
        return columns;
    }
};

} // namespace Vornic
