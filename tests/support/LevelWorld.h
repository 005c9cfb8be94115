#pragma once
// A small game world for the level-loader tests, in the sandbox: a folder
// for built-in resources (level files written with LevelFile, CSV tables),
// the persistent folder with its preferences, a folder standing in for the
// remote bundle store, and the level tables not read yet.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/ConfigManager.h"
#include "core/GameStatics.h"
#include "engine/assets/Addressables.h"
#include "engine/device/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "flow/GameManager.h"
#include "level_data/DB_Level.pb.h"
#include "level_data/DataLevelExtractor.h"
#include "level_data/LevelFile.h"
#include "online/ServerHub.h"
#include "sdk/TrackingController.h"
#include "tests/support/FakeInternetProbe.h"
#include "tests/support/Sandbox.h"

class LevelWorld : public SandboxTest {
protected:
    using X = DataLevelExtractor;

    void SetUp() override {
        std::filesystem::create_directories(data());
        std::filesystem::create_directories(remote());
        engine::Application::SetDataPath(data().string());
        engine::Addressables::SetRemotePath(remote().string());
        // Online by default, with a connectivity check that never leaves the machine.
        probe_ = std::make_shared<FakeInternetProbe>();
        ServerHub::SetInternetProbe(probe_);
        config_ = ConfigManager::Instance();
        // The config manager's start read the shipped level order: each test
        // writes the tables it reads.
        ResetLevelDataStatics();
        ConfigManager::ResetStatics();
    }

    std::filesystem::path data() const { return sandbox.root() / "data"; }
    std::filesystem::path persistent() const { return sandbox.persistentPath(); }
    std::filesystem::path remote() const { return sandbox.root() / "remote"; }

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

    ConfigManager* config_ = nullptr;
    std::shared_ptr<FakeInternetProbe> probe_;
};
