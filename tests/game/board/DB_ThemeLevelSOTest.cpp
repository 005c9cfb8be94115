/*
 * Checks how theme tables are searched by difficulty or name, and how a level table is read from a
 * file with defaults behind it. The first tests fill a table in memory, where a row's position is
 * its difficulty. The file tests load a table from the fixture folder and compare its rows with
 * the expected themes or with Defaults(). Error lines are counted by a LogCapture, which has to
 * exist before the call that logs. The data path is shared by the whole process, so the file
 * fixture swaps it before each test and puts it back afterwards.
 */
#include <string>

#include <gtest/gtest.h>

#include "board/building/DB_ThemeLevelSO.h"
#include "board/building/DB_ThemeNativeAdsSO.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/render/SpriteDrawings.h"
#include "test_paths.h"

// A difficulty past the end takes the last row instead of failing: with three rows, 7 and 255 both
// give row 2, "super_hard". 255 is the largest value the parameter type holds.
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
        // The pointer is dereferenced next, so a null has to end the test here.
        ASSERT_NE(theme, nullptr);
        // The cast makes a failure print the number; a uint8_t would be streamed as a character.
        EXPECT_EQ(theme->levelName, c.name) << int(c.difficulty);
    }
    // A theme without a title picture.
    EXPECT_TRUE(table.GetThemeLevel(1)->title.IsEmpty());
    EXPECT_EQ(table.GetThemeLevel(1)->background2.name, "bg2_h");
}

// Unlike the lookup by difficulty, a name without a match falls back to nothing and gives null, on
// an empty table as well as on a filled one.
TEST(DB_ThemeLevelSOTest, GetThemeLevelByNameGivesTheFirstEntryOfThatName) {
    Vornic::DB_ThemeLevelSO table;
    EXPECT_EQ(table.GetThemeLevelByName("hard"), nullptr);
    table.db_ThemeLevel = {{"normal", engine::Sprite("bg_n"), {}, {}},
                           {"hard", engine::Sprite("bg_h1"), {}, {}},
                           {"hard", engine::Sprite("bg_h2"), {}, {}}};
    ASSERT_NE(table.GetThemeLevelByName("hard"), nullptr);
    // Two rows are called "hard"; the earlier one, with bg_h1, wins.
    EXPECT_EQ(table.GetThemeLevelByName("hard")->background.name, "bg_h1");
    // The result points into the table's own vector and is not a copy, so changing that vector can
    // leave the pointer dangling.
    EXPECT_EQ(table.GetThemeLevelByName("normal"), &table.db_ThemeLevel[0]);
    EXPECT_EQ(table.GetThemeLevelByName("Hard"), nullptr) << "names match exactly";
    EXPECT_EQ(table.GetThemeLevelByName(""), nullptr);
}

// Clamping to the last row needs at least one row. Without any, the lookup returns null and logs,
// so callers have to check the result.
TEST(DB_ThemeLevelSOTest, EmptyTableGivesNoThemeAndOneErrorLine) {
    engine::LogCapture log;
    Vornic::DB_ThemeLevelSO table;
    EXPECT_EQ(table.GetThemeLevel(0), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

// The native ad table follows the same clamping rule: with three rows, 7 gives row 2, the one with
// background "s" and decor "d".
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

namespace {

// Reads theme tables from the fixture folder, as the game reads its own from
// the data folder, with drawings for the fixture's good sprite names.
class ThemeTableFileTest : public ::testing::Test {
protected:
    // The old path is saved before the new one is set; the other way round TearDown() would
    // restore the fixture folder. Sprites named in the fixture files but not registered here, such
    // as fixture_bg_gone, count as missing.
    void SetUp() override {
        previous_ = engine::Application::dataPath();
        engine::Application::SetDataPath(std::string(TEST_FIXTURES_DIR) + "/themes");
        for (const char* name : {"fixture_bg_calm", "fixture_bg_calm_2", "fixture_title"})
            engine::AddSpriteDrawing(name, engine::SpriteDrawing{"Sprites/none.svg", {10.0f, 10.0f}});
    }
    void TearDown() override { engine::Application::SetDataPath(previous_); }

    // The default table is built on the first call and kept until the program ends, so the
    // returned reference stays valid. An index past the end throws from at().
    static const Vornic::DB_ThemeLevel& Default(std::size_t difficulty) {
        static const Vornic::DB_ThemeLevelSO defaults = Vornic::DB_ThemeLevelSO::Defaults();
        return defaults.db_ThemeLevel.at(difficulty);
    }
    // Sprites are compared by name. The ASSERT leaves only this helper, so the calling test goes
    // on after a null theme.
    static void ExpectTheme(const Vornic::DB_ThemeLevel* theme, const Vornic::DB_ThemeLevel& want) {
        ASSERT_NE(theme, nullptr);
        EXPECT_EQ(theme->levelName, want.levelName);
        EXPECT_EQ(theme->background.name, want.background.name);
        EXPECT_EQ(theme->background2.name, want.background2.name);
        EXPECT_EQ(theme->title.name, want.title.name);
    }

    std::string previous_;
};

TEST_F(ThemeTableFileTest, BadRowsLeaveTheirDifficultyOnTheDefaultThemeWithOneLineEach) {
    engine::LogCapture log;
    const Vornic::DB_ThemeLevelSO table = Vornic::DB_ThemeLevelSO::Load("DB_ThemeLevelSO");
    // The row with the unknown difficulty adds nothing: the table keeps one row for each of the
    // four difficulties.
    ASSERT_EQ(table.db_ThemeLevel.size(), 4u);
    // Good rows replace their difficulty's theme; a row without a title has none.
    ExpectTheme(table.GetThemeLevel(0), {"Calm", engine::Sprite("fixture_bg_calm"), engine::Sprite("fixture_bg_calm_2"), {}});
    ExpectTheme(table.GetThemeLevel(3), {"Odd", engine::Sprite("fixture_bg_calm"), engine::Sprite("fixture_bg_calm_2"),
                                         engine::Sprite("fixture_title")});
    // A missing background and a missing title picture: the default theme.
    ExpectTheme(table.GetThemeLevel(1), Default(1));
    // One bad sprite discards the whole row, so its good fields are not mixed with the default
    // ones.
    ExpectTheme(table.GetThemeLevel(2), Default(2));
    // The missing sprites and the unknown difficulty: one line each.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains("fixture_bg_gone"));
    EXPECT_TRUE(log.Contains("fixture_title_gone"));
    EXPECT_TRUE(log.Contains("unknown difficulty"));
}

TEST_F(ThemeTableFileTest, AMissingOrShapelessFileGivesEveryDefaultThemeWithOneLine) {
    for (const char* path : {"NoSuchTable", "NotAList"}) {
        // A new capture for each path starts the count again; one shared by both would hold two
        // lines at the second check.
        engine::LogCapture log;
        const Vornic::DB_ThemeLevelSO table = Vornic::DB_ThemeLevelSO::Load(path);
        ASSERT_EQ(table.db_ThemeLevel.size(), 4u) << path;
        for (std::uint8_t difficulty = 0; difficulty < 4; ++difficulty)
            ExpectTheme(table.GetThemeLevel(difficulty), Default(difficulty));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << path;
    }
}

} // namespace
