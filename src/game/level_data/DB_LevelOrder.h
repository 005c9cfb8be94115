#pragma once
// One row of the level order: the player level number, the level file it
// plays, the level type (which picks the file's folder) and the remote
// bundle that holds the file (empty: built in).

#include <cstdint>
#include <string>
#include <vector>

#include "level_data/CsvReader.h"

namespace Vornic {

class DB_LevelOrder {
public:
    std::int32_t Level = 0;
    std::int32_t LevelUse = 0;
    std::uint8_t LevelType = 0;
    std::string BunbleUse;

    static const std::vector<CsvReader::Column<DB_LevelOrder>>& CsvColumns() {
        static const std::vector<CsvReader::Column<DB_LevelOrder>> columns{
            CsvReader::Field("Level", &DB_LevelOrder::Level),
            CsvReader::Field("LevelUse", &DB_LevelOrder::LevelUse),
            CsvReader::Field("LevelType", &DB_LevelOrder::LevelType),
            CsvReader::Field("BunbleUse", &DB_LevelOrder::BunbleUse),
        };
        return columns;
    }
};

} // namespace Vornic
