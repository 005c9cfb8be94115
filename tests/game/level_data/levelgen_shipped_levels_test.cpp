// Every level the game ships loads through the level loader, keeps the level
// rules, and has its configuration row; the classic levels rise from two
// ropes to eighteen and more, use every grid and ring layout and bring locked
// holes from level 10 on, ice from level 12 and bombs from level 20.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "flow/EGameMode.h"
#include "mechanics/tutorials/UITutorial.h"
#include "tests/support/LevelWorld.h"
#include "tools/levelgen/HoleLayout.h"
#include "tools/levelgen/LevelRules.h"
#include "test_paths.h"

namespace {

// Runs the level loader against the data folder of the game itself. The tests choose what to load
// through the static fields of GameManager and then read the level and its configuration through
// X.
class LevelgenShippedLevels : public LevelWorld {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        // Set after the base SetUp, so that nothing done there can replace the shipped data
        // folder.
        engine::Application::SetDataPath(GAME_DATA_DIR);
    }

    // Joins the broken rules into one text, a line for each. An empty result means the level
    // passed, and comparing it with "" makes a failing test print the rules that were broken.
    static std::string Problems(const DB_Level& level, bool daily) {
        std::string text;
        for (const std::string& line : LevelRules::Check(level, daily)) text += line + "\n";
        return text;
    }
};

TEST_F(LevelgenShippedLevels, ClassicLevelsLoadKeepTheRulesAndRiseInDifficulty) {
    X::SetListLevelOrderCache();
    ASSERT_GE(ConfigManager::MAX_LEVEL, 60);
    std::set<int> maps;
    std::vector<int> ropes;
    // Level numbers start at 1, so 0 means not found yet. If a mechanic never appears, its 0 fails
    // the exact comparison after the loop.
    int firstLock = 0;
    int firstIce = 0;
    int firstBomb = 0;
    for (int number = 1; number <= ConfigManager::MAX_LEVEL; ++number) {
        SCOPED_TRACE("level " + std::to_string(number));
        // Starts with a value the loader must overwrite: the check for an empty string below would
        // prove nothing if it began empty.
        std::string bundle = "stale";
        const std::shared_ptr<DB_Level> level = X::LoadLevel(number, bundle);
        ASSERT_TRUE(level);
        EXPECT_EQ(bundle, "");
        EXPECT_EQ(Problems(*level, false), "");
        const std::optional<DB_LevelConfig> config = X::GetConfigLevel(number);
        ASSERT_TRUE(config);
        EXPECT_GT(config->TimeLimit, 0);
        maps.insert(level->mapid());
        ropes.push_back(level->ropesdata_size());
        // Only the first level with a locked hole is recorded, as the variable is no longer 0
        // afterwards. Ice and bombs below work the same way, pin by pin.
        if (!firstLock && level->indexlockdata_size() > 0) firstLock = number;
        for (const DB_Rope& rope : level->ropesdata())
            for (const DB_Pin& pin : rope.pinsdata()) {
                if (!firstIce && pin.mechanic().isice()) firstIce = number;
                if (!firstBomb && pin.mechanic().isboom()) firstBomb = number;
            }
    }
    // Levels are added in order, so front is level 1 and back is the last level. The peak of 18
    // may come earlier, but the last level must reach 18 too.
    EXPECT_EQ(ropes.front(), 2);
    EXPECT_GE(*std::max_element(ropes.begin(), ropes.end()), 18);
    EXPECT_GE(ropes.back(), 18);
    // Equality fails both when a mechanic turns up too early and when its opening level lacks it.
    EXPECT_EQ(firstLock, 10);
    EXPECT_EQ(firstIce, 12);
    EXPECT_EQ(firstBomb, 20);
    // Compares in one direction: a layout that no classic level uses fails here.
    for (int id : HoleLayout::AllMapIds()) EXPECT_TRUE(maps.count(id)) << "map " << id << " is never played";
    // Past the end the game keeps playing shipped levels.
    std::string bundle;
    EXPECT_TRUE(X::LoadLevel(ConfigManager::MAX_LEVEL + 5, bundle));
    EXPECT_TRUE(X::GetConfigLevel(ConfigManager::MAX_LEVEL + 9));
}

TEST_F(LevelgenShippedLevels, DailyChallengeLevelsLoadWithAColourPerHole) {
    // The mode makes the same two loader calls read the daily set, where the argument is a day and
    // not a classic level number. It must be set before the first load.
    GameManager::CurrentMode = EGameMode::DailyChallenge;
    for (int day = 1; day <= ConfigManager::MAX_LEVEL_DAILY_CHALLENGE; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        std::string bundle;
        const std::shared_ptr<DB_Level> level = X::LoadLevel(day, bundle);
        ASSERT_TRUE(level);
        EXPECT_EQ(Problems(*level, true), "");
        const std::optional<DB_LevelConfig> config = X::GetConfigLevel(day);
        ASSERT_TRUE(config);
        // The row must carry the day's own number, so a row taken from another day is noticed.
        EXPECT_EQ(config->Level, day);
    }
}

TEST_F(LevelgenShippedLevels, TutorialLevelsOfBothSetsLoadWithTheirConfiguration) {
    // The tutorial loaders take no arguments: the set and the tutorial number are passed through
    // static fields, which must be set before each load. Eleven numbers in two sets make 22 loads;
    // 6, 7 and 8 are not among them.
    GameManager::IsLoadLevelTutorial = true;
    for (const bool useNew : {true, false}) {
        GameManager::IsUseNewTut = useNew;
        for (int tutorial : {0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13}) {
            SCOPED_TRACE((useNew ? "New " : "Old ") + std::to_string(tutorial));
            // Takes the target type from the field itself, so the test need not name it.
            GameManager::CurrentTutorial = static_cast<decltype(GameManager::CurrentTutorial)>(tutorial);
            const std::shared_ptr<DB_Level> level = X::loadDataLevelTutorial();
            ASSERT_TRUE(level);
            EXPECT_EQ(Problems(*level, false), "");
            const std::optional<DB_LevelConfig> config = X::loadConfigLevelTutorial();
            ASSERT_TRUE(config);
            EXPECT_EQ(config->Level, tutorial);
        }
    }
}

// The hole a rope's knot sits on: the first hole of the map at its position.
int HoleOfKnot(const HoleLayout& layout, const DB_Pin& pin) {
    // Uses x and z only, so the knot's height plays no part in the match.
    return layout.FindHole(pin.position().x(), pin.position().z(), 0.2f);
}

// The tutorials refer to ropes, knots and holes by fixed indexes, so a change to a tutorial level
// can leave them pointing at nothing. This checks that the indexes exist in the loaded level and
// that the hole a knot should be dragged to is empty.
TEST_F(LevelgenShippedLevels, TheTutorialsFindTheRopesKnotsAndHolesTheyName) {
    GameManager::IsLoadLevelTutorial = true;
    // rope is an index into the level's ropes, knot an index into that rope's pins, and hole an
    // index into the layout of the level's map.
    struct Named {
        int tutorial;
        bool useNew;
        int rope;
        int knot;
        int hole;  // -1: the tutorial names no hole
    };
    // The first drag of each set, the scissors' spotlighted rope, the bomb
    // knot's drag and the hammer's locked knot.
    const std::vector<Named> named{
        {1, true, UITutorial::kStartRopeNew, UITutorial::kStartKnot, UITutorial::kStartHoleNew},
        {1, false, UITutorial::kStartRopeOld, UITutorial::kStartKnot, UITutorial::kStartHoleOld},
        {2, true, 5, 0, -1},
        {2, false, 5, 0, -1},
        {10, true, UITutorial::kBombRope, UITutorial::kBombKnot, UITutorial::kBombHole},
        {10, false, UITutorial::kBombRope, UITutorial::kBombKnot, UITutorial::kBombHole},
    };
    for (const Named& n : named) {
        SCOPED_TRACE(std::string(n.useNew ? "New " : "Old ") + std::to_string(n.tutorial));
        GameManager::IsUseNewTut = n.useNew;
        GameManager::CurrentTutorial = static_cast<decltype(GameManager::CurrentTutorial)>(n.tutorial);
        const std::shared_ptr<DB_Level> level = X::loadDataLevelTutorial();
        ASSERT_TRUE(level);
        const std::optional<HoleLayout> layout = HoleLayout::Of(level->mapid());
        ASSERT_TRUE(layout);
        // An assertion and not an expectation, because the next line indexes with this value; the
        // same holds for the knot below.
        ASSERT_LT(n.rope, level->ropesdata_size());
        const DB_Rope& rope = level->ropesdata(n.rope);
        ASSERT_LT(n.knot, rope.pinsdata_size());
        // Tutorial 2 ends here: its rope and knot exist, and it has no target hole to look at.
        if (n.hole < 0) continue;
        ASSERT_LT(n.hole, static_cast<int>(layout->holes.size()));
        // The target hole is free.
        for (const DB_Rope& other : level->ropesdata())
            for (const DB_Pin& pin : other.pinsdata()) EXPECT_NE(HoleOfKnot(*layout, pin), n.hole);
    }
    // The hammer's level holds a locked knot in both sets.
    for (const bool useNew : {true, false}) {
        GameManager::IsUseNewTut = useNew;
        GameManager::CurrentTutorial = 5;
        const std::shared_ptr<DB_Level> level = X::loadDataLevelTutorial();
        ASSERT_TRUE(level);
        // One locked knot anywhere in the level is enough; which rope holds it does not matter.
        bool locked = false;
        for (const DB_Rope& rope : level->ropesdata())
            for (const DB_Pin& pin : rope.pinsdata()) locked = locked || pin.islocked();
        EXPECT_TRUE(locked) << (useNew ? "New" : "Old");
    }
}

} // namespace
