#include "board/building/DB_ThemeLevelSO.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Vornic {

const DB_ThemeLevel* DB_ThemeLevelSO::GetThemeLevel(std::uint8_t difficulty) const {
    if (db_ThemeLevel.empty()) {
        engine::Log::Error("DB_ThemeLevelSO: the theme table is empty");
        return nullptr;
    }
    const std::size_t index = std::min<std::size_t>(difficulty, db_ThemeLevel.size() - 1);
    return &db_ThemeLevel[index];
}

const DB_ThemeLevel* DB_ThemeLevelSO::GetThemeLevelByName(std::string_view levelName) const {
    const auto found = std::find_if(db_ThemeLevel.begin(), db_ThemeLevel.end(),
                                    [levelName](const DB_ThemeLevel& theme) { return theme.levelName == levelName; });
    return found == db_ThemeLevel.end() ? nullptr : &*found;
}

} // namespace Vornic
