#pragma once
// The per-difficulty theme table (editor data): one entry per difficulty,
// read by the popups that dress themselves in the current level's theme.

#include <cstdint>
#include <string>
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

    // The game's theme table file, a resource of the data folder.
    static constexpr std::string_view kResourcePath = "DB_ThemeLevelSO";
    // The names of the difficulties in that file, by index.
    static constexpr std::string_view kDifficultyNames[] = {"Normal", "Hard", "VeryHard", "Special"};

    // The built-in themes of the four difficulties (level names are
    // localisation keys).
    static DB_ThemeLevelSO Defaults();
    // The built-in themes, each replaced by the row of its difficulty in the
    // resource at `path`: {"themes": [{"difficulty": "Hard", "levelName": ..,
    // "background": .., "background2": .., "title": ..}, ..]} ("title" may
    // be empty or absent: no title picture). A row of an unknown difficulty,
    // or one naming a sprite the game has no drawing of, leaves that
    // difficulty on its default theme with one log line; a missing or bad
    // file leaves every difficulty on it (one log line).
    static DB_ThemeLevelSO Load(std::string_view path);
    // The table every themed screen and popup reads: the game's file, read
    // at its first use.
    static const DB_ThemeLevelSO& Shared();
};

} // namespace Vornic
