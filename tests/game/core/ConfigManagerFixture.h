#pragma once
// A fresh device for the configuration: an empty persistent folder with its
// own preference file, one engine, and a ConfigManager created on demand
// (created again to play the next launch).

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/ConfigManager.h"
#include "engine/device/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/GameManager.h"
#include "sdk/GameRes.h"
#include "sdk/Level_type.h"

class ConfigManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() /
                ("config-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "data");
        engine::Application::SetPersistentDataPath((root_ / "data").string());
        engine::PlayerPrefs::Open((root_ / engine::PlayerPrefs::kFileName).string());
        zentrik::sdk::GameRes::lvCommon = -1;
        GameManager::CurrentLevel = 0;
    }

    void TearDown() override {
        if (config_) engine::Object::DestroyImmediate(config_->gameObject());
        config_ = nullptr;
        zentrik::sdk::GameRes::lvCommon = -1;
        GameManager::CurrentLevel = 0;
        engine::PlayerPrefs::Close();
        std::filesystem::remove_all(root_);
    }

    // The manager of this launch, created on first use.
    ConfigManager& Config() {
        if (!config_) config_ = ConfigManager::Instance();
        return *config_;
    }

    // Ends this launch's manager; the next Config() is the next launch's.
    void Relaunch() {
        if (config_) engine::Object::DestroyImmediate(config_->gameObject());
        config_ = nullptr;
    }

    static void SetPlayerLevel(int level) { zentrik::sdk::GameRes::SetLevel(zentrik::sdk::Level_type::Normal, level); }

    std::filesystem::path File(std::string_view name) const { return root_ / "data" / std::string(name); }
    bool HasFile(std::string_view name) const { return std::filesystem::exists(File(name)); }
    std::string Slurp(std::string_view name) const {
        std::ifstream in(File(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    engine::Engine engine_;
    std::filesystem::path root_;
    ConfigManager* config_ = nullptr;
};
