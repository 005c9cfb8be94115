#pragma once
// The board half of the game scene holding the stage controller, behind
// level screens that record what the controller asks of them, with the
// automatic player's hands on the current board.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/controllers/LevelStageController.h"
#include "board/controllers/NullLevelScreens.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "flow/GameManager.h"
#include "flow/GameScene.h"
#include "tests/support/Sandbox.h"
#include "tools/autoplay/AutoPlayer.h"

class StageWorld : public SandboxTest {
protected:
    static constexpr float kDt = autoplay::AutoPlayer::kFrame;
    // The level the stage table plays on three boards.
    static constexpr int kStageLevel = 2;

    // The in-level screen is shown; revive offers are recorded and answered
    // by reviveAnswer (declined when it gives nothing).
    class Screens final : public Vornic::NullLevelScreens {
    public:
        std::vector<ELoseBy> revivePopups;
        std::function<std::optional<float>()> reviveAnswer;
        int winSequences = 0;
        std::vector<std::string> plays;
        float shownTime = -1.0f;
        bool ShowIngameScreen() override { return true; }
        void UpdateLevelTime(float time, bool, bool) override { shownTime = time; }
        void ShowRevivePopup(ELoseBy cause, std::function<void(bool, float)> result) override {
            revivePopups.push_back(cause);
            const std::optional<float> seconds = reviveAnswer ? reviveAnswer() : std::nullopt;
            result(seconds.has_value(), seconds.value_or(0.0f));
        }
        void ShowPopupOnWinGame() override { ++winSequences; }
        void Play(const std::string& statePlay) override { plays.push_back(statePlay); }
    };

    void SetUp() override {
        engine::Screen::SetResolution(540, 960, false);
        Vornic::ILevelScreens::Install(&screens_);
        board_ = GameScene::BuildBoard(true, GameScene::Options{.stageController = true});
        stage_ = board_.stage;
    }

    void TearDown() override {
        Vornic::ILevelScreens::Install(nullptr);
        engine::Object::DestroyImmediate(board_.root);
    }

    // Loads the level under the time rule and steps until its first board is
    // built; the number of onDone calls is kept.
    bool Load(int level, int timeRule = 0) {
        GameManager::CurrentMode = EGameMode::Classic;
        GameManager::CurrentLevel = level;
        GameManager::PersonalizeLevelStageType = timeRule;
        GameManager::SwitchGameState(EGameState::RUNNING);
        loaded_ = 0;
        stage_->LoadLevel(level, [this] { ++loaded_; });
        return engine_.RunUntil([this] { return loaded_ > 0; }, 1200, kDt) && (engine_.RunFrames(60, kDt), true);
    }

    // The board number the controller is on.
    static int Board() { return GameManager::CurrentStageLevel; }

    // Hands on the stage controller's board; the play ends when `done` holds.
    autoplay::AutoPlayer Player(std::function<bool()> done) {
        autoplay::AutoPlayer::Hooks hooks;
        hooks.step = [this](float dt) { engine_.Step(dt); };
        hooks.camera = [this] { return board_.camera; };
        hooks.finished = [done = std::move(done)]() -> std::optional<bool> {
            if (done()) return true;
            return std::nullopt;
        };
        return autoplay::AutoPlayer(*stage_, std::move(hooks));
    }

    // Plays the current board until its last rope is pulled.
    autoplay::PlayResult ClearBoard(float maxSeconds = 200.0f) {
        const int board = Board();
        return Player([this, board] { return Board() != board || stage_->isEndState; }).Play(maxSeconds);
    }

    // Steps until the board after `board` is built and can be played.
    bool WaitForBoard(int board) {
        return engine_.RunUntil(
            [this, board] { return Board() == board && !stage_->isEndState && !stage_->listRope.empty(); }, 1200,
            kDt);
    }

    Screens screens_;
    GameScene::Board board_;
    Vornic::LevelStageController* stage_ = nullptr;
    int loaded_ = 0;
};
