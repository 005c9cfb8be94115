#pragma once
// The per-difficulty theme table (editor data): one entry per difficulty,
// read by the popups that dress themselves in the current level's theme.

#include <cstdint>
#include <vector>

#include "board/building/DB_ThemeLevel.h"

namespace Vornic {

class DB_ThemeLevelSO {
public:
    std::vector<DB_ThemeLevel> db_ThemeLevel;

    // The entry of the difficulty, the last entry for a difficulty beyond
    // the table. Null, with one error line, when the table is empty.
    const DB_ThemeLevel* GetThemeLevel(std::uint8_t difficulty) const;
};

} // namespace Vornic
