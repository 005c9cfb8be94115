#pragma once
// The early level list. Levels past the end of the list wrap around to its
// start.

#include <vector>

#include "level_data/Plimsett/LevelData.h"

namespace Plimsett {

class LevelScriptTableObj {
public:
    std::vector<LevelData> listDatas;

    // The entry numbered `level` (past the list's length, wrapped into it);
    // an empty record when no entry has that number.
    LevelData GetLevelData(int level) const;
    int GetTimeLevel(int level) const;
};

} // namespace Plimsett
