#pragma once
// The per-difficulty theme table (editor data): one entry per difficulty,
// read by the popups that dress themselves in the current level's theme.

#include <cstdint>
#include <string_view>
#include <vector>

#include "board/building/DB_ThemeLevel.h"

namespace Vornic {

class DB_ThemeLevelSO {
public:
    std::vector<DB_ThemeLevel> db_ThemeLevel;

    // The entry of the difficulty, the last entry for a difficulty beyond
    // the table. Null, with one error line, when the table is empty.
    const DB_ThemeLevel* GetThemeLevel(std::uint8_t difficulty) const;
    // The first entry of that level name; null when none has it.
    const DB_ThemeLevel* GetThemeLevelByName(std::string_view levelName) const;
};

} // namespace Vornic
