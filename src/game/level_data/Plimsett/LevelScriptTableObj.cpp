/*
 * Looks up a level by its number, not its position, and returns a copy of the entry.
 */
#include "level_data/Plimsett/LevelScriptTableObj.h"

namespace Plimsett {

LevelData LevelScriptTableObj::GetLevelData(int level) const {
    const int count = static_cast<int>(listDatas.size());
    // With 10 entries, level 23 becomes 22 % 10 + 1 = 3 and level 20 becomes 10, not 0. The count
    // > 0 test keeps an empty list from dividing by zero.
    if (count > 0 && count < level) level = (level - 1) % count + 1;
    for (const LevelData& entry : listDatas)
        if (entry.levelNum == level) return entry;
    return LevelData{};
}

// An unknown level gives a record without a layout, and so a time of 0.
int LevelScriptTableObj::GetTimeLevel(int level) const { return GetLevelData(level).timeLevel(); }

} // namespace Plimsett
