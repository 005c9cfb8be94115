#pragma once
// A fresh device for the configuration: the sandbox (an empty persistent
// folder with its own preference file, an engine), and a ConfigManager
// created on demand (created again to play the next launch).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/ConfigManager.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/prefs/PlayerPrefs.h"

// Warnings, errors and exceptions a capture holds.
inline int Problems(const engine::LogCapture& log) {
    return log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error) +
           log.Count(engine::LogLevel::Exception);
}
#include "flow/GameManager.h"
#include "sdk/GameRes.h"
#include "sdk/Level_type.h"
#include "tests/support/Sandbox.h"

class ConfigManagerTest : public SandboxTest {
protected:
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

    std::filesystem::path File(std::string_view name) const { return sandbox.persistentPath() / std::string(name); }
    bool HasFile(std::string_view name) const { return std::filesystem::exists(File(name)); }
    std::string Slurp(std::string_view name) const {
        std::ifstream in(File(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    ConfigManager* config_ = nullptr;
};
