// Configuration documents: built-in answers on a first launch, each remote
// document saved and read back at the next launch, the set rules of the
// level-stats (version, format marker) and personalisation (version)
// documents, and the look-ups that serve them.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ConfigManagerFixture.h"
#include "core/GameEvent.h"
#include "core/MutilLanguage.h"
#include "core/SaveLoadUtil.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "level_data/DataLevelExtractor.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;
using master::SaveLoadUtil;
using master::TypeSave;

namespace {

} // namespace

// Pins the answers the game gives with no saved file and no remote document. The later tests fall
// back on several of these values, such as the 11 notices, the three time frames and the rope
// trail list, so a change of a built-in default has to be followed there too.
TEST_F(ConfigManagerTest, AFirstLaunchWithoutFilesAnswersTheBuiltInValues) {
    ConfigManager& config = Config();
    EXPECT_FALSE(config.GetConfigLevelOrder());
    EXPECT_EQ(config.CF_LevelOrder(), "");
    EXPECT_EQ(config.GetConfigLevelStats(0), "");
    EXPECT_FALSE(config.GetLevelStats(0, 1));

    // Both outputs start at values the look-up must overwrite. With no challenge document it finds
    // no row, hands back the asked level itself as the range and tells the caller to use the
    // built-in table.
    int levelCheck = -1;
    bool useDefault = false;
    EXPECT_FALSE(config.GetDBLevelChallenge(10, levelCheck, useDefault));
    EXPECT_EQ(levelCheck, 10);
    EXPECT_TRUE(useDefault);

    const auto& notices = config.GetDataNotiPvPChallenge();
    ASSERT_EQ(notices.size(), 11u);
    EXPECT_EQ(notices[0].title, "🌟 PvP Challenge Alert! 🌟");
    EXPECT_EQ(notices[1].content, "Don’t let them take the win—accept and crush the challenge now!");
    EXPECT_EQ(notices[3].title, "💥 Time to settle the score! ⚔️");
    EXPECT_EQ(notices[10].title, "🔥 A new challenge awaits! ⚔️");
    EXPECT_EQ(notices[10].content, "{0} has sent you a challenge. Join PVP Challenge Now!");

    EXPECT_EQ(config.GetDataTimeFrameInDay(),
              (std::vector<DataTimeFramePvPChallenge>{{8, 9}, {13, 15}, {19, 22}}));
    EXPECT_EQ(config.GetLevelWinFirstPVPChallenge(), 3);
    EXPECT_EQ(config.GetRatioWinPVPChallenge(), 10);
    EXPECT_EQ(config.GetMaxWinPVPChallenge(), 3);
    EXPECT_EQ(config.GetMaxLosePVPChallenge(), 3);
    EXPECT_EQ(config.GetMaxNumberOfPlaysPerDay(), 3);
    EXPECT_EQ(config.GetTimeReturnResultPVPChallenge(), 180);
    EXPECT_EQ(config.GetTimeShowNotifyBotPVPChallenge(), 900);
    EXPECT_EQ(config.GetCountNotifyIn3Day(), 3);
    EXPECT_EQ(config.GetCountNotifyIn7DayNext(), 1);
    EXPECT_EQ(config.GetCountNotifyIn30Day(), 1);
    EXPECT_EQ(config.GetGoldWinPVPChallenge(), 100);
    EXPECT_EQ(config.GetCupWinPVPChallenge(), 10);
    EXPECT_FALSE(config.GetConfigLevelPVPChallengeModeOrder());

    EXPECT_EQ(config.GetDataHalloweenEventConfig().startTime, 1727740800000);
    EXPECT_EQ(config.GetDataHalloweenEventConfig().ID, 0);
    EXPECT_EQ(config.GetDataNoelEventConfig().endTime, 1736899200000);
    EXPECT_EQ(config.GetDataNoelEventConfig().timeActive, 1209600);
    EXPECT_EQ(config.GetDataNoelEventConfig().ID, 1);

    EXPECT_EQ(config.GetSkinRopeTrail(), (std::vector<int>{14, 10, 12, 13, 11}));
    EXPECT_EQ(config.GetSkinPinTrail(), (std::vector<int>{2, 4, 3, 1, 7}));
    // Ropes and pins have separate level lists: level 30 gives a pin trail but no rope trail.
    EXPECT_TRUE(config.IsTrailRope(40));
    EXPECT_FALSE(config.IsTrailRope(30));
    EXPECT_TRUE(config.IsTrailPin(30));

    EXPECT_EQ(config.GetLevelStartShowPack(), 2);
    EXPECT_EQ(config.GetPackSummerConfig().levelActive, 0);
    EXPECT_EQ(config.GetPackNoelConfig().levelActive, 12);
    ASSERT_TRUE(config.GetPackLevelConfig().data);
    EXPECT_EQ(config.GetPackLevelConfig().data->size(), 3u);
    // Addresses are compared, not contents: without a usable remote document the getter hands out
    // the built-in object itself, so later changes to it show through the returned reference.
    EXPECT_EQ(&config.GetDataPvPConfig(), &config.df_pvpConfig);
    EXPECT_EQ(&config.GetDbBattlePass(), &config.df_battlePass);

    // Only the level-stats document is written at creation (its format marker
    // was stamped just now).
    EXPECT_FALSE(Slurp(ConfigManager::FILE_LEVEL_STATS_CONFIG).empty());
    EXPECT_TRUE(Slurp(ConfigManager::FILE_GAME_CONFIG).empty());
    EXPECT_TRUE(Slurp(ConfigManager::FILE_PACK_CONFIG).empty());
    EXPECT_TRUE(Slurp(ConfigManager::FILE_NOTI_PVP_CHALLENGE).empty());
}

// Runs one table of documents through the same steps. Each row names a setter, a JSON text, the
// file it must end up in and a check that is run twice, once on the document in memory and once
// after a relaunch.
TEST_F(ConfigManagerTest, EachRemoteDocumentIsSavedAndReadBackAtTheNextLaunch) {
    struct Remote {
        const char* name;
        // Holds a pointer to a member function; std::function passes its first argument as the
        // object, so set(config, json) calls the setter on config.
        std::function<void(ConfigManager&, std::string_view)> set;
        const char* json;
        std::string_view file;
        std::function<void(const ConfigManager&)> check;
    };
    const std::vector<Remote> remotes = {
        {"game", &ConfigManager::SetGameConfig, R"({"countAdsRewardWin": 7, "levelUnlockFeature": "7:21"})",
         ConfigManager::FILE_GAME_CONFIG,
         [](const ConfigManager& c) {
             EXPECT_EQ(c.GetCountAdsRewardWin(), 7);
             // The text pairs a feature's number with a level: "7:21" opens feature 7, the battle
             // pass, at level 21.
             EXPECT_EQ(c.GetLevelUnLockFeature(EFeature::BattlePass), 21);
         }},
        {"skin", &ConfigManager::SetSkinConfig, R"({"skinRope": [3], "levelTrailPin": [11]})",
         ConfigManager::FILE_SKIN_CONFIG,
         [](const ConfigManager& c) {
             // Members are replaced one by one. The pin levels are now just 11, so 10 is out,
             // while the rope levels, which the text leaves out, still come from the built-in
             // document.
             EXPECT_EQ(c.GetSkinRopeTrail(), std::vector<int>{3});
             EXPECT_TRUE(c.IsTrailPin(11));
             EXPECT_FALSE(c.IsTrailPin(10));
             EXPECT_TRUE(c.IsTrailRope(20)); // absent member: built-in levels
         }},
        {"level stats", &ConfigManager::SetLevelStatsConfig, R"({"version": 2, "LevelOrder": "Level,LevelUse\n1,4"})",
         ConfigManager::FILE_LEVEL_STATS_CONFIG,
         [](const ConfigManager& c) { EXPECT_EQ(c.GetConfigLevelOrder().value_or(""), "Level,LevelUse\n1,4"); }},
        {"pack", &ConfigManager::SetPackConfig,
         R"({"levelStartShowPack": 8, "packSummerConfig": {"levelActive": 12, "startTime": 5, "endTime": 9, "timeActive": 48}})",
         ConfigManager::FILE_PACK_CONFIG,
         [](const ConfigManager& c) {
             EXPECT_EQ(c.GetLevelStartShowPack(), 8);
             EXPECT_EQ(c.GetPackSummerConfig().levelActive, 12);
             EXPECT_EQ(c.GetPackSummerConfig().timeActive, 48);
             EXPECT_EQ(c.GetPackNoelConfig().levelActive, 12); // absent part: the built-in one
         }},
        {"pvp", &ConfigManager::SetPvPConfig, R"({"maxPlayerWin": 2, "winRatePlayer": [40.5, 60]})",
         ConfigManager::FILE_PVP_CONFIG,
         [](const ConfigManager& c) {
             EXPECT_EQ(c.GetDataPvPConfig().maxPlayerWin, 2);
             EXPECT_EQ(c.GetDataPvPConfig().winRatePlayer, (std::vector<float>{40.5f, 60.0f}));
         }},
        {"level challenge", &ConfigManager::SetDataLevelChallengeConfig,
         R"({"levelCheck": 4, "config": "Level,LevelUse\n30,2"})", ConfigManager::FILE_LEVEL_CHALLENGE_CONFIG,
         [](const ConfigManager& c) {
             // Starts with the opposite of the expected outputs. The row for level 30 reaches back
             // levelCheck = 4 levels, to 26, so level 27 finds it and the caller is told not to
             // use the built-in table.
             int range = 0;
             bool useDefault = true;
             auto row = c.GetDBLevelChallenge(27, range, useDefault);
             ASSERT_TRUE(row);
             EXPECT_EQ(row->LevelUse, 2);
             EXPECT_EQ(range, 4);
             EXPECT_FALSE(useDefault);
             EXPECT_EQ(c.GetConfigLevelChallenge().levelCheck, 4);
         }},
        {"battle pass", &ConfigManager::SetBattlePassConfig,
         R"({"db_Gift": [{"require": 5, "freeGifts": {"name": "a", "data": []}, "premiumGifts": {"name": "b", "data": []}}, {"require": 12}], "timeActive": 3600})",
         ConfigManager::FILE_BATTLE_PASS_CONFIG,
         [](const ConfigManager& c) {
             // A document with at least one tier is served from the remote member, where the
             // first-launch test gets the built-in one.
             EXPECT_EQ(&c.GetDbBattlePass(), &c.battlePassConfig);
             EXPECT_EQ(c.GetDbBattlePass().Db_Gift().at(0).require, 5);
             EXPECT_EQ(c.GetDbBattlePass().TimeActive(), 3600);
         }},
        {"personalisation", &ConfigManager::SetTimeLevelPersonalizeConfig,
         R"({"version": 1, "data": [{"cf": [35, 0, 1]}], "defaultData": [[{"p1": 0, "p2": 2, "pBase": -1, "bonusTime": 10}]]})",
         ConfigManager::FILE_PERSONALIZE_LEVEL,
         [](const ConfigManager& c) {
             // The entry [35, 0, 1] sends level 35 to set 0 of defaultData, whose single period is
             // the one expected here.
             std::vector<PeriodTimeLevelPersonalizeConfig> periods;
             EXPECT_TRUE(c.GetTimeLevelPersonalizeConfig(35, periods));
             EXPECT_EQ(periods, (std::vector<PeriodTimeLevelPersonalizeConfig>{{0, 2, -1, 10}}));
         }},
        {"pvp challenge", &ConfigManager::SetPvPChallengeModeConfig,
         R"({"maxNumberOfPlaysPerDay": 6, "timeNotiInDay": [{"start": 7, "end": 8}], "cfLevelOrderPVPChallenge": "Level,LevelUse"})",
         ConfigManager::FILE_PVP_CHALLENGE_CONFIG,
         [](const ConfigManager& c) {
             EXPECT_EQ(c.GetMaxNumberOfPlaysPerDay(), 6);
             EXPECT_EQ(c.GetDataTimeFrameInDay(), (std::vector<DataTimeFramePvPChallenge>{{7, 8}}));
             // At 14 characters the text is long enough to count as a table; one under four
             // characters would be answered with nothing.
             EXPECT_EQ(c.GetConfigLevelPVPChallengeModeOrder().value_or(""), "Level,LevelUse");
         }},
        {"special events", &ConfigManager::SetSpeicalEventConfig,
         R"({"eventNoelConfig": {"startTime": 100, "endTime": 200, "timeActive": 50, "active": 0, "ID": 9}})",
         ConfigManager::FILE_SPECIAL_EVENT_CONFIG,
         [](const ConfigManager& c) {
             EXPECT_EQ(c.GetDataNoelEventConfig().ID, 9);
             EXPECT_EQ(c.GetDataNoelEventConfig().active, 0);
             EXPECT_EQ(c.GetDataHalloweenEventConfig().ID, 0); // absent part: the built-in season
         }},
    };

    // Documents pile up over the rounds, since nothing is reset between them, so a later round
    // also runs with the earlier files on disk.
    for (const Remote& remote : remotes) {
        SCOPED_TRACE(remote.name);
        remote.set(Config(), remote.json);
        // This check could pass without any saving. The one after Relaunch has to be served by
        // what was read back, and Config() is asked for anew there instead of keeping a reference
        // across the relaunch.
        remote.check(Config());
        EXPECT_FALSE(Slurp(remote.file).empty());
        Relaunch();
        remote.check(Config());
    }
}

// A text that cannot be used must change nothing: each setter first takes a good document, then
// five bad ones, and after each of these the file must still hold the same bytes. What is in
// memory is compared at the end, when all ten good documents are in place together.
TEST_F(ConfigManagerTest, AMalformedRemoteDocumentKeepsThePreviousDocumentAndFile) {
    struct Remote {
        const char* name;
        std::function<void(ConfigManager&, std::string_view)> set;
        const char* good;
        std::string_view file;
    };
    const std::vector<Remote> remotes = {
        {"game", &ConfigManager::SetGameConfig, R"({"timeFreeze": 9})", ConfigManager::FILE_GAME_CONFIG},
        {"skin", &ConfigManager::SetSkinConfig, R"({"skinPin": [5]})", ConfigManager::FILE_SKIN_CONFIG},
        {"level stats", &ConfigManager::SetLevelStatsConfig, R"({"version": 3})", ConfigManager::FILE_LEVEL_STATS_CONFIG},
        {"pack", &ConfigManager::SetPackConfig, R"({"levelStartShowPack": 4})", ConfigManager::FILE_PACK_CONFIG},
        {"pvp", &ConfigManager::SetPvPConfig, R"({"maxPlayerLose": 4})", ConfigManager::FILE_PVP_CONFIG},
        {"level challenge", &ConfigManager::SetDataLevelChallengeConfig, R"({"levelCheck": 3})",
         ConfigManager::FILE_LEVEL_CHALLENGE_CONFIG},
        {"battle pass", &ConfigManager::SetBattlePassConfig,
         R"({"db_Gift": [{"require": 5}, {"require": 12}], "timeActive": 60})",
         ConfigManager::FILE_BATTLE_PASS_CONFIG},
        {"personalisation", &ConfigManager::SetTimeLevelPersonalizeConfig, R"({"version": 4})",
         ConfigManager::FILE_PERSONALIZE_LEVEL},
        {"pvp challenge", &ConfigManager::SetPvPChallengeModeConfig, R"({"dayNoti1": 2})",
         ConfigManager::FILE_PVP_CHALLENGE_CONFIG},
        {"special events", &ConfigManager::SetSpeicalEventConfig, R"({"eventHalloweenConfig": {"ID": 4}})",
         ConfigManager::FILE_SPECIAL_EVENT_CONFIG},
    };
    for (const Remote& remote : remotes) {
        SCOPED_TRACE(remote.name);
        ConfigManager& config = Config();
        remote.set(config, remote.good);
        const std::string saved = Slurp(remote.file);
        // An empty text here would mean that nothing had been saved, and the comparisons below
        // would then match without proving anything.
        ASSERT_FALSE(saved.empty());
        // The brackets balance, so this is well-formed JSON with 70000 nested arrays. It has to be
        // refused like the others, not exhaust the stack of a reader that recurses once per level.
        const std::string nested = "{\"version\": " + std::string(70000, '[') + std::string(70000, ']') + "}";
        // The bad texts fail in different ways: one breaks off, two are valid JSON but not an
        // object, one holds a number beyond the range of a double, whose limit is about 1.8e308,
        // and one is nested too deeply.
        for (const std::string& bad : {std::string("{\"version\": "), std::string("[1, 2]"), std::string("\"text\""),
                                       std::string("{\"version\": 1e400}"), nested}) {
            // A new capture for each text, so the count of 1 means one report for this text and
            // not a total over the loop.
            LogCapture log;
            EXPECT_NO_THROW(remote.set(config, bad));
            EXPECT_EQ(Problems(log), 1) << bad;
            EXPECT_EQ(Slurp(remote.file), saved) << bad;
        }
    }
    // The documents in memory stayed too.
    ConfigManager& config = Config();
    // Each value differs from what an empty document would give, so a setter that cleared its
    // document on a bad text would show up here, as would one that disturbed another document.
    EXPECT_EQ(config.GetTimeFreeze(), 9);
    EXPECT_EQ(config.GetSkinPinTrail(), std::vector<int>{5});
    EXPECT_EQ(config.levelStatsConfig.version, 3);
    EXPECT_EQ(config.GetLevelStartShowPack(), 4);
    EXPECT_EQ(config.pvpConfig.maxPlayerLose, 4);
    EXPECT_EQ(config.GetConfigLevelChallenge().levelCheck, 3);
    EXPECT_EQ(config.battlePassConfig.timeActive, 60);
    EXPECT_EQ(config.levelPersonalizeConfigs.version, 4);
    EXPECT_EQ(config.GetCountNotifyIn3Day(), 2);
    EXPECT_EQ(config.GetDataHalloweenEventConfig().ID, 4);
}

// Separates an empty result from a malformed text. "null" and an empty text are accepted and
// replace the document with an empty one, so the getters return to the built-in values, whereas a
// malformed text leaves the earlier document standing.
TEST_F(ConfigManagerTest, AnEmptyResultBecomesAnEmptyDocumentExceptForTheVersionedAndSeasonalOnes) {
    ConfigManager& config = Config();
    config.SetSkinConfig(R"({"skinRope": [3]})");
    config.SetSkinConfig("null");
    EXPECT_EQ(config.GetSkinRopeTrail(), (std::vector<int>{14, 10, 12, 13, 11}));
    config.SetPvPChallengeModeConfig(R"({"dayNoti2": 5})");
    config.SetPvPChallengeModeConfig("");
    // The 5 set for dayNoti2 is gone and the built-in 1 answers again.
    EXPECT_EQ(config.GetCountNotifyIn7DayNext(), 1);

    // A seasonal text of "null" is ignored: the previous document stays.
    config.SetSpeicalEventConfig(R"({"eventHalloweenConfig": {"ID": 6}})");
    const std::string saved = Slurp(ConfigManager::FILE_SPECIAL_EVENT_CONFIG);
    config.SetSpeicalEventConfig("null");
    EXPECT_EQ(config.GetDataHalloweenEventConfig().ID, 6);
    EXPECT_EQ(Slurp(ConfigManager::FILE_SPECIAL_EVENT_CONFIG), saved);
}

// Listeners may read the saved file as soon as they are told, so the order of saving and raising
// the event matters; a text that does not read raises no event.
TEST_F(ConfigManagerTest, ANewPackDocumentIsAnnouncedAfterItIsSaved) {
    ConfigManager& config = Config();
    int raised = 0;
    bool savedFirst = false;
    // The handler looks at the file from inside the event, the one moment at which the order can
    // be seen. It captures locals by reference and the event is static, so the token must be
    // released before the test returns.
    engine::EventToken token = GameEvent::OnGetPackConfig.Subscribe([&] {
        ++raised;
        savedFirst = !Slurp(ConfigManager::FILE_PACK_CONFIG).empty();
    });
    config.SetPackConfig(R"({"packLevelConfig": {"data": [{"packType": 31, "timeActive": 24, "levelUnlock": 40}], "levelShowPack": [40, 60]}})");
    config.SetPackConfig("{not json");
    GameEvent::OnGetPackConfig.Unsubscribe(token);
    // Two texts were set and one announcement counted: the malformed one was not announced.
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(savedFirst);

    const PackLevelConfig level = config.GetPackLevelConfig();
    ASSERT_TRUE(level.data);
    ASSERT_EQ(level.data->size(), 1u);
    // The document gives the kind as the number 31, which must map to this enumerator.
    EXPECT_EQ(level.data->at(0).packType, master::PackType::LevelPack2);
    EXPECT_EQ(level.data->at(0).timeActive, 24);
    EXPECT_EQ(level.levelShowPack, (std::vector<int>{40, 60}));
    // Parts the document lacks come from the built-in document.
    EXPECT_EQ(config.GetPackHalloweenConfig().startTime, 1'792'886'400'000);
    // Changing the built-in document after the remote one was set still changes the answer, so the
    // gap is filled when the getter is called and not copied in when the document is set.
    config.df_packConfig.levelStartShowPack = 5;
    EXPECT_EQ(config.GetLevelStartShowPack(), 5);
}

// --- Level stats: version and format marker ---------------------------------------------

TEST_F(ConfigManagerTest, ALevelOrderTextShorterThanFourCharactersIsNoTable) {
    ConfigManager& config = Config();
    // "abc" is one character short of a table. CF_LevelOrder still returns the raw text, while
    // GetConfigLevelOrder, which callers use to decide whether there is a table, returns nothing.
    config.SetLevelStatsConfig(R"({"LevelOrder": "abc", "LevelDefault": "x", "LevelSpecial": "y"})");
    EXPECT_EQ(config.CF_LevelOrder(), "abc");
    EXPECT_FALSE(config.GetConfigLevelOrder());
    // The stats texts have no such minimum length: a single character is returned as it is. Type 0
    // reads LevelDefault, type 1 reads LevelSpecial, and a type outside these gives an empty text
    // instead of failing.
    EXPECT_EQ(config.GetConfigLevelStats(0), "x");
    EXPECT_EQ(config.GetConfigLevelStats(1), "y");
    EXPECT_EQ(config.GetConfigLevelStats(2), "");
    EXPECT_EQ(config.GetConfigLevelStats(-1), "");
}

// Rows parsed from the level order are kept in static members of DataLevelExtractor. They must go
// when a new version arrives, or levels would still be chosen from the old table, and the version
// number alone decides that, not the text.
TEST_F(ConfigManagerTest, ANewLevelStatsVersionEmptiesTheCachedLevelOrder) {
    ConfigManager& config = Config();
    config.SetLevelStatsConfig(R"({"version": 1, "LevelOrder": "Level,LevelUse\n1,1"})");
    // Puts one known row into both caches; whether it is still there afterwards shows whether the
    // setter emptied them.
    auto fillCache = [] {
        DataLevelExtractor::ListLevelOrderCache = {Vornic::DB_LevelOrder{1, 1, 0, ""}};
        DataLevelExtractor::dB_LevelOrder = Vornic::DB_LevelOrder{1, 1, 0, ""};
    };

    // The same version keeps the cache; the document is still replaced and saved.
    fillCache();
    // The order changes from 1 to 7 under the same version. The text in memory and on disk
    // follows, but the cached rows stay, so a changed table needs a new version number to reach
    // code that reads the cache.
    config.SetLevelStatsConfig(R"({"version": 1, "LevelOrder": "Level,LevelUse\n1,7"})");
    EXPECT_EQ(DataLevelExtractor::ListLevelOrderCache.size(), 1u);
    EXPECT_TRUE(DataLevelExtractor::dB_LevelOrder);
    EXPECT_EQ(config.CF_LevelOrder(), "Level,LevelUse\n1,7");
    // Read with the same save type as the setter writes, so the check sees the stored document and
    // not the copy in memory.
    auto saved = SaveLoadUtil::LoadData<DataLevelStatsConfig>(ConfigManager::FILE_LEVEL_STATS_CONFIG, false,
                                                              TypeSave::Encryption);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->LevelOrder, "Level,LevelUse\n1,7");

    // Another version empties the cached rows and the remembered row.
    config.SetLevelStatsConfig(R"({"version": 2, "LevelOrder": "Level,LevelUse\n1,9"})");
    EXPECT_TRUE(DataLevelExtractor::ListLevelOrderCache.empty());
    EXPECT_FALSE(DataLevelExtractor::dB_LevelOrder);
    EXPECT_EQ(config.levelStatsConfig.version, 2);

    // A malformed text changes nothing, cache included.
    fillCache();
    config.SetLevelStatsConfig(R"({"version": 3, )");
    EXPECT_EQ(DataLevelExtractor::ListLevelOrderCache.size(), 1u);
    EXPECT_EQ(config.levelStatsConfig.version, 2);
    // The caches are static and outlive the ConfigManager, so the row put in above is taken out
    // before the next test.
    DataLevelExtractor::ListLevelOrderCache.clear();
    DataLevelExtractor::dB_LevelOrder.reset();
}

// The marker in PlayerPrefs lists the formats this device has been through. If it holds entries
// but lacks the current one, the saved document is dropped, an empty one is written and the marker
// grows: "3," becomes "3,5,". If the current entry is there, the document is left alone.
TEST_F(ConfigManagerTest, TheLevelStatsFormatMarkerDropsAnOlderSavedDocumentOnce) {
    // A device of an older format: an older marker and a saved document.
    DataLevelStatsConfig old;
    old.version = 7;
    old.LevelOrder = "Level,LevelUse\n1,3";
    // File and marker must both be in place before the first call to Config(), because the
    // decision is made when the manager is created.
    ASSERT_TRUE(SaveLoadUtil::SaveData(old, ConfigManager::FILE_LEVEL_STATS_CONFIG, false, TypeSave::Encryption));
    PlayerPrefs::SetString("rf_data_level_stats_cf", "3,");

    EXPECT_EQ(Config().levelStatsConfig.version, 0);
    EXPECT_EQ(Config().CF_LevelOrder(), "");
    EXPECT_EQ(Config().refreshDataLevelStatsCf(), "3,5,");
    auto saved = SaveLoadUtil::LoadData<DataLevelStatsConfig>(ConfigManager::FILE_LEVEL_STATS_CONFIG, false,
                                                              TypeSave::Encryption);
    ASSERT_TRUE(saved);
    // The file was overwritten too. Clearing just the memory would bring version 7 back at the
    // next launch, when the marker no longer asks for a drop.
    EXPECT_EQ(saved->version, 0);

    // From then on the saved document is kept, and creation does not write it.
    Config().SetLevelStatsConfig(R"({"version": 8, "LevelOrder": "Level,LevelUse\n1,5"})");
    Relaunch();
    // Moves the file's time back an hour, so a write during creation would change it clearly even
    // where file times are coarse. This has to come after Relaunch and before the Config() call
    // that creates the manager again.
    std::filesystem::last_write_time(File(ConfigManager::FILE_LEVEL_STATS_CONFIG),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    const auto stamp = std::filesystem::last_write_time(File(ConfigManager::FILE_LEVEL_STATS_CONFIG));
    EXPECT_EQ(Config().levelStatsConfig.version, 8);
    EXPECT_EQ(Config().refreshDataLevelStatsCf(), "3,5,");
    EXPECT_EQ(std::filesystem::last_write_time(File(ConfigManager::FILE_LEVEL_STATS_CONFIG)), stamp);
}

// The third case of the marker: with no marker at all there is no sign of an older format, so the
// saved version 4 survives and "5," is stamped. An older marker would have dropped it.
TEST_F(ConfigManagerTest, AFirstRunOnlyStampsTheMarkerAndKeepsTheSavedDocument) {
    DataLevelStatsConfig current;
    current.version = 4;
    ASSERT_TRUE(SaveLoadUtil::SaveData(current, ConfigManager::FILE_LEVEL_STATS_CONFIG, false, TypeSave::Encryption));
    EXPECT_EQ(Config().levelStatsConfig.version, 4);
    EXPECT_EQ(Config().refreshDataLevelStatsCf(), "5,");
}

// --- Personalised level times ----------------------------------------------------------

TEST_F(ConfigManagerTest, APersonalisationDocumentOfTheSameVersionIsIgnoredEntirely) {
    ConfigManager& config = Config();
    // Version 0 is the version of the empty document: ignored.
    config.SetTimeLevelPersonalizeConfig(R"({"version": 0, "data": [{"cf": [5, 0, 1]}], "defaultData": [[]]})");
    // Neither memory nor disk has changed: the list is still absent and no file was written. A
    // first personalisation document therefore needs a version other than 0.
    EXPECT_FALSE(config.levelPersonalizeConfigs.data);
    EXPECT_TRUE(Slurp(ConfigManager::FILE_PERSONALIZE_LEVEL).empty());

    config.SetTimeLevelPersonalizeConfig(R"({"version": 2, "data": [{"cf": [5, 0, 1]}], "defaultData": [[]]})");
    ASSERT_TRUE(config.levelPersonalizeConfigs.data);
    const std::string saved = Slurp(ConfigManager::FILE_PERSONALIZE_LEVEL);

    // An empty list under the same version does not clear the entries. To withdraw them the
    // document must carry another version.
    config.SetTimeLevelPersonalizeConfig(R"({"version": 2, "data": [], "defaultData": []})");
    EXPECT_EQ(config.levelPersonalizeConfigs.data->size(), 1u);
    EXPECT_EQ(Slurp(ConfigManager::FILE_PERSONALIZE_LEVEL), saved);
    config.SetTimeLevelPersonalizeConfig("null");
    // "null" is ignored here as well, where the skin document would have been emptied by it.
    EXPECT_EQ(config.levelPersonalizeConfigs.version, 2);
}

// In an entry's cf the first number is the level and the second the index of its period set. An
// index outside the sets is clamped to the nearest one, so a wrong number in the document still
// gives a usable set.
TEST_F(ConfigManagerTest, APersonalisedLevelPointsAtItsPeriodSetClampedIntoTheSets) {
    ConfigManager& config = Config();
    // A built-in period unlike any in the document, so a fallback cannot be mistaken for a clamped
    // index.
    config.df_TimeLevelPersonalize = {{0, 9, -1, 1}};
    config.SetTimeLevelPersonalizeConfig(R"({"version": 1,
        "data": [{"cf": [35, 7, 1]}, {"cf": [36, -2, 0]}, {"cf": [37]}, {"cf": null}],
        "defaultData": [[{"p1": 0, "p2": 1, "pBase": 0, "bonusTime": 5}], [{"p1": 2, "p2": 3, "pBase": -1, "bonusTime": 9}]]})");

    std::vector<PeriodTimeLevelPersonalizeConfig> periods;
    auto entry = config.GetTimeLevelPersonalizeConfig(35, periods);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->cf, (std::vector<int>{35, 7, 1}));
    EXPECT_EQ(periods, (std::vector<PeriodTimeLevelPersonalizeConfig>{{2, 3, -1, 9}})); // 7 clamped to the last set
    entry = config.GetTimeLevelPersonalizeConfig(36, periods);
    ASSERT_TRUE(entry);
    // Index -2 is clamped to set 0. The vector still held the period of level 35, so this also
    // shows that the look-up replaces its contents and does not append.
    EXPECT_EQ(periods, (std::vector<PeriodTimeLevelPersonalizeConfig>{{0, 1, 0, 5}}));

    // No entry (or one without a set index): the built-in period set.
    for (int level : {37, 40}) {
        // The entry for 37 has no set index and 40 has no entry. Both return nothing but still
        // fill the periods, so a caller can use the list without looking at the result; the null
        // cf in the document does no harm.
        EXPECT_FALSE(config.GetTimeLevelPersonalizeConfig(level, periods)) << level;
        EXPECT_EQ(periods, config.df_TimeLevelPersonalize) << level;
    }
}

// --- Level challenge, PvP challenge, notices ---------------------------------------------------

TEST_F(ConfigManagerTest, TheChallengeRowLiesWithinTheDocumentsRange) {
    ConfigManager& config = Config();
    // With levelCheck 5 a row serves its own level and the five before it: row 12 covers 7 to 12
    // and row 20 covers 15 to 20.
    config.SetDataLevelChallengeConfig(
        R"({"levelCheck": 5, "config": "Level,LevelUse,GiftIndex,SkinUse,PeriodTime\n12,3,1,0,90|75|60\n20,4,2,1,80"})");
    struct Case {
        int level;
        int rowLevel; // 0: none
    };
    // The levels sit on the edges of those ranges. 7 is 12 - 5 and finds row 12, 6 is one too low,
    // 13 and 14 fall in the gap before 15, and 21 lies past the last row.
    for (const Case& c : std::vector<Case>{{10, 12}, {7, 12}, {6, 0}, {13, 0}, {15, 20}, {16, 20}, {20, 20}, {21, 0}}) {
        int range = -1;
        bool useDefault = true;
        auto row = config.GetDBLevelChallenge(c.level, range, useDefault);
        // The range and the flag are filled in even when no row matches, so a missing row does not
        // by itself mean that the built-in table is used.
        EXPECT_EQ(range, 5) << c.level;
        EXPECT_FALSE(useDefault) << c.level;
        EXPECT_EQ(row ? row->Level : 0, c.rowLevel) << c.level;
    }
    int range = 0;
    bool useDefault = false;
    auto row = config.GetDBLevelChallenge(12, range, useDefault);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->GiftIndex, 1);
    // PeriodTime is a list inside one CSV field, split at the bars and kept in order.
    EXPECT_EQ(row->PeriodTime, (std::vector<int>{90, 75, 60}));

    // Rows that do not read: the built-in range and table.
    LogCapture log;
    config.SetDataLevelChallengeConfig(R"({"levelCheck": 5, "config": "Level\nabc"})");
    EXPECT_FALSE(config.GetDBLevelChallenge(10, range, useDefault));
    EXPECT_EQ(range, 10);
    EXPECT_TRUE(useDefault);
    // Asked a second time, with another level, so that the count below can tell a report per text
    // from a report per look-up.
    EXPECT_FALSE(config.GetDBLevelChallenge(11, range, useDefault));
    EXPECT_EQ(Problems(log), 1); // said once for the text, not at every level

    // No rows: the document's switch decides whether the built-in table is used.
    config.SetDataLevelChallengeConfig(R"({"levelCheck": 5, "isUseDefaultConfig": false})");
    EXPECT_FALSE(config.GetDBLevelChallenge(10, range, useDefault));
    EXPECT_EQ(range, 10);
    // No row and no built-in table either: the caller must be ready for a level without any
    // challenge row.
    EXPECT_FALSE(useDefault);
}

// Any index gives a gift: one below 0 takes the first, one past the end the last, and an empty
// table an empty gift, so callers need no range check of their own.
TEST_F(ConfigManagerTest, ChallengeGiftsAreClampedIntoTheBuiltInTable) {
    ConfigManager& config = Config();
    // The shipped table multiplies the gold and gives reward lines.
    EXPECT_GE(config.GetGiftLevelChallenge(0).xValueGold, 2);
    EXPECT_FALSE(config.GetGiftLevelChallenge(0).data->empty());
    config.df_giftLevelChallenge.groupGifts.reset();
    EXPECT_EQ(config.GetGiftLevelChallenge(0).xValueGold, 0); // an empty table gives an empty gift
    // Two gifts with different gold factors, so each result shows which row was taken: -1 gives
    // the 2 of row 0, 9 gives the 3 of row 1.
    config.df_giftLevelChallenge.groupGifts = std::vector<Vornic::DB_GroupGiftLevelChallenge>{{2, {}}, {3, {}}};
    EXPECT_EQ(config.GetGiftLevelChallenge(-1).xValueGold, 2);
    EXPECT_EQ(config.GetGiftLevelChallenge(1).xValueGold, 3);
    EXPECT_EQ(config.GetGiftLevelChallenge(9).xValueGold, 3);
}

// Zero stands for "not set" in these values, so a remote document cannot set one of them to 0.
// Nothing else is filtered: -1 is handed out as it came.
TEST_F(ConfigManagerTest, PvPChallengeValuesTakeAnyNonZeroRemoteValue) {
    ConfigManager& config = Config();
    config.SetPvPChallengeModeConfig(R"({"maxNumberOfPlaysPerDay": -1, "ratioWinPVPChallenge": 25, "dayNoti3": 0})");
    EXPECT_EQ(config.GetMaxNumberOfPlaysPerDay(), -1);
    EXPECT_EQ(config.GetRatioWinPVPChallenge(), 25);
    EXPECT_EQ(config.GetCountNotifyIn30Day(), 1);
    // The explicit 0 gives the built-in 3 plays, and an empty list of time frames counts as
    // missing too, so the three built-in frames return.
    config.SetPvPChallengeModeConfig(R"({"maxNumberOfPlaysPerDay": 0, "timeNotiInDay": []})");
    EXPECT_EQ(config.GetMaxNumberOfPlaysPerDay(), 3);
    EXPECT_EQ(config.GetDataTimeFrameInDay().size(), 3u);
    config.SetPvPChallengeModeConfig(R"({"cfLevelOrderPVPChallenge": "abc"})");
    EXPECT_EQ(config.CF_LevelPVPChallenge(), "abc");
    // The four-character minimum of the level order applies to this table as well.
    EXPECT_FALSE(config.GetConfigLevelPVPChallengeModeOrder());
}

// The notices are tried in order: the localised list if its language code matches the device and
// it is not empty, then the document's default list, then the 11 built-in texts.
TEST_F(ConfigManagerTest, NoticeTextsPreferTheDevicesLanguageThenTheDocumentsDefaults) {
    MutilLanguage& language = MutilLanguage::Instance();
    // The language object is shared, so its code is remembered here and put back at the end.
    const std::string before = language.languageCode4mutil;
    language.languageCode4mutil = "vi";

    // Writes the file by hand as plain text and lets a new manager read it. Relaunch comes first,
    // so that the Config() call after the write creates the manager with the file in place. The
    // pointer belongs to that manager, which is why each call below assigns notices again.
    auto writeNotices = [&](const char* json) {
        Relaunch();
        std::filesystem::path path = File(ConfigManager::FILE_NOTI_PVP_CHALLENGE);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << json;
        return &Config().GetDataNotiPvPChallenge();
    };

    // The current language with an empty localised list: the document's defaults.
    auto notices = writeNotices(
        R"({"localizeCode": "vi", "defaultNoti": [{"title": "T {0}", "content": "C"}], "localizeNoti": []})");
    ASSERT_EQ(notices->size(), 1u);
    EXPECT_EQ(notices->at(0).title, "T {0}");

    notices = writeNotices(R"({"localizeCode": "vi", "defaultNoti": [{"title": "T", "content": "C"}],
                               "localizeNoti": [{"title": "Tv", "content": "Cv"}, {"title": "T2", "content": "C2"}]})");
    // Both lists are present and differ in length, so a size of 2 already shows that the localised
    // one won.
    ASSERT_EQ(notices->size(), 2u);
    EXPECT_EQ(notices->at(0).content, "Cv");

    // Another language, and no default list: the built-in texts.
    notices = writeNotices(R"({"localizeCode": "fr", "localizeNoti": [{"title": "Tf", "content": "Cf"}]})");
    EXPECT_EQ(notices->size(), 11u);

    // An unreadable notice file: the built-in texts, and the file is kept aside.
    notices = writeNotices("{\"localizeCode\": ");
    EXPECT_EQ(notices->size(), 11u);
    language.languageCode4mutil = before;
}

// --- Pack configurations and level stats rows ------------------------------------------------

TEST_F(ConfigManagerTest, APackKindNeedsExactlyOneConfiguration) {
    // A look-up by kind succeeds when exactly one row has it. No table, no row and two rows alike
    // give a null pointer and one logged error, so callers must check the pointer.
    ConfigManager& config = Config();
    // The built-in table is loaded at creation.
    ASSERT_NE(config.db_packConfig, nullptr);
    EXPECT_NE(config.GetPackConfig(master::PackType::SubPack), nullptr);
    config.db_packConfig = nullptr;
    LogCapture log;
    EXPECT_EQ(config.GetPackConfig(master::PackType::SubPack), nullptr); // no table
    EXPECT_EQ(log.Count(LogLevel::Error), 1);

    auto asset = std::make_shared<DB_PackConfigSO>();
    // One row for SubPack and two for GoldPack1, the duplicate that must be refused instead of the
    // first being picked.
    asset->data.resize(3);
    asset->data[0].type = master::PackType::SubPack;
    asset->data[0].name = "sub";
    asset->data[1].type = master::PackType::GoldPack1;
    asset->data[2].type = master::PackType::GoldPack1;
    config.db_packConfig = asset;

    // The look-up also goes through the interface, as shop code holding just an
    // IConfigIAPController would call it.
    IConfigIAPController& source = config;
    const master::DB_PackConfig* found = source.GetPackConfig(master::PackType::SubPack);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name, "sub");
    // Drops the error of the missing table, so the 2 below counts one for the duplicate and one
    // for the absent kind.
    log.Clear();
    EXPECT_EQ(config.GetPackConfig(master::PackType::GoldPack1), nullptr);
    EXPECT_EQ(config.GetPackConfig(master::PackType::LivesPack2), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("GoldPack1"));
}

// Rows are looked up by the number in their Level column, not by position: in a table starting at
// level 4, asking for 4 gives the first row and 6 gives nothing.
TEST_F(ConfigManagerTest, LevelStatsRowsAreFoundByTheirLevelFile) {
    ConfigManager& config = Config();
    // The last field of row 5 is empty. That is allowed and its other columns still read, whereas
    // the "x" in a number column of the special table makes the look-up fail.
    config.SetLevelStatsConfig(R"({"LevelDefault": "Level,TimeLimit,Difficulty,PeriodTime\n4,90,1,60|45\n5,80,2,",
                                   "LevelSpecial": "Level,TimeLimit\n4,x"})");
    auto row = config.GetLevelStats(0, 4);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->TimeLimit, 90);
    EXPECT_EQ(row->Difficulty, 1);
    EXPECT_EQ(row->PeriodTime, (std::vector<int>{60, 45}));
    EXPECT_EQ(config.GetLevelStats(0, 5)->Difficulty, 2);
    EXPECT_FALSE(config.GetLevelStats(0, 6));
    EXPECT_FALSE(config.GetLevelStats(1, 4)); // does not read
    EXPECT_FALSE(config.GetLevelStats(3, 4)); // no table for the type
}

// A remote battle pass without tiers is passed over as a whole: its timeActive of 5 is not mixed
// in, and the built-in 99 answers.
TEST_F(ConfigManagerTest, TheBattlePassNeedsAtLeastOneTier) {
    ConfigManager& config = Config();
    config.df_battlePass.timeActive = 99;
    config.SetBattlePassConfig(R"({"db_Gift": [], "timeActive": 5})");
    EXPECT_EQ(config.GetDbBattlePass().TimeActive(), 99);
    config.SetPvPConfig(R"({"maxPlayerWin": 3, "winRatePlayer": []})");
    // The PvP document follows the same rule with its win rates: an empty list makes its
    // maxPlayerWin of 3 count for nothing. The built-in value is changed after the set and still
    // shows, so the choice is made at each call.
    config.df_pvpConfig.maxPlayerWin = 8;
    EXPECT_EQ(config.GetDataPvPConfig().maxPlayerWin, 8);
}
