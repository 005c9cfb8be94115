#pragma once
// The board half of the real game scene with the automatic player's level
// runner, in the sandbox.

#include <gtest/gtest.h>

#include <memory>

#include "board/controllers/LevelController.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "flow/GameScene.h"
#include "tests/support/Sandbox.h"
#include "tools/autoplay/LevelRun.h"

class AutoplayWorld : public SandboxTest {
protected:
    void SetUp() override {
        board_ = GameScene::BuildBoard();
        run_ = std::make_unique<autoplay::LevelRun>(engine_, board_);
    }

    void TearDown() override {
        run_.reset();
        engine::Object::DestroyImmediate(board_.root);
    }

    GameScene::Board board_;
    std::unique_ptr<autoplay::LevelRun> run_;
};

// The same board on a 540 x 960 screen, as the window shows it, counting the
// knot moves the board accepts.
class WindowBoardWorld : public AutoplayWorld {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    void SetUp() override {
        engine::Screen::SetResolution(kWidth, kHeight, false);
        AutoplayWorld::SetUp();
        moved_ = Vornic::AbsLevelController::OnKnotMoved.Subscribe([this] { ++moves_; });
    }
    void TearDown() override {
        Vornic::AbsLevelController::OnKnotMoved.Unsubscribe(moved_);
        AutoplayWorld::TearDown();
    }

    int moves_ = 0;

private:
    engine::EventToken moved_ = engine::kNoEventToken;
};

// The window board with a tutorial's level file chosen for the next level,
// as the tutorial driver chooses it at an unlock level; the choice is cleared
// after each test.
class TutorialFileWorld : public WindowBoardWorld {
protected:
    void TearDown() override {
        GameManager::CurrentTutorial = -1;
        GameManager::IsLoadLevelTutorial = false;
        GameManager::IsUseNewTut = false;
        WindowBoardWorld::TearDown();
    }

    static void ChooseTutorialFile(int tutorial, bool useNew) {
        GameManager::CurrentTutorial = static_cast<decltype(GameManager::CurrentTutorial)>(tutorial);
        GameManager::IsLoadLevelTutorial = true;
        GameManager::IsUseNewTut = useNew;
    }
};
