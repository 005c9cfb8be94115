#pragma once
// The table of the levels played as several boards in a row under one
// countdown ("DataLevel/ConfigLevelStage", written by levelgen): per level its
// difficulty, total time, and per board the level file, its level type and
// its personalisation value. Only the stage level controller reads it.
//
// A row is refused, with one log line, when its three lists differ in
// length, hold no board, or name a level file that does not load; a table
// that is missing or does not read gives no row. Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "level_data/DB_LevelStageConfig.h"

namespace Vornic {

class LevelStageTable {
public:
    static constexpr const char* kPath = "DataLevel/ConfigLevelStage";

    // The checked row of that level; nothing when the table has none or
    // the row is refused.
    static std::optional<DB_LevelStageConfig> Find(int level);
    // Why a row cannot be played, or nothing when it can.
    static std::optional<std::string> Check(const DB_LevelStageConfig& row);
    // The rows of a table text; nothing when it does not read.
    static std::optional<std::vector<DB_LevelStageConfig>> Read(const std::string& text);
};

} // namespace Vornic
