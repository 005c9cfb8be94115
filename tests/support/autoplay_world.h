#pragma once
// The board half of the real game scene with the automatic player's level
// runner, in the sandbox.

#include <gtest/gtest.h>

#include <memory>

#include "board/controllers/LevelController.h"
#include "engine/device/Application.h"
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
