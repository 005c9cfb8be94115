#include "tools/autoplay/LevelRun.h"

#include "board/controllers/ILevelScreens.h"
#include "board/controllers/LevelController.h"
#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "flow/GameManager.h"
#include "level_data/DB_Level.pb.h"
#include "level_data/DataLevelExtractor.h"

namespace autoplay {

LevelRun::LevelRun(engine::Engine& engine, GameScene::Board& board) : engine_(engine), board_(board) {
    Vornic::ILevelScreens::Install(&screens_);
}

LevelRun::~LevelRun() {
    if (Vornic::ILevelScreens::Installed() == &screens_) Vornic::ILevelScreens::Install(nullptr);
}

void LevelRun::Screens::ShowRevivePopup(ELoseBy cause, std::function<void(bool, float)> result) {
    ++run_.reviveOffers;
    std::optional<float> seconds = run_.reviveAnswer ? run_.reviveAnswer(cause) : std::nullopt;
    if (seconds) {
        result(true, *seconds);
    } else {
        run_.lost_ = true;
        result(false, 0.0f);
    }
}

bool LevelRun::Start(int level) {
    lost_ = false;
    reviveOffers = 0;
    GameManager::CurrentMode = EGameMode::Classic;
    GameManager::CurrentLevel = level;
    GameManager::StateLevelChallenge = 0;
    GameManager::SwitchGameState(EGameState::RUNNING);
    // The board settings every level starts with.
    Vornic::AbsRope::RADIUS = GameManager::kRopeRadius;
    Vornic::AbsRope::MAX_LENGTH = GameManager::kRopeMaxLength;
    Vornic::AbsRope::SCALE_THICKNESS_ROPE = 1.0f;
    Vornic::KnotBase::SCALE_KNOT = 1.0f;
    GameManager::IsModeMiniGame = false;
    bool built = false;
    board_.controller->LoadLevel(level, [&built] { built = true; });
    if (!engine_.RunUntil([&built] { return built; }, kMaxBuildFrames, AutoPlayer::kFrame)) {
        engine::Log::Error("autoplay: level " + std::to_string(level) + " did not finish building");
        return false;
    }
    board_.controller->StartLevel();
    engine_.RunFrames(10, AutoPlayer::kFrame);
    return !board_.controller->listRope.empty();
}

std::optional<bool> LevelRun::Finished() const {
    if (lost_) return false;
    return AutoPlayer::LevelOutcome(*board_.controller);
}

AutoPlayer::Hooks LevelRun::Hooks() {
    AutoPlayer::Hooks hooks;
    hooks.step = [this](float dt) { engine_.Step(dt); };
    hooks.camera = [this] { return board_.camera; };
    hooks.finished = [this] { return Finished(); };
    return hooks;
}

PlayResult LevelRun::Play(float maxSeconds) {
    AutoPlayer player(*board_.controller, Hooks());
    return player.Play(maxSeconds);
}

void LevelRun::Idle(float seconds) {
    engine_.RunFrames(static_cast<int>(seconds / AutoPlayer::kFrame + 0.5f), AutoPlayer::kFrame);
}

void LevelRun::Clear() {
    board_.controller->Clear();
    GameManager::SwitchGameState(EGameState::NONE);
    engine_.RunFrames(2, AutoPlayer::kFrame);
}

int LargestShippedLevel(int& ropes, int lastLevel) {
    int best = 1;
    ropes = 0;
    for (int level = 1; level <= lastLevel; ++level) {
        std::string bundle;
        std::shared_ptr<DB_Level> file = DataLevelExtractor::LoadLevel(level, bundle);
        if (file && file->ropesdata_size() > ropes) {
            ropes = file->ropesdata_size();
            best = level;
        }
    }
    return best;
}

} // namespace autoplay
