#pragma once
// One row of a level-configuration table: the level file it configures, its
// time limit, its difficulty and its period-time thresholds (seconds).

#include <cstdint>
#include <vector>

#include "level_data/CsvReader.h"

class DB_LevelConfig {
public:
    std::int32_t Level = 0;
    std::int32_t TimeLimit = 0;
    std::uint8_t Difficulty = 0;
    std::vector<std::int32_t> PeriodTime;

    static const std::vector<CsvReader::Column<DB_LevelConfig>>& CsvColumns() {
        static const std::vector<CsvReader::Column<DB_LevelConfig>> columns{
            CsvReader::Field("Level", &DB_LevelConfig::Level),
            CsvReader::Field("TimeLimit", &DB_LevelConfig::TimeLimit),
            CsvReader::Field("Difficulty", &DB_LevelConfig::Difficulty),
            CsvReader::Field("PeriodTime", &DB_LevelConfig::PeriodTime),
        };
        return columns;
    }
};
