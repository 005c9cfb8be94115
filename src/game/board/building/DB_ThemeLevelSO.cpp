/*
 * Builds the table of level themes and looks up entries in it. Shared keeps one table for the
 * whole run, made by Load, which starts from the complete set of Defaults and replaces an entry
 * only once DifficultyOf and ThemeOf have both accepted its row. An entry's position in the vector
 * is its difficulty number, so Defaults and kDifficultyNames must keep the same order. Both
 * lookups hand out pointers into the vector, which stay valid only while the table lives and its
 * vector is not resized.
 */
#include "board/building/DB_ThemeLevelSO.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteDrawings.h"

namespace Vornic {

const DB_ThemeLevel* DB_ThemeLevelSO::GetThemeLevel(std::uint8_t difficulty) const {
    if (db_ThemeLevel.empty()) {
        engine::Log::Error("DB_ThemeLevelSO: the theme table is empty");
        return nullptr;
    }
    // With the four default entries, difficulty 1 gives index 1 and difficulty 9 gives index 3.
    // The empty check has to come first, because size() - 1 on an unsigned zero would wrap to a
    // huge index.
    const std::size_t index = std::min<std::size_t>(difficulty, db_ThemeLevel.size() - 1);
    return &db_ThemeLevel[index];
}

const DB_ThemeLevel* DB_ThemeLevelSO::GetThemeLevelByName(std::string_view levelName) const {
    // The comparison is exact and case-sensitive, and where two entries share a name the lower
    // difficulty wins.
    const auto found = std::find_if(db_ThemeLevel.begin(), db_ThemeLevel.end(),
                                    [levelName](const DB_ThemeLevel& theme) { return theme.levelName == levelName; });
    return found == db_ThemeLevel.end() ? nullptr : &*found;
}

DB_ThemeLevelSO DB_ThemeLevelSO::Defaults() {
    // Load writes into these entries by index without growing the vector, so there must be one for
    // each name in kDifficultyNames.
    return DB_ThemeLevelSO{{
        {"normal_level", engine::Sprite("bg_theme_normal"), engine::Sprite("bg_theme_normal_2"), engine::Sprite("title_normal")},
        {"hard_level", engine::Sprite("bg_theme_hard"), engine::Sprite("bg_theme_hard_2"), engine::Sprite("title_hard")},
        {"very_hard_level", engine::Sprite("bg_theme_very_hard"), engine::Sprite("bg_theme_very_hard_2"),
         engine::Sprite("title_very_hard")},
        {"special_level", engine::Sprite("bg_theme_special"), engine::Sprite("bg_theme_special_2"),
         engine::Sprite("title_special")},
    }};
}

namespace {

// The difficulty a row names; none for an unknown one.
std::optional<std::size_t> DifficultyOf(const nlohmann::json& row) {
    const auto found = row.find("difficulty");
    // The type is tested before get, which throws when the value is not a string.
    if (found == row.end() || !found->is_string()) return std::nullopt;
    const std::string name = found->get<std::string>();
    // The index of the matching name is the difficulty: "VeryHard" gives 2, while "veryhard"
    // matches nothing.
    for (std::size_t i = 0; i < std::size(DB_ThemeLevelSO::kDifficultyNames); ++i)
        if (DB_ThemeLevelSO::kDifficultyNames[i] == name) return i;
    return std::nullopt;
}

// The theme a row describes, or the reason it is refused.
std::optional<DB_ThemeLevel> ThemeOf(const nlohmann::json& row, std::string& why) {
    DB_ThemeLevel theme;
    const auto levelName = row.find("levelName");
    if (levelName == row.end() || !levelName->is_string()) {
        why = "no level name";
        return std::nullopt;
    }
    theme.levelName = levelName->get<std::string>();
    struct Picture {
        const char* key;
        engine::Sprite* sprite;
        bool optional;
    };
    for (const Picture& picture : {Picture{"background", &theme.background, false},
                                   Picture{"background2", &theme.background2, false},
                                   Picture{"title", &theme.title, true}}) {
        const auto found = row.find(picture.key);
        // A missing key and a value that is not a string both become an empty name, so the two
        // tests below treat them alike.
        const std::string name = found != row.end() && found->is_string() ? found->get<std::string>() : std::string();
        if (name.empty() && picture.optional) continue;
        // An empty title has already been passed over, but a title that is given and has no
        // drawing refuses the whole row, just as a background does.
        if (name.empty() || !engine::FindSpriteDrawing(name)) {
            why = std::string("its ") + picture.key + " \"" + name + "\" is no sprite of the game";
            return std::nullopt;
        }
        *picture.sprite = engine::Sprite(name);
    }
    return theme;
}

} // namespace

DB_ThemeLevelSO DB_ThemeLevelSO::Load(std::string_view path) {
    DB_ThemeLevelSO table = Defaults();
    const std::string file(path);
    const std::optional<nlohmann::json> json = engine::Resources::LoadJson(path);
    if (!json) {
        // A file that is there but unreadable has had its line from the loader.
        if (!engine::Resources::Exists(path))
            engine::Log::Error("DB_ThemeLevelSO: no " + file + "; every level wears its default theme");
        return table;
    }
    // Stays null when the root is not an object, or when "themes" is absent or not an array.
    // Otherwise it points into json, which must outlive the loop below.
    const nlohmann::json* rows = nullptr;
    if (json->is_object())
        if (const auto found = json->find("themes"); found != json->end() && found->is_array()) rows = &*found;
    if (!rows) {
        engine::Log::Error("DB_ThemeLevelSO: " + file + " has no list of themes; every level wears its default theme");
        return table;
    }
    std::size_t index = 0;
    for (const nlohmann::json& row : *rows) {
        // Counted before any row can be skipped, so the number in a log line is the row's
        // zero-based position in the file.
        const std::size_t at = index++;
        if (!row.is_object()) {
            engine::Log::Error("DB_ThemeLevelSO: theme row " + std::to_string(at) + " of " + file +
                               " is not an object; it is skipped");
            continue;
        }
        const std::optional<std::size_t> difficulty = DifficultyOf(row);
        if (!difficulty) {
            engine::Log::Error("DB_ThemeLevelSO: theme row " + std::to_string(at) + " of " + file +
                               " names an unknown difficulty; it is skipped");
            continue;
        }
        std::string why;
        std::optional<DB_ThemeLevel> theme = ThemeOf(row, why);
        if (!theme) {
            engine::Log::Error("DB_ThemeLevelSO: theme row " + std::to_string(at) + " of " + file + " (" +
                               std::string(kDifficultyNames[*difficulty]) + "): " + why +
                               "; that difficulty keeps its default theme");
            continue;
        }
        // The entry is replaced whole, not merged: a row without a title leaves its difficulty
        // with an empty title sprite instead of the default one. When two valid rows name the same
        // difficulty, the later one wins.
        table.db_ThemeLevel[*difficulty] = std::move(*theme);
    }
    return table;
}

const DB_ThemeLevelSO& DB_ThemeLevelSO::Shared() {
    // A function-local static is initialised once, even with several threads calling, so later
    // changes to the file are not picked up during the run.
    static const DB_ThemeLevelSO table = Load(kResourcePath);
    return table;
}

} // namespace Vornic
