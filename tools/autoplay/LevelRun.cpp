/*
 * Drives one board level from loading to its outcome, stepping the engine itself in frames of
 * AutoPlayer::kFrame. The constructor installs the run's own screens, so a loss or a declined
 * revive reported by the controller lands in lost_, which Finished() reads before it asks for the
 * controller's outcome. Start or StartDaily comes before Play, and Clear before the next level:
 * daily_ decides which controller Active() returns, and Start leaves it untouched.
 */
#include "tools/autoplay/LevelRun.h"

#include "board/controllers/ILevelScreens.h"
#include "board/controllers/LevelController.h"
#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "engine/assets/Prefab.h"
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
    // The installed pointer would dangle once screens_ is destroyed; screens that something else
    // has installed since are left in place.
    if (Vornic::ILevelScreens::Installed() == &screens_) Vornic::ILevelScreens::Install(nullptr);
}

void LevelRun::Screens::ShowRevivePopup(ELoseBy cause, std::function<void(bool, float)> result) {
    ++run_.reviveOffers;
    // Without an answer function the offer counts as declined.
    std::optional<float> seconds = run_.reviveAnswer ? run_.reviveAnswer(cause) : std::nullopt;
    if (seconds) {
        result(true, *seconds);
    } else {
        // Set before the callback, so Finished() already reports the loss while the controller
        // handles the refusal.
        run_.lost_ = true;
        result(false, 0.0f);
    }
}

namespace {

// The board settings every level starts with.
void ResetBoardSettings() {
    GameManager::StateLevelChallenge = 0;
    GameManager::SwitchGameState(EGameState::RUNNING);
    // These are statics shared by all levels of the process, so a value changed during one level
    // would otherwise carry into the next.
    Vornic::AbsRope::RADIUS = GameManager::kRopeRadius;
    Vornic::AbsRope::MAX_LENGTH = GameManager::kRopeMaxLength;
    Vornic::AbsRope::SCALE_THICKNESS_ROPE = 1.0f;
    Vornic::KnotBase::SCALE_KNOT = 1.0f;
    GameManager::IsModeMiniGame = false;
}

} // namespace

bool LevelRun::Start(int level) {
    GameManager::CurrentMode = EGameMode::Classic;
    GameManager::CurrentLevel = level;
    return LoadAndStart(level, "level");
}

bool LevelRun::StartDaily(int day) {
    GameManager::CurrentMode = EGameMode::DailyChallenge;
    const engine::Prefab* prefab = engine::Prefabs::Find(GameManager::kPathControllerDailyChallenge);
    daily_ = prefab ? engine::Instantiate<Vornic::LevelControllerDailyChallenge>(*prefab) : nullptr;
    if (!daily_) {
        engine::Log::Error("autoplay: the game has no daily-challenge controller");
        return false;
    }
    daily_->Initialize();
    return LoadAndStart(day, "day");
}

Vornic::AbsLevelController& LevelRun::Active() const {
    if (daily_) return *daily_;
    return *board_.controller;
}

bool LevelRun::LoadAndStart(int level, const char* what) {
    lost_ = false;
    reviveOffers = 0;
    ResetBoardSettings();
    bool built = false;
    Active().LoadLevel(level, [&built] { built = true; });
    // Building may stretch over several frames, so the engine runs until the callback sets the
    // flag or the frame limit is reached.
    if (!engine_.RunUntil([&built] { return built; }, kMaxBuildFrames, AutoPlayer::kFrame)) {
        engine::Log::Error(std::string("autoplay: ") + what + " " + std::to_string(level) + " did not finish building");
        return false;
    }
    Active().StartLevel();
    engine_.RunFrames(10, AutoPlayer::kFrame);
    // A level that has no ropes after these ten frames counts as not started.
    return !Active().listRope.empty();
}

std::optional<bool> LevelRun::Finished() const {
    if (lost_) return false;
    if (daily_) return AutoPlayer::LevelOutcome(*daily_);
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
    AutoPlayer player(Active(), Hooks());
    return player.Play(maxSeconds);
}

void LevelRun::Idle(float seconds) {
    // Adding 0.5 rounds to the nearest whole frame: 2.6 frames become 3, 2.4 become 2.
    engine_.RunFrames(static_cast<int>(seconds / AutoPlayer::kFrame + 0.5f), AutoPlayer::kFrame);
}

void LevelRun::Clear() {
    if (daily_) {
        daily_->Deactive();
        // From here Active() returns the classic controller again.
        daily_ = nullptr;
    } else {
        board_.controller->Clear();
    }
    GameManager::SwitchGameState(EGameState::NONE);
    engine_.RunFrames(2, AutoPlayer::kFrame);
}

int LargestShippedLevel(int& ropes, int lastLevel) {
    int best = 1;
    ropes = 0;
    for (int level = 1; level <= lastLevel; ++level) {
        std::string bundle;
        std::shared_ptr<DB_Level> file = DataLevelExtractor::LoadLevel(level, bundle);
        // The strict comparison keeps the earliest level on a tie: rope counts 4, 7, 7 give level
        // 2 with 7 ropes. Levels that fail to load are skipped.
        if (file && file->ropesdata_size() > ropes) {
            ropes = file->ropesdata_size();
            best = level;
        }
    }
    return best;
}

} // namespace autoplay
