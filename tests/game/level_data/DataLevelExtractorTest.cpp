/*
 * Drives the static functions of DataLevelExtractor against CSV tables from three sources: the
 * built-in data, tables the tests write to a folder of their own, and remote texts handed over
 * through ConfigManager. A look-up turns a level number into an order row, and that row's file and
 * type lead to a configuration row. The caches, the last rows found and the row limits are static,
 * so the fixture empties them before each test, and tests that switch tables midway clear what
 * they refill. Many checks read those statics right after a call, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ConfigManager.h"
#include "core/GameStatics.h"
#include "engine/device/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/GameManager.h"
#include "level_data/DataLevelExtractor.h"
#include "tests/support/Sandbox.h"

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using Vornic::DB_LevelOrder;
using Vornic::DB_LevelOrderPvP;
using Vornic::DB_LevelOrderPVPChallenge;
using X = DataLevelExtractor;

namespace {

// Rows are written by position under this header: "2,12,1,bundle_a" is level 2 playing file 12 of
// type 1 from bundle_a.
constexpr const char* kOrderHeader = "Level,LevelUse,LevelType,BunbleUse\n";
constexpr const char* kConfigHeader = "Level,TimeLimit,Difficulty,PeriodTime\n";

// An order table of `rows` levels, each playing the default file of its number.
std::string OrderTable(int rows) {
    std::string text = kOrderHeader;
    // Row 3 comes out as "3,3,0,": file 3, type 0, and nothing after the last comma, so BunbleUse
    // keeps its default.
    for (int level = 1; level <= rows; ++level)
        text += std::to_string(level) + "," + std::to_string(level) + ",0,\n";
    return text;
}

// Lines this component logged.
int OwnLines(const LogCapture& log) {
    const std::vector<LogCapture::Line> lines = log.Lines();
    // A line counts by the component's name in its text, so what the config manager or the engine
    // logs meanwhile does not disturb the expected numbers.
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const LogCapture::Line& line) {
        return line.text.find("DataLevelExtractor") != std::string::npos;
    }));
}

// Levels ending in 5 or 9 form their own group: past the table's end they map to a row with the
// same last digit, and other levels map to rows outside the group. With 1444 rows, 1445 gives 905
// and 1450 gives 352.
bool IsSpecialDigit(int n) { return n % 10 == 5 || n % 10 == 9; }

// Holds the config manager and builds the tables. The state under test lives in statics outside
// the fixture, so a new fixture object alone would not separate one test from the next.
class LevelTablesTest : public SandboxTest {
protected:
    void SetUp() override {
        // Fetched before the resets, so that anything its start-up puts into the tables is wiped
        // by them and not added afterwards.
        config_ = ConfigManager::Instance();
        // Whatever the manager's start-up filled, each test starts from empty tables.
        ResetLevelDataStatics();
        ConfigManager::ResetStatics();
    }

    // Built-in data of the test's own: a fresh data folder with these tables
    // (resource path without extension -> CSV text).
    void UseBuiltIn(const std::map<std::string, std::string>& tables) {
        // The counter gives each call a new folder, so a second call within a test sees none of
        // the first call's tables. An empty map gives a folder without tables, which is how a
        // missing file is tested.
        const fs::path folder = root_ / ("builtin" + std::to_string(++builtInCount_));
        fs::create_directories(folder);
        for (const auto& [path, text] : tables) {
            const fs::path file = folder / (path + ".csv");
            fs::create_directories(file.parent_path());
            // The temporary stream closes at the end of the statement, so the text is on disk
            // before the data path changes. Binary mode keeps the line breaks as written on every
            // platform.
            std::ofstream(file, std::ios::binary) << text;
        }
        engine::Application::SetDataPath(folder.string());
    }

    // Packs the tables as strings into one JSON document; dump() escapes their line breaks. The
    // version matters: a changed order under an unchanged version does not replace the cached one.
    void SetLevelStats(int version, const std::string& levelOrder, const std::string& levelDefault = "") {
        nlohmann::json doc = {{"version", version}, {"LevelOrder", levelOrder}, {"LevelDefault", levelDefault}};
        config_->SetLevelStatsConfig(doc.dump());
    }

    const fs::path root_ = sandbox.root();
    int builtInCount_ = 0;
    ConfigManager* config_ = nullptr;
};

} // namespace

// --- Mapping of level numbers ------------------------------------------------------------

TEST_F(LevelTablesTest, LevelsPastTheLastRowMapByTheSeededDraw) {
    ConfigManager::MAX_LEVEL = 1444;
    EXPECT_EQ(X::ConvertLevel(1), 1);
    EXPECT_EQ(X::ConvertLevel(1444), 1444);
    // The second pass must give the same rows: the draw depends on the level, not on how many
    // draws came before, so a player meets the same board again on a retry.
    for (int call = 0; call < 2; ++call) {
        EXPECT_EQ(X::ConvertLevel(1445), 905);
        EXPECT_EQ(X::ConvertLevel(1449), 1039);
        EXPECT_EQ(X::ConvertLevel(1450), 352);
    }
    EXPECT_EQ(X::GetRandomLevel(1445), 905);

    for (int level = 1445; level < 4445; ++level) {
        const int row = X::ConvertLevel(level);
        if (IsSpecialDigit(level)) {
            ASSERT_EQ(row % 10, level % 10) << level;
            // Rows ending in 5 or 9 are drawn from 25 up to 1429. Rows 1435 and 1439 exist in a
            // table of 1444 but are not drawn, just as 55 is left out of a table of 60.
            ASSERT_GE(row, 25) << level;
            ASSERT_LE(row, 1429) << level;
        } else {
            ASSERT_FALSE(IsSpecialDigit(row)) << level;
            ASSERT_GE(row, 2) << level;
            ASSERT_LE(row, 1444) << level;
        }
    }
}

TEST_F(LevelTablesTest, DaysAndPvPChallengeLevelsPastTheirTablesMapIntoThem) {
    EXPECT_EQ(X::ConvertLevelDailyChallenge(31), 31);
    EXPECT_EQ(X::ConvertLevelDailyChallenge(32), X::ConvertLevelDailyChallenge(32));
    for (int day = 32; day < 2000; ++day) {
        const int file = X::ConvertLevelDailyChallenge(day);
        // Days past 31 land on files 5 to 30, so files 1 to 4 and 31 do not come up again through
        // the mapping.
        ASSERT_GE(file, 5) << day;
        ASSERT_LE(file, 30) << day;
    }

    ConfigManager::MAX_LEVEL_PVP_CHALLENGE = 180;
    EXPECT_EQ(X::ConvertLevelPVPChallenge(180), 180);
    for (int level = 181; level < 3000; ++level) {
        const int row = X::ConvertLevelPVPChallenge(level);
        ASSERT_GE(row, 1) << level;
        ASSERT_LE(row, 179) << level << ": the last row is never drawn";
    }
}

TEST_F(LevelTablesTest, ShortOrEmptyOrdersMapWithoutAnEmptyRange) {
    LogCapture log;
    // The sizes lie around the points where a range of rows could run empty: no row, one row, no
    // row ending in 5 or 9 yet, and fewer than 30 rows, where the usual start at 25 leaves little
    // or nothing to draw from.
    for (int rows : {0, 1, 2, 3, 5, 12, 29, 30, 31}) {
        SCOPED_TRACE(rows);
        ConfigManager::MAX_LEVEL = rows;
        for (int level = rows + 1; level <= rows + 300; ++level) {
            const int row = X::ConvertLevel(level);
            if (rows == 0) {
                ASSERT_EQ(row, level) << "nothing to map onto";
                continue;
            }
            ASSERT_GE(row, 1) << level;
            ASSERT_LE(row, rows) << level;
            const int digit = level % 10;
            // The digit is kept only if the table reaches it. With 5 rows, level 19 has no row
            // ending in 9 and must get an ordinary row, while level 15 gets row 5. With a single
            // row the range check above already pins the result to 1.
            if (IsSpecialDigit(level) && rows >= digit) {
                ASSERT_EQ(row % 10, digit) << level;
            } else if (rows >= 2) {
                ASSERT_FALSE(IsSpecialDigit(row)) << level;
            }
        }
    }
    ConfigManager::MAX_LEVEL_PVP_CHALLENGE = 0;
    EXPECT_EQ(X::ConvertLevelPVPChallenge(5), 5);
    EXPECT_FALSE(log.Contains("empty range"));
}

// --- Level order -------------------------------------------------------------------------------

TEST_F(LevelTablesTest, TheBuiltInOrderFillsTheCacheOnce) {
    X::SetListLevelOrderCache();
    EXPECT_EQ(X::ListLevelOrderCache.size(), 60u);
    EXPECT_EQ(ConfigManager::MAX_LEVEL, 60);

    const std::optional<DB_LevelOrder> five = X::GetLevelOrder(5);
    ASSERT_TRUE(five);
    EXPECT_EQ(five->Level, 5);
    // LevelUse counts files within a type, so level 5 plays file 1 of type 1, not file 5.
    EXPECT_EQ(five->LevelUse, 1);
    EXPECT_EQ(five->LevelType, 1);
    EXPECT_EQ(five->BunbleUse, "");
    // With 60 rows a level ending in 5 past the end plays row 25, 35 or 45.
    const std::optional<DB_LevelOrder> past = X::GetLevelOrder(65);
    ASSERT_TRUE(past);
    EXPECT_EQ(past->Level % 10, 5);
    EXPECT_GE(past->Level, 25);
    EXPECT_LE(past->Level, 45);
    // A look-up also leaves its row in this static, and it is the mapped row, not the level asked
    // for.
    EXPECT_EQ(X::dB_LevelOrder->Level, past->Level);
    EXPECT_FALSE(X::GetLevelOrder(0)) << "no row for level 0";

    // A filled cache is not read again.
    ConfigManager::MAX_LEVEL = 99;
    // The 99 is a marker: reading the table again would set the limit back to its 60 rows.
    X::SetListLevelOrderCache();
    EXPECT_EQ(ConfigManager::MAX_LEVEL, 99);
}

TEST_F(LevelTablesTest, TheRemoteOrderIsUsedAndANewVersionReplacesIt) {
    SetLevelStats(1, std::string(kOrderHeader) + "1,11,0,\n2,12,1,bundle_a\n3,13,0,\n");
    // No explicit fill comes first; the look-up fills the empty cache itself.
    const std::optional<DB_LevelOrder> two = X::GetLevelOrder(2);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->LevelUse, 12);
    EXPECT_EQ(two->LevelType, 1);
    EXPECT_EQ(two->BunbleUse, "bundle_a");
    EXPECT_EQ(ConfigManager::MAX_LEVEL, 3);

    // The same version keeps the cached order.
    SetLevelStats(1, std::string(kOrderHeader) + "1,21,0,\n2,22,0,\n");
    EXPECT_EQ(X::GetLevelOrder(2)->LevelUse, 12);

    // A new version: the next look-up reads the new order.
    SetLevelStats(2, std::string(kOrderHeader) + "1,21,0,\n2,22,0,\n3,23,0,\n4,24,0,\n");
    EXPECT_EQ(X::GetLevelOrder(2)->LevelUse, 22);
    EXPECT_EQ(ConfigManager::MAX_LEVEL, 4);
}

TEST_F(LevelTablesTest, AnUnusableRemoteOrderFallsBackToTheBuiltInOne) {
    struct Case {
        const char* what;
        std::string text;
        int lines;  // log lines of ours
    };
    // The three-character text is passed over without a log line, while the others cost one line
    // each. A header without rows reads correctly as a table, yet it is unusable as an order.
    const std::vector<Case> cases{
        {"three characters", "abc", 0},
        {"a header name given twice", "Level,Level\n1,2\n", 1},
        {"a bad value", std::string(kOrderHeader) + "1,x,0,\n", 1},
        {"a header without rows", kOrderHeader, 1},
    };
    int version = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLevelStats(++version, c.text);
        // Opened after the config is set, so the count covers the fill alone.
        LogCapture log;
        X::SetListLevelOrderCache();
        EXPECT_EQ(ConfigManager::MAX_LEVEL, 60) << "the built-in order";
        EXPECT_EQ(OwnLines(log), c.lines);
        // A filled cache is left alone by the next fill, so each case must start from an empty
        // one.
        X::ListLevelOrderCache.clear();
        X::dB_LevelOrder.reset();
    }
}

TEST_F(LevelTablesTest, AMissingOrUnreadableBuiltInOrderLeavesNoRowsAndNoCrash) {
    // The null pointer stands for a missing file. The cast is needed because a braced list of
    // nullptr and a literal has no common type to deduce.
    for (const char* text : {static_cast<const char*>(nullptr), "Level,Level\n1,1\n"}) {
        SCOPED_TRACE(text ? "unreadable" : "missing");
        std::map<std::string, std::string> tables;
        if (text) tables[X::kLevelOrderPath] = text;
        UseBuiltIn(tables);
        LogCapture log;
        X::SetListLevelOrderCache();
        EXPECT_EQ(ConfigManager::MAX_LEVEL, 0);
        EXPECT_EQ(OwnLines(log), 1);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_FALSE(X::GetLevelOrder(45));
        // With a limit of 0 there is nothing to map onto, so 45 comes back unchanged and the
        // look-up above finds no row.
        EXPECT_EQ(X::ConvertLevel(45), 45);
        EXPECT_FALSE(log.Contains("empty range"));
    }
}

TEST_F(LevelTablesTest, AShortBuiltInOrderIsUsedWithOneWarning) {
    UseBuiltIn({{X::kLevelOrderPath, OrderTable(12)}});
    LogCapture log;
    X::SetListLevelOrderCache();
    EXPECT_EQ(ConfigManager::MAX_LEVEL, 12);
    // A short table is still used, unlike an unreadable one, so its single line is a warning and
    // not an error.
    EXPECT_EQ(OwnLines(log), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    // 45 maps onto row 5, the one row below 13 that ends in 5.
    EXPECT_EQ(X::GetLevelOrder(45)->Level, 5);
    EXPECT_FALSE(log.Contains("empty range"));
}

// --- Level configuration -----------------------------------------------------------------------

TEST_F(LevelTablesTest, ConfigurationRowsComeFromTheTableOfTheirType) {
    EXPECT_EQ(X::GetPeriodTimeLevel(1, 0, 1), (std::vector<int>{70, 50, 35, 20}));
    // The arguments are level, type and file: level 5 plays file 1 of type 1, so the row is found
    // by 1 and not by 5.
    const std::optional<DB_LevelConfig> special = X::FindLevelConfig(5, 1, 1);
    ASSERT_TRUE(special);
    EXPECT_EQ(special->TimeLimit, 160);
    EXPECT_EQ(special->Difficulty, 1);
    EXPECT_EQ(X::db_LevelConfig->TimeLimit, 160);

    // A remote table for the default type replaces the built-in one.
    X::DicLevelConfigCache.clear();
    // The built-in rows found above are dropped first, so that the search has to go back to the
    // tables and meet the remote one.
    X::db_LevelConfig.reset();
    SetLevelStats(1, "", std::string(kConfigHeader) + "1,33,2,9|8\n2,34,0,\n");
    const std::optional<DB_LevelConfig> remote = X::FindLevelConfig(1, 0, 1);
    ASSERT_TRUE(remote);
    EXPECT_EQ(remote->TimeLimit, 33);
    EXPECT_EQ(remote->PeriodTime, (std::vector<int>{9, 8}));
    EXPECT_EQ(X::FindLevelConfig(5, 1, 1)->TimeLimit, 160) << "the special type keeps its built-in table";
}

TEST_F(LevelTablesTest, RefillsCollectRowsPerTypeAndOnlyGrow) {
    X::setListCacheConfigLevel(1, 5);  // levels 1-4 default files 1-4, level 5 special file 1
    X::setListCacheConfigLevel(1, 5);
    ASSERT_EQ(X::DicLevelConfigCache.size(), 2u);
    // Rows are appended without a check for duplicates: two passes over four default levels give
    // 8, and two over the one special level give 2.
    EXPECT_EQ(X::DicLevelConfigCache[0].size(), 8u);
    EXPECT_EQ(X::DicLevelConfigCache[1].size(), 2u);
    EXPECT_EQ(X::DicLevelConfigCache[1][0].Level, 1);
}

TEST_F(LevelTablesTest, LevelsWithoutAnOrderRowOrAConfigurationRowAreSkipped) {
    // Level 4 has no order row; level 2 plays a file without a configuration row.
    UseBuiltIn({{X::kLevelOrderPath, std::string(kOrderHeader) + "1,1,0,\n2,99,0,\n3,3,0,\n5,5,0,\n"},
                {"DataLevel/Config/ConfigLevelDefault",
                 std::string(kConfigHeader) + "1,60,0,30\n3,70,0,40\n5,80,0,50\n"}});
    // Of levels 1 to 4 just 1 and 3 have both an order row and a configuration row. A gap is
    // skipped and does not end the pass, so level 3 is still collected after level 2 fails.
    X::setListCacheConfigLevel(1, 4);
    ASSERT_EQ(X::DicLevelConfigCache[0].size(), 2u);
    EXPECT_EQ(X::DicLevelConfigCache[0][0].Level, 1);
    EXPECT_EQ(X::DicLevelConfigCache[0][1].Level, 3);

    EXPECT_FALSE(X::FindLevelConfig(2, 0, 99));
    EXPECT_TRUE(X::GetPeriodTimeLevel(2, 0, 99).empty());
    const std::optional<DB_LevelConfig> three = X::FindLevelConfig(3, 0, 3);
    ASSERT_TRUE(three) << "the miss left a cache that later searches pass";
    EXPECT_EQ(three->TimeLimit, 70);
}

// --- PvP -------------------------------------------------------------------------------------

TEST_F(LevelTablesTest, PvPOrderRowsByIndexAndAFreshOrderOutsideTheTable) {
    int calls = 0;
    int drawn = -1;
    std::vector<int> remaining;
    // Called when a fresh order is generated, with the index drawn and the indices left over.
    // Index 1 lies inside the table, so the first look-up must not call it.
    auto onGenerate = [&](bool generated, int index, const std::vector<int>& rest) {
        ++calls;
        EXPECT_TRUE(generated);
        drawn = index;
        remaining = rest;
    };
    const std::optional<DB_LevelOrderPvP> one = X::GetLevelOrderPvP(1, onGenerate);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->LevelState, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(calls, 0);

    const std::optional<DB_LevelOrderPvP> fresh = X::GetLevelOrderPvP(7, onGenerate);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(calls, 1);
    ASSERT_GE(drawn, 0);
    ASSERT_LT(drawn, 5);
    EXPECT_EQ(fresh->LevelState, X::GetLevelOrderPvP(drawn, nullptr)->LevelState);
    // The drawn index and the rest must together be 0 to 4 once each, so no row is lost or
    // repeated when the caller works through the remainder.
    std::vector<int> all = remaining;
    all.push_back(drawn);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3, 4}));

    // The stored remote order comes first.
    engine::PlayerPrefs::SetString(ConfigManager::kKeyLevelOrderPvP, "LevelState\n9|9|9\n");
    EXPECT_EQ(X::GetLevelOrderPvP(0, nullptr)->LevelState, (std::vector<int>{9, 9, 9}));
}

TEST_F(LevelTablesTest, PvPOrderEdgeTables) {
    // With one row, an index of -1 can draw nothing but 0, and the rest handed to the callback is
    // empty.
    UseBuiltIn({{X::kLevelOrderPvPPath, "LevelState\n2|3|4\n"}});
    int calls = 0;
    const std::optional<DB_LevelOrderPvP> row =
        X::GetLevelOrderPvP(-1, [&](bool generated, int index, const std::vector<int>& rest) {
            ++calls;
            EXPECT_TRUE(generated);
            EXPECT_EQ(index, 0);
            EXPECT_TRUE(rest.empty());
        });
    ASSERT_TRUE(row);
    EXPECT_EQ(row->LevelState, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(calls, 1);

    // An empty table has no row to give: one line, nothing returned.
    UseBuiltIn({{X::kLevelOrderPvPPath, "LevelState\n"}});
    LogCapture log;
    EXPECT_FALSE(X::GetLevelOrderPvP(3, nullptr));
    EXPECT_EQ(OwnLines(log), 1);
}

TEST_F(LevelTablesTest, PvPChallengeOrderIsReadAtEveryLookUp) {
    const std::optional<DB_LevelOrderPVPChallenge> three = X::GetLevelPVPChallengeOrder(3);
    ASSERT_TRUE(three);
    EXPECT_EQ(three->LevelUse, 3);
    EXPECT_EQ(three->TimeBonus, 10);
    // The look-up itself sets the limit, so the mapping of level 11 below already works with 10
    // rows.
    EXPECT_EQ(ConfigManager::MAX_LEVEL_PVP_CHALLENGE, 10);

    std::optional<DB_LevelOrderPVPChallenge> row;
    // Level 11 is past the 10 rows and maps to one of rows 1 to 9. The challenge row comes back
    // through the second argument, and the returned order repeats its level, file and type.
    const std::optional<DB_LevelOrder> order = X::getLevelOrderPVPChallenge(11, row);
    ASSERT_TRUE(order);
    ASSERT_TRUE(row);
    EXPECT_GE(row->Level, 1);
    EXPECT_LE(row->Level, 9);
    EXPECT_EQ(order->Level, row->Level);
    EXPECT_EQ(order->LevelUse, row->LevelUse);
    EXPECT_EQ(order->LevelType, row->LevelType);
    EXPECT_EQ(order->BunbleUse, "");

    X::SetListLevelOrderPVP();
    EXPECT_EQ(X::ListLevelOrderPVP.size(), 10u);
    EXPECT_EQ(X::FindLevelConfigPVP(3, 0, 3)->TimeLimit, 95);

    // A remote order replaces the built-in one at the next look-up.
    nlohmann::json doc = {{"cfLevelOrderPVPChallenge", "Level,LevelUse,LevelType,TimeBonus\n1,7,0,40\n"}};
    // No cache is cleared here: the order is read at each look-up, so the remote table and its
    // limit of 1 take effect at once.
    config_->SetPvPChallengeModeConfig(doc.dump());
    const std::optional<DB_LevelOrderPVPChallenge> remote = X::GetLevelPVPChallengeOrder(1);
    ASSERT_TRUE(remote);
    EXPECT_EQ(remote->LevelUse, 7);
    EXPECT_EQ(remote->TimeBonus, 40);
    EXPECT_EQ(ConfigManager::MAX_LEVEL_PVP_CHALLENGE, 1);
}

TEST_F(LevelTablesTest, AMissingPvPChallengeOrderGivesNoRow) {
    UseBuiltIn({});
    std::optional<DB_LevelOrderPVPChallenge> row;
    EXPECT_FALSE(X::getLevelOrderPVPChallenge(5, row));
    EXPECT_FALSE(row);
    EXPECT_EQ(ConfigManager::MAX_LEVEL_PVP_CHALLENGE, 0);
    EXPECT_FALSE(X::GetLevelPVPChallengeOrder(500));
}

// --- Names and multi-board levels ------------------------------------------------------------------

TEST_F(LevelTablesTest, TypeNamesAndStages) {
    // The position in the list is the type number. Numbers outside 0 to 7 fall back to the name of
    // type 0.
    const std::vector<std::string> names{"LevelDefault",        "LevelSpecial",    "LevelSpecial_1",
                                         "LevelChallenge",      "LevelSuperHard",  "LevelDailyChallenge",
                                         "LevelMiniGame_1",     "LevelDefault2"};
    for (int type = 0; type < 8; ++type) EXPECT_EQ(X::GetLevelTypeName(type), names[static_cast<std::size_t>(type)]);
    EXPECT_EQ(X::GetLevelTypeName(8), "LevelDefault");
    EXPECT_EQ(X::GetLevelTypeName(-1), "LevelDefault");

    EXPECT_FALSE(X::GetLevelStageConfig(1));
    EXPECT_FALSE(X::GetLevelStageConfig(1000));

    std::vector<std::optional<DB_LevelConfig>> configs;
    // One more type than files: the extra type has no stage.
    X::GetDataLevelStage({1, 2}, {0, 1, 0}, configs);
    ASSERT_EQ(configs.size(), 2u);
    ASSERT_TRUE(configs[0]);
    EXPECT_EQ(configs[0]->TimeLimit, 90);
    ASSERT_TRUE(configs[1]);
    EXPECT_EQ(configs[1]->TimeLimit, 170);
}
