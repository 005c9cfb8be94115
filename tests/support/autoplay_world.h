#pragma once
// The board half of the real game scene with the automatic player's level
// runner, in a fresh data folder per test.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "board/controllers/LevelController.h"
#include "engine/device/Application.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/DOTween.h"
#include "flow/GameManager.h"
#include "flow/GameScene.h"
#include "tools/autoplay/LevelRun.h"

class AutoplayWorld : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() /
                ("autoplay-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        savedDataPath_ = engine::Application::persistentDataPath();
        engine::Application::SetPersistentDataPath(root_.string());
        engine::PlayerPrefs::Open((root_ / engine::PlayerPrefs::kFileName).string());
        engine_ = std::make_unique<engine::Engine>();
        board_ = GameScene::BuildBoard();
        run_ = std::make_unique<autoplay::LevelRun>(*engine_, board_);
    }

    void TearDown() override {
        run_.reset();
        engine::Object::DestroyImmediate(board_.root);
        engine::DOTween::KillAll();
        engine_.reset();
        GameManager::SwitchGameState(EGameState::NONE);
        engine::PlayerPrefs::Close();
        engine::Application::SetPersistentDataPath(savedDataPath_);
        std::filesystem::remove_all(root_);
    }

    std::filesystem::path root_;
    std::string savedDataPath_;
    std::unique_ptr<engine::Engine> engine_;
    GameScene::Board board_;
    std::unique_ptr<autoplay::LevelRun> run_;
};

