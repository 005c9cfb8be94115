#pragma once
// The level controller of a level made of several boards in a row (stages)
// under one countdown: when the last rope of a board is pulled, the next
// board is built in its place and play goes on; after the last board the
// level is won.
//
// The boards and the time rule come from the level's row of the stage table
// (LevelStageTable) and the game manager's PersonalizeLevelStageType:
//   0  the row's TimeTotal at the first board; later boards keep what is left;
//   1  the sum of every board's time at the first board; later boards keep
//      what is left;
//   2  (and any other) each board starts with its own time.
// A board's time is its configuration row's TimeLimit, or its personalised
// time when the row has period times and the player's record picks one.
// Every rule plays each board's own level file. A level without a row in
// the stage table is played as one board of its own level file and time.
//
// Each board has its own holder object ("StateHolder_{n}") with its own
// object and hole holders, and the rope solver moves under the newest one.
// The holes of a finished board stay on screen until the next board is
// built; then they go back to the hole pool and the old holder is destroyed.
//
// The game scene holds it in place of the classic controller when asked
// (GameScene::Options::stageController); it then plays every level the game
// manager starts. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/controllers/AbsLevelController.h"
#include "board/controllers/AbsLevelGenerate.h"
#include "board/controllers/AbsLevelHandleSelect.h"
#include "board/controllers/AbsLevelHandleTimer.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/loop/Engine.h"
#include "level_data/DB_LevelConfig.h"
#include "level_data/DB_LevelStageConfig.h"

// Messages of the level file (level_data/DB_Level.proto).
class DB_Level;

namespace engine {
struct Prefab;
}

namespace Vornic {

class BackgroundChanger;

class LevelStageController : public AbsLevelController {
    COMPONENT(Vornic, LevelStageController)
public:
    // The pause between the win check of a board and the build of the next.
    static constexpr float kNextBoardDelay = 0.2f;
    // Seconds a revive gives on top of its offer when it lifts the countdown.
    static constexpr float kReviveExtra = 0.8f;
    // The clock sound stops this long after the time has run out.
    static constexpr float kClockStopDelay = 0.1f;
    // Length of the bonus-time animation on the in-level screen.
    static constexpr float kBonusAnimSeconds = 0.5f;
    // A board whose configuration gives no time is played with this many seconds.
    static constexpr float kDefaultTimeLimit = 100.0f;

    // The parts (set in the scene, or found among the children at Initialize).
    engine::Ref<AbsLevelHandleSelect> handleSelect;
    engine::Ref<AbsLevelGenerate> levelGenerate;
    engine::Ref<AbsLevelHandleTimer> handleTimer;
    engine::Ref<BackgroundChanger> backgroundChanger;
    // The solver template; without one a plain solver with its stepper is made.
    const engine::Prefab* solverTemplate = nullptr;
    // The win and loss sounds (names in the common sound table).
    std::string SFX_Complete = "SFX_Win_Level";
    std::string SFX_Lose = "SFX_Lose_Level";

    bool hasRegisterEvent = false;
    // The current board is finished, or the time ran out.
    bool isEndState = false;
    // One configuration row per board (none where a board has no row).
    std::vector<std::optional<DB_LevelConfig>> levelConfig;
    // One level file per board, filled as the boards are loaded.
    std::vector<std::shared_ptr<DB_Level>> levelData;
    std::optional<DB_LevelStageConfig> levelStageConfig;
    // The in-level screen was shown at Initialize.
    bool ingameScreen = false;
    // The holders of the current board.
    engine::Ref<engine::Transform> _objectHolder;
    engine::Ref<engine::Transform> _pointHolder;
    // The holder object of the current and of the previous board.
    engine::Ref<engine::GameObject> currentStateHolder;
    engine::Ref<engine::GameObject> prevStateHolder;
    // The parts in registration order.
    std::vector<engine::Ref<engine::Component>> components;
    // The number of boards of the level.
    int StageMax = 0;
    // Hidden, and played, when the next board comes in (set in the scene).
    engine::Ref<engine::GameObject> obj;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;

    void Initialize() override;
    void LoadLevel(int level, std::function<void()> onDone) override;
    void StartLevel() override {}
    void StartLevelFirst() override {}
    void Deactive() override;
    void Clear() override;
    bool CanHandleSelect() override;
    void DecreaseMoveCount() override {}
    void OnFinishLevel(bool isWin, const std::string& loseBy, float timeDelay, ELoseBy typeLose) override;
    void UpdateTimer() override;
    void Revive(float timeBonus) override;
    void BonusTime(int x, bool isShowNoti) override;
    engine::Transform* ObjectHolder() override { return _objectHolder.get(); }
    engine::Transform* PointHolder() override { return _pointHolder.get(); }

    // After a pulled rope: once no rope is active, the next board, or the
    // level's win after the last one.
    void CheckWin(AbsRope* rope);
    // The seconds a board is played with under the rules that give each
    // board its own time.
    float StageTime(int stage) const;

protected:
    void OnDestroy() override;

private:
    void RegisterEvents();
    void RemoveEvents();
    void LoadStage(std::function<void()> onBuilt);
    void NextStage();
    void FinishLevel();
    void WinLevel();
    void OnReviveResult(bool revived, float seconds);
    void RefreshTimeDisplay();
    template <class Controller>
    friend void ShowBonusTime(Controller* controller, int seconds, bool withNotice);

    engine::EventToken tokenCheckWin_ = engine::kNoEventToken;
    engine::EventToken tokenPause_ = engine::kNoEventToken;
    engine::EventToken tokenResume_ = engine::kNoEventToken;
    // The holes of the finished board, returned to the pool once the next is built.
    std::vector<engine::Ref<PinPoint>> previousPoints_;
    // The level load number; a callback of an older load finds it changed.
    int attempt_ = 0;
};

} // namespace Vornic
