#include <gtest/gtest.h>

#include "board/building/DB_ThemeLevelSO.h"
#include "board/building/DB_ThemeNativeAdsSO.h"
#include "engine/core/Log.h"

TEST(DB_ThemeLevelSOTest, GetThemeLevelClampsToTheLastEntry) {
    Vornic::DB_ThemeLevelSO table;
    table.db_ThemeLevel = {{"normal", engine::Sprite("bg_n"), engine::Sprite("bg2_n"), engine::Sprite("title_n")},
                           {"hard", engine::Sprite("bg_h"), engine::Sprite("bg2_h"), engine::Sprite()},
                           {"super_hard", engine::Sprite("bg_s"), engine::Sprite("bg2_s"), engine::Sprite("t_s")}};
    struct Case {
        std::uint8_t difficulty;
        const char* name;
    };
    for (const Case c : {Case{0, "normal"}, Case{1, "hard"}, Case{2, "super_hard"}, Case{7, "super_hard"},
                         Case{255, "super_hard"}}) {
        const Vornic::DB_ThemeLevel* theme = table.GetThemeLevel(c.difficulty);
        ASSERT_NE(theme, nullptr);
        EXPECT_EQ(theme->levelName, c.name) << int(c.difficulty);
    }
    // A theme without a title picture.
    EXPECT_TRUE(table.GetThemeLevel(1)->title.IsEmpty());
    EXPECT_EQ(table.GetThemeLevel(1)->background2.name, "bg2_h");
}

TEST(DB_ThemeLevelSOTest, GetThemeLevelByNameGivesTheFirstEntryOfThatName) {
    Vornic::DB_ThemeLevelSO table;
    EXPECT_EQ(table.GetThemeLevelByName("hard"), nullptr);
    table.db_ThemeLevel = {{"normal", engine::Sprite("bg_n"), {}, {}},
                           {"hard", engine::Sprite("bg_h1"), {}, {}},
                           {"hard", engine::Sprite("bg_h2"), {}, {}}};
    ASSERT_NE(table.GetThemeLevelByName("hard"), nullptr);
    EXPECT_EQ(table.GetThemeLevelByName("hard")->background.name, "bg_h1");
    EXPECT_EQ(table.GetThemeLevelByName("normal"), &table.db_ThemeLevel[0]);
    EXPECT_EQ(table.GetThemeLevelByName("Hard"), nullptr) << "names match exactly";
    EXPECT_EQ(table.GetThemeLevelByName(""), nullptr);
}

TEST(DB_ThemeLevelSOTest, EmptyTableGivesNoThemeAndOneErrorLine) {
    engine::LogCapture log;
    Vornic::DB_ThemeLevelSO table;
    EXPECT_EQ(table.GetThemeLevel(0), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST(DB_ThemeNativeAdsSOTest, GetThemeClampsToTheLastEntryAndAnEmptyTableGivesNone) {
    Vornic::DB_ThemeNativeAdsSO table;
    engine::LogCapture log;
    EXPECT_EQ(table.GetTheme(0), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    table.data = {{engine::Sprite("n"), {}, {}}, {engine::Sprite("h"), {}, {}}, {engine::Sprite("s"), {}, engine::Sprite("d")}};
    EXPECT_EQ(table.GetTheme(1)->background.name, "h");
    EXPECT_EQ(table.GetTheme(7)->background.name, "s");
    EXPECT_EQ(table.GetTheme(7)->decor.name, "d");
}
