#pragma once
// One row of a multi-board level: its level number, difficulty and total
// time, and per stage the level file, the level type and the personalisation
// value.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "level_data/CsvReader.h"

namespace Vornic {

class DB_LevelStageConfig {
public:
    std::int32_t Level = 0;
    std::uint8_t Difficulty = 0;
    std::int32_t TimeTotal = 0;
    std::vector<std::int32_t> LevelUse;
    std::vector<std::int32_t> LevelType;
    std::vector<std::int32_t> Personalize;

    // The number of boards (stages) of the level.
    std::size_t GetStageCount() const { return LevelUse.size(); }

    static const std::vector<CsvReader::Column<DB_LevelStageConfig>>& CsvColumns() {
        static const std::vector<CsvReader::Column<DB_LevelStageConfig>> columns{
            CsvReader::Field("Level", &DB_LevelStageConfig::Level),
            CsvReader::Field("Difficulty", &DB_LevelStageConfig::Difficulty),
            CsvReader::Field("TimeTotal", &DB_LevelStageConfig::TimeTotal),
            CsvReader::Field("LevelUse", &DB_LevelStageConfig::LevelUse),
            CsvReader::Field("LevelType", &DB_LevelStageConfig::LevelType),
            CsvReader::Field("Personalize", &DB_LevelStageConfig::Personalize),
        };
        return columns;
    }
};

} // namespace Vornic
