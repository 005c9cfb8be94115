#pragma once
// One row of the PvP level order: the PvP level file of each of the three
// PvP states.

#include <cstdint>
#include <vector>

#include "level_data/CsvReader.h"

namespace Vornic {

class DB_LevelOrderPvP {
public:
    std::vector<std::int32_t> LevelState;

    static const std::vector<CsvReader::Column<DB_LevelOrderPvP>>& CsvColumns() {
        static const std::vector<CsvReader::Column<DB_LevelOrderPvP>> columns{
            CsvReader::Field("LevelState", &DB_LevelOrderPvP::LevelState),
        };
        return columns;
    }
};

} // namespace Vornic
