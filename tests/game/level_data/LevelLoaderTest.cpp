/*
 * Checks which level file and which configuration row the X lookups choose for a level number,
 * mode and game state. LevelWorld supplies the folders and write helpers; the fixture fills them
 * with a small order table, marked level files and configuration tables, and tests add or damage
 * files on top. A level's mark, read back through Load, tells which file was played, and TimeLimit
 * does the same for rows. The lookups also depend on static GameManager fields, so a test sets
 * mode and tutorial before it calls them.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/DataManager.h"
#include "engine/core/Log.h"
#include "level_data/LevelFile.h"
#include "level_data/LevelRemoteManager.h"
#include "sdk/GameRes.h"
#include "tests/support/LevelWorld.h"

namespace {

// The header ends its own line so that rows can be appended directly. In a row such as "1,11,1,"
// the empty last field means the level names no bundle.
constexpr const char* kLoaderOrderHeader = "Level,LevelUse,LevelType,BunbleUse\n";
constexpr const char* kLoaderConfigHeader = "Level,TimeLimit,Difficulty,PeriodTime\n";

class LevelLoaderTest : public LevelWorld {
protected:
    // Level 1 plays file 11 of type 1, level 2 file 12 of type 1 (only in
    // LevelDefault), level 3 file 13 (nowhere), level 4 file 7 of bundle
    // "b1", level 5 file 15 of type 0.
    void SetUp() override {
        LevelWorld::SetUp();
        WriteTable("DataLevel/ConfigLevelOrder", std::string(kLoaderOrderHeader) +
                                                     "1,11,1,\n2,12,1,\n3,13,0,\n4,7,0,b1\n5,15,0,\n");
        // File 11 stands in two folders under different marks, so 111 or 911 tells which folder
        // answered. File 12 is left out of LevelSpecial to force the fallback.
        WriteLevel(data(), "DataLevel/LevelSpecial/Level 11", 111);
        WriteLevel(data(), "DataLevel/LevelDefault/Level 11", 911);
        WriteLevel(data(), "DataLevel/LevelDefault/Level 12", 912);
        WriteLevel(data(), "DataLevel/LevelDefault/Level 7", 907);
        WriteLevel(data(), "DataLevel/LevelDefault/Level 15", 915);
        // File 12 has a row here although LevelSpecial has no such level file, which lets a test
        // see that level and configuration are looked up separately.
        WriteTable("DataLevel/Config/ConfigLevelSpecial", std::string(kLoaderConfigHeader) + "11,111,1,\n12,112,1,\n");
        WriteTable("DataLevel/Config/ConfigLevelDefault", std::string(kLoaderConfigHeader) + "7,907,0,\n15,915,0,\n");
    }

    void TearDown() override {
        // The pointer stays null in tests that never call LoadRemote. The object goes before the
        // base tears down the world it was created in.
        if (remoteObject_) engine::Object::DestroyImmediate(remoteObject_);
        LevelWorld::TearDown();
    }

    // A remote manager with `label` loaded from the store.
    LevelRemoteManager* LoadRemote(const std::string& label) {
        // One manager serves the whole test: a later call loads its label into the same component,
        // which lets a test switch from "b2" to "b1".
        if (!remoteObject_) {
            remoteObject_ = engine::GameObject::Create("LevelRemoteManager");
            remote_ = remoteObject_->AddComponent<LevelRemoteManager>();
        }
        remote_->LoadBundle(label);
        // The wait ends as soon as the name matches. When the label is already the loaded one,
        // that is true at once, so a caller that reloads must run more frames itself.
        engine_.RunUntil([&] { return remote_->CacheBundleName() == label; }, 10);
        return remote_;
    }

    void WriteBundle(const std::string& label, int file, int mark, const std::string& config) {
        WriteLevel(remote() / label, "Level " + std::to_string(file), mark);
        // An empty `config` writes no table, giving a bundle that has levels but no configuration.
        if (!config.empty()) WriteText(remote() / label, "ConfigLevel.txt", config);
    }

    static int Load(int level, std::string* bundleOut = nullptr) {
        // Starting from a non-empty name shows that LoadLevel clears the argument for a built-in
        // level and doesn't merely leave it alone.
        std::string bundle = "stale";
        const int mark = MarkOf(X::LoadLevel(level, bundle));
        if (bundleOut) *bundleOut = bundle;
        return mark;
    }
    // -1 stands for "no configuration", a value no table here uses, so a missing row fails the
    // comparison and the optional is never read while empty.
    static int TimeLimit(const std::optional<DB_LevelConfig>& config) { return config ? config->TimeLimit : -1; }

    engine::GameObject* remoteObject_ = nullptr;
    LevelRemoteManager* remote_ = nullptr;
};

} // namespace

TEST_F(LevelLoaderTest, ClassicLevelsReadTheirTypeFolderThenLevelDefault) {
    std::string bundle;
    EXPECT_EQ(Load(1, &bundle), 111);
    EXPECT_EQ(bundle, "");
    EXPECT_EQ(TimeLimit(X::GetConfigLevel(1)), 111);
    // Missing from its type folder: the same number of LevelDefault.
    EXPECT_EQ(Load(2), 912);
    // The row still comes from the type's own table, 112 for file 12, although the level itself
    // came from LevelDefault.
    EXPECT_EQ(TimeLimit(X::GetConfigLevel(2)), 112);
    // Missing everywhere: no level, no crash.
    engine::LogCapture log;
    EXPECT_EQ(Load(3), -1);
    EXPECT_TRUE(log.Contains("DataLevel/LevelDefault/Level 13"));
    // The multi-board reader takes the same road.
    EXPECT_EQ(MarkOf(X::LoadDataLevel(11, 1)), 111);
    // The arguments here are a file number and a type, not a level number, so the order table
    // plays no part.
    EXPECT_EQ(MarkOf(X::LoadDataLevel(12, 1)), 912);
}

TEST_F(LevelLoaderTest, CorruptClassicFileGivesNoLevel) {
    // Takes the place of the good file from SetUp. Level 5 has type 0 and reads LevelDefault
    // directly, so there is no further folder to fall back to.
    WriteCorrupt(data(), "DataLevel/LevelDefault/Level 15");
    engine::LogCapture log;
    EXPECT_EQ(Load(5), -1);
    EXPECT_TRUE(log.Contains("Level 15"));
}

TEST_F(LevelLoaderTest, DueTutorialReplacesTheClassicLevelInBothSets) {
    WriteLevel(data(), "DataLevel/LevelTutorial/New/Level 2", 702);
    WriteLevel(data(), "DataLevel/LevelTutorial/Old/Level 2", 602);
    // Rows 1 and 2 differ so that the key shows: asking for level 1 must give 72, the row of
    // tutorial 2, and not 71.
    WriteTable("DataLevel/LevelTutorial/New/ConfigLevel", std::string(kLoaderConfigHeader) + "1,71,0,\n2,72,0,\n");
    WriteTable("DataLevel/LevelTutorial/Old/ConfigLevel", std::string(kLoaderConfigHeader) + "2,62,0,\n");
    GameManager::CurrentTutorial = 2;
    // Due but not to be loaded: the level's own file.
    EXPECT_EQ(Load(1), 111);
    GameManager::IsLoadLevelTutorial = true;
    for (const bool useNew : {true, false}) {
        GameManager::IsUseNewTut = useNew;
        // Level 900 has no row in the order table, yet it gets the tutorial too: the tutorial
        // doesn't depend on the level's own entry.
        for (const int level : {1, 5, 900}) {
            EXPECT_EQ(Load(level), useNew ? 702 : 602) << level;
            EXPECT_EQ(TimeLimit(X::GetConfigLevel(level)), useNew ? 72 : 62) << level;
        }
    }
}

TEST_F(LevelLoaderTest, CorruptOrMissingTutorialFallsBackToTheLevelsOwnFile) {
    WriteCorrupt(data(), "DataLevel/LevelTutorial/Old/Level 0");
    // Zero is a real tutorial number, not a sign for "none"; the log line below shows that its
    // file was tried.
    GameManager::CurrentTutorial = 0;
    GameManager::IsLoadLevelTutorial = true;
    engine::LogCapture log;
    EXPECT_EQ(Load(1), 111);
    EXPECT_TRUE(log.Contains("tutorial 0 gives no level"));
    // Tutorial 1 has no file at all.
    GameManager::CurrentTutorial = 1;
    EXPECT_EQ(Load(5), 915);
}

TEST_F(LevelLoaderTest, ChallengeLevelReadsTheChallengeFolderWithDifficulty3) {
    WriteTable(X::kLevelChallengeTablePath, "Level,LevelUse,GiftIndex,SkinUse,PeriodTime\n5,50,0,0,90|75|60|45\n");
    WriteLevel(data(), "DataLevel/LevelChallenge/Level 50", 350);
    zentrik::sdk::GameRes::SetLevel(zentrik::sdk::Level_type::Normal, 5);
    Vornic::DataLevelChallenge scores;
    scores.AddPoint(80.0f, 100.0f);
    X::PlayerLevelChallenge = &scores;
    config_->SetDataLevelChallengeConfig(R"({"levelCheck":10,"deltaPeriodTime":0,"minPeriodPoint":50,
                                           "isUseDefaultConfig":true,"config":""})");

    EXPECT_EQ(Load(5), 350);
    EXPECT_EQ(GameManager::StateLevelChallenge, 1);
    const std::optional<DB_LevelConfig> config = X::GetConfigLevel(5);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->Difficulty, 3);
    EXPECT_EQ(config->Level, 5);
    // The third entry of the row's list 90|75|60|45, chosen for the single score of 80 set above.
    // Level stays 5, the number asked for, although file 50 is played.
    EXPECT_EQ(config->TimeLimit, 60);
    EXPECT_FLOAT_EQ(TrackingController::PeriodLevelChallenge, 80.0f);

    // A level ahead of the challenge plays its own file while the score runs.
    EXPECT_EQ(Load(1), 111);
    EXPECT_EQ(GameManager::StateLevelChallenge, 2);
}

TEST_F(LevelLoaderTest, CorruptChallengeFileFallsBackToTheLevelsOwnFile) {
    WriteTable(X::kLevelChallengeTablePath, "Level,LevelUse,GiftIndex,SkinUse,PeriodTime\n5,50,0,0,90\n");
    WriteCorrupt(data(), "DataLevel/LevelChallenge/Level 50");
    engine::LogCapture log;
    EXPECT_EQ(Load(5), 915);
    // The state says that the level is the challenge, not that its file could be read, so it is 1
    // even after the fallback.
    EXPECT_EQ(GameManager::StateLevelChallenge, 1);
    EXPECT_TRUE(log.Contains("challenge file 50 gives no level"));
}

TEST_F(LevelLoaderTest, DailyChallengeDay45ReadsOneMappedFileAndItsRow) {
    std::string rows = kLoaderConfigHeader;
    for (int file = 1; file <= ConfigManager::MAX_LEVEL_DAILY_CHALLENGE; ++file) {
        // Mark and time limit are both built from the file number, so file 7 gives 507 and 1007,
        // and a level paired with another file's row would show.
        WriteLevel(data(), "DataLevel/LevelDailyChallenge/Level " + std::to_string(file), 500 + file);
        rows += std::to_string(file) + "," + std::to_string(1000 + file) + ",0,\n";
    }
    WriteTable(X::kDailyChallengeConfigPath, rows);
    GameManager::CurrentMode = EGameMode::DailyChallenge;

    const int file = X::ConvertLevelDailyChallenge(45);
    EXPECT_GE(file, 5);
    EXPECT_LE(file, 30);
    // Repeated lookups must agree: a day that moved to another file between calls would pair a
    // level with the wrong row.
    for (int run = 0; run < 3; ++run) {
        EXPECT_EQ(Load(45), 500 + file);
        EXPECT_EQ(TimeLimit(X::GetConfigLevel(45)), 1000 + file);
    }
    // A day within the files plays its own file.
    EXPECT_EQ(Load(3), 503);
    // A day whose row the table lacks has no configuration.
    WriteTable(X::kDailyChallengeConfigPath, kLoaderConfigHeader);
    EXPECT_FALSE(X::GetConfigLevel(3));
}

TEST_F(LevelLoaderTest, PvPChallengeModeReadsItsOwnOrder) {
    WriteTable(X::kLevelOrderPVPChallengePath, "Level,LevelUse,LevelType,TimeBonus\n1,21,1,5\n2,22,1,0\n");
    WriteLevel(data(), "DataLevel/LevelSpecial/Level 21", 221);
    WriteLevel(data(), "DataLevel/LevelDefault/Level 22", 922);
    // Replaces the table from SetUp, so rows 11 and 12 are gone and a lookup through the classic
    // order would find nothing.
    WriteTable("DataLevel/Config/ConfigLevelSpecial", std::string(kLoaderConfigHeader) + "21,121,1,\n22,122,1,\n");
    GameManager::CurrentMode = EGameMode::PvPChallenge;
    EXPECT_EQ(Load(1), 221);
    EXPECT_EQ(TimeLimit(X::GetConfigLevel(1)), 121);
    EXPECT_EQ(Load(2), 922);
    EXPECT_EQ(TimeLimit(X::GetConfigLevel(2)), 122);
}

TEST_F(LevelLoaderTest, PvPStatesFallBackToTheClassicDefaultLevel) {
    WriteLevel(data(), "DataLevel/LevelPvP/State1/Level 3", 413);
    WriteCorrupt(data(), "DataLevel/LevelPvP/State2/Level 3");
    WriteTable("DataLevel/LevelPvP/ConfigLevelPvP1", std::string(kLoaderConfigHeader) + "3,413,0,\n");
    WriteTable("DataLevel/LevelPvP/ConfigLevelPvP2", "not,a,table\n1,x,y\n");

    // The last argument picks the state folder and the matching table, here State1 and
    // ConfigLevelPvP1.
    EXPECT_EQ(MarkOf(X::LoadLevelPvP(3, 1, 1)), 413);
    EXPECT_EQ(TimeLimit(X::LoadLevelConfigPvP(3, 1, 1)), 413);
    // Corrupt state file, missing state file: the classic level 1.
    EXPECT_EQ(MarkOf(X::LoadLevelPvP(3, 1, 2)), 111);
    EXPECT_EQ(MarkOf(X::LoadLevelPvP(3, 1, 3)), 111);
    // No row, an unreadable table, no table: the classic configuration of level 1.
    EXPECT_EQ(TimeLimit(X::LoadLevelConfigPvP(4, 1, 1)), 111);
    EXPECT_EQ(TimeLimit(X::LoadLevelConfigPvP(3, 1, 2)), 111);
    EXPECT_EQ(TimeLimit(X::LoadLevelConfigPvP(3, 1, 3)), 111);
}

TEST_F(LevelLoaderTest, BundleLevelIsPlayedFromItsLoadedBundleOnly) {
    WriteBundle("b1", 7, 807, std::string(kLoaderConfigHeader) + "7,807,0,\n");
    // The same file number under another mark: if the label were ignored, level 4 would give 827
    // while "b2" is loaded.
    WriteBundle("b2", 7, 827, "");
    std::string bundle;
    // No manager, then the bundle not loaded: the built-in file of the same number.
    EXPECT_EQ(Load(4, &bundle), 907);
    EXPECT_EQ(bundle, "");
    LoadRemote("b2");
    EXPECT_EQ(Load(4, &bundle), 907);
    EXPECT_EQ(bundle, "");
    EXPECT_EQ(TimeLimit(X::GetConfigLevel(4)), 907);

    LoadRemote("b1");
    EXPECT_EQ(Load(4, &bundle), 807);
    EXPECT_EQ(bundle, "b1");
    EXPECT_EQ(TimeLimit(X::GetConfigLevel(4)), 807);

    // Even with a tutorial due, and in the other modes, the bundle row wins.
    GameManager::CurrentTutorial = 0;
    GameManager::IsLoadLevelTutorial = true;
    EXPECT_EQ(Load(4), 807);
    GameManager::IsLoadLevelTutorial = false;
    GameManager::CurrentMode = EGameMode::DailyChallenge;
    EXPECT_EQ(Load(4), 807);
    EXPECT_EQ(TimeLimit(X::GetConfigLevel(4)), 807);
}

TEST_F(LevelLoaderTest, BadBundleContentFallsBackToBuiltInFiles) {
    WriteText(remote() / "b1", "Level 7.bytes", "corrupt");
    WriteText(remote() / "b1", "ConfigLevel.txt", std::string(kLoaderConfigHeader) + "8,808,0,\n");
    LoadRemote("b1");
    std::string bundle;
    EXPECT_EQ(Load(4, &bundle), 907);
    // The bundle name is reported only when the level came from it, so after the fallback it is
    // empty even though "b1" is loaded.
    EXPECT_EQ(bundle, "");
    // A table without the file's row, an unreadable table, no table.
    EXPECT_EQ(TimeLimit(X::GetConfigLevel(4)), 907);
    WriteText(remote() / "b1", "ConfigLevel.txt", "Level,TimeLimit\nx,y\n");
    LoadRemote("b1");
    // LoadRemote returned at once because the name was already "b1"; these frames let the reload
    // finish before the table is asked for.
    engine_.RunFrames(3);
    EXPECT_EQ(TimeLimit(X::GetConfigLevel(4)), 907);
    std::filesystem::remove(remote() / "b1" / "ConfigLevel.txt");
    LoadRemote("b1");
    engine_.RunFrames(3);
    EXPECT_EQ(TimeLimit(X::GetConfigLevel(4)), 907);
}

TEST_F(LevelLoaderTest, BundleLevelPastTheBoardLimitsFallsBackToTheBuiltInFile) {
    // Two hundred copies of one rope: far past the ropes a level may have.
    DB_Level stacked = Marked(807);
    for (int i = 0; i < 200; ++i) {
        DB_ParticleWrapper* path = stacked.add_ropesdata()->add_listparticles();
        path->add_particles()->mutable_position()->set_x(-1.0f);
        path->add_particles()->mutable_position()->set_x(1.0f);
    }
    std::filesystem::create_directories(remote() / "b1");
    // A failed save must stop the test here, since a missing file would also lead to 907 and hide
    // whether the limit was checked.
    ASSERT_TRUE(LevelFile::Save(stacked, (remote() / "b1" / "Level 7.bytes").string()));
    LoadRemote("b1");

    engine::LogCapture log;
    std::string bundle;
    EXPECT_EQ(Load(4, &bundle), 907);
    EXPECT_EQ(bundle, "");
    // The capture began after the bundle was loaded, so this counts the refusal made by Load: one
    // error, not one per rope.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("file 7 of bundle \"b1\" is refused (it has 200 ropes"));
    EXPECT_TRUE(log.Contains("the built-in file is played"));
}

TEST_F(LevelLoaderTest, ServerLevelStoreReadsThePersistentFolder) {
    WriteLevel(persistent() / "DataLevel", "LevelSpecial/Level 3", 303);
    WriteCorrupt(persistent() / "DataLevel", "LevelDefault/Level 4");
    EXPECT_EQ(MarkOf(X::loadDataLevelOnServer(3, 1)), 303);
    // File 3 exists for type 1 only, and type 0 doesn't borrow it.
    EXPECT_EQ(MarkOf(X::loadDataLevelOnServer(3, 0)), -1);
    EXPECT_EQ(MarkOf(X::loadDataLevelOnServer(4, 0)), -1);

    WriteText(persistent() / "DataLevel", "ConfigLevel.csv", std::string(kLoaderConfigHeader) + "3,33,0,\n");
    DataManager::DataLevelVersion(0);
    // The table already holds row 3, but version 0 counts as having no server configuration.
    EXPECT_FALSE(X::loadConfigLevelOnServer(3));
    DataManager::DataLevelVersion(2);
    EXPECT_EQ(TimeLimit(X::loadConfigLevelOnServer(3)), 33);
    EXPECT_FALSE(X::loadConfigLevelOnServer(4));
    // The rows of a version are read once.
    WriteText(persistent() / "DataLevel", "ConfigLevel.csv", std::string(kLoaderConfigHeader) + "3,34,0,\n");
    EXPECT_EQ(TimeLimit(X::loadConfigLevelOnServer(3)), 33);
    DataManager::DataLevelVersion(3);
    // A new version number makes the table be read again: the limit stayed 33 under version 2 and
    // becomes 34 under version 3.
    EXPECT_EQ(TimeLimit(X::loadConfigLevelOnServer(3)), 34);

    EXPECT_EQ(X::GetLevelId(12, 4), "12_4");
}
