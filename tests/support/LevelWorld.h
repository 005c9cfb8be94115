#pragma once
// A small game world for the level-loader tests: an engine, a fresh data
// folder for built-in resources (level files written with LevelFile, CSV
// tables), a persistent folder with its preferences, a folder standing in
// for the remote bundle store, and every static of the level tables and of
// the play context back at its start value.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/ConfigManager.h"
#include "engine/assets/Addressables.h"
#include "engine/device/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/GameManager.h"
#include "level_data/DataLevelExtractor.h"
#include "level_data/LevelFile.h"
#include "online/ServerHub.h"
#include "sdk/TrackingController.h"
#include "tests/support/FakeInternetProbe.h"

class LevelWorld : public ::testing::Test {
protected:
    using X = DataLevelExtractor;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() /
                ("levelworld-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(data());
        std::filesystem::create_directories(persistent());
        std::filesystem::create_directories(remote());
        previousDataPath_ = engine::Application::dataPath();
        engine::Application::SetDataPath(data().string());
        engine::Application::SetPersistentDataPath(persistent().string());
        engine::Addressables::SetRemotePath(remote().string());
        engine::PlayerPrefs::Open((root_ / engine::PlayerPrefs::kFileName).string());
        // Online by default, with a connectivity check that never leaves the machine.
        probe_ = std::make_shared<FakeInternetProbe>();
        ServerHub::SetInternetProbe(probe_);
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        ResetStatics();
        config_ = ConfigManager::Instance();
        ResetStatics();
    }

    void TearDown() override {
        engine::Object::DestroyImmediate(config_->gameObject());
        ResetStatics();
        engine::Application::SetDataPath(previousDataPath_);
        engine::Addressables::SetRemotePath("");
        ServerHub::SetInternetProbe(nullptr);
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        engine::PlayerPrefs::Close();
        std::filesystem::remove_all(root_);
    }

    static void ResetStatics() {
        X::ListLevelOrderCache.clear();
        X::dB_LevelOrder.reset();
        X::DicLevelConfigCache.clear();
        X::db_LevelConfig.reset();
        X::ListLevelOrderPVP.clear();
        X::dB_LevelOrderPVP.reset();
        X::db_LevelOrderPVPChallenge.reset();
        X::DicLevelConfigPVP.clear();
        X::db_LevelConfigPVP.reset();
        X::dicConfigLevelServer.clear();
        X::DataLevelChallenge.reset();
        X::levelCheckChallenge = 10;
        X::PlayerLevelChallenge = nullptr;
        ConfigManager::MAX_LEVEL = 1444;
        ConfigManager::MAX_LEVEL_PVP_CHALLENGE = 180;
        GameManager::CurrentMode = EGameMode::Classic;
        GameManager::CurrentLevelType = 0;
        GameManager::StateLevelChallenge = 0;
        GameManager::CurrentTutorial = -1;
        GameManager::IsLoadLevelTutorial = false;
        GameManager::IsUseNewTut = false;
        TrackingController::PeriodLevelChallenge = -1.0f;
    }

    std::filesystem::path data() const { return root_ / "data"; }
    std::filesystem::path persistent() const { return root_ / "persistent"; }
    std::filesystem::path remote() const { return root_ / "remote"; }

    // A level whose MapId tells which file it came from.
    static DB_Level Marked(int mark) {
        DB_Level level;
        level.set_mapid(mark);
        return level;
    }

    // A gzip level file at `folder`/`relative`.bytes.
    static void WriteLevel(const std::filesystem::path& folder, const std::string& relative, int mark) {
        const std::filesystem::path file = folder / (relative + ".bytes");
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(LevelFile::Save(Marked(mark), file.string()));
    }
    // A file that is not a gzip level.
    static void WriteCorrupt(const std::filesystem::path& folder, const std::string& relative) {
        WriteText(folder, relative + ".bytes", "not a level file");
    }
    static void WriteText(const std::filesystem::path& folder, const std::string& relativeWithExtension,
                          const std::string& text) {
        const std::filesystem::path file = folder / relativeWithExtension;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // A built-in CSV table at the resource path.
    void WriteTable(const std::string& path, const std::string& text) const { WriteText(data(), path + ".csv", text); }

    static int MarkOf(const std::shared_ptr<DB_Level>& level) { return level ? level->mapid() : -1; }

    std::filesystem::path root_;
    std::string previousDataPath_;
    engine::Engine engine_;
    ConfigManager* config_ = nullptr;
    std::shared_ptr<FakeInternetProbe> probe_;
};
