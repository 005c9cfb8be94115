#pragma once
// The level controller of the daily challenge: plays the level of one day of
// the month's calendar on a board whose holes are coloured, where a rope
// leaves only when its knots stand in holes of its own colour (the
// FreeRopeHandleDailyChallenge part).
//
// The day's level comes from the DailyChallengeManager; the level file and
// configuration row are the daily-challenge ones (the game mode says so). The
// difficulty is always 0, a level without a time limit gets 100 s, the first
// daily level of a new player opens with its tutorial once. A win completes
// the day and opens the finish screen (no level-finished event, no hearts,
// no battle-pass points, no ranking update); a loss offers the revive, and
// without one counts an attempt of the day and returns to the menu with the
// calendar open.
//
// The game flow instantiates it from its template under the game manager
// (GameManager::PlayDailyChallenge), and Deactive destroys it. Its parts are
// the fields below; one left empty is found among the object's children at
// Initialize. It reaches the screens through ILevelScreens::Current().
//
// Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/controllers/AbsLevelController.h"
#include "board/controllers/LevelControllerLookups.h"
#include "board/controllers/AbsLevelGenerate.h"
#include "board/controllers/AbsLevelHandleSelect.h"
#include "board/controllers/AbsLevelHandleTimer.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/loop/Engine.h"
#include "level_data/DB_LevelConfig.h"

class DB_Level;
class DailyChallengeManager;

namespace Vornic {

class BackgroundChanger;

class LevelControllerDailyChallenge : public AbsLevelController {
    COMPONENT(Vornic, LevelControllerDailyChallenge)
public:
    // A level whose time limit is 0 or less is played with this many seconds.
    static constexpr float kDefaultTimeLimit = 100.0f;
    // A revive sets the clock this much above the revive's seconds.
    static constexpr float kReviveExtraSeconds = 0.8f;
    // The solver stops stepping this long after the level ends or the game pauses.
    static constexpr float kSolverStopDelay = 0.5f;
    // Seconds between two booster hints.
    static constexpr float kBoosterNavInterval = 5.0f;
    // Length of the bonus-time flight to the clock.
    static constexpr float kBonusAnimSeconds = 0.5f;
    // The level type this mode reports.
    static constexpr int kLevelType = 5;
    // The level whose first play shows the tutorial.
    static constexpr int kTutorialLevel = 1;

    // The parts (editor-set, or found at Initialize).
    engine::Ref<AbsLevelHandleSelect> handleSelect;
    engine::Ref<AbsLevelHandleTimer> handleTimer;
    engine::Ref<AbsLevelGenerate> levelGenerate;
    engine::Ref<BackgroundChanger> backgroundChanger;
    // The win and loss sounds (names in the common sound table).
    std::string SFX_Complete = "SFX_Win_Level";
    std::string SFX_Lose = "SFX_Lose_Level";

    engine::Ref<engine::Transform> _objectHolder;
    engine::Ref<engine::Transform> _pointHolder;
    bool isEnded = false;
    // This mode has no move limit.
    int moveCount = -1;
    float boosterNavTimer = 0.0f;
    std::optional<DB_LevelConfig> levelConfig;
    std::shared_ptr<DB_Level> levelData;
    // The in-level screen was shown at load.
    bool ingameScreen = false;
    // The parts in registration order.
    std::vector<engine::Ref<engine::Component>> components;
    bool hasRegisterEvent = false;
    // The day of the month being played.
    int day = 0;
    // The pending switch-off of the solver's stepping.
    engine::DelayedCallId tw1 = 0;

    void Initialize() override;
    // Plays the level of that day.
    void LoadLevel(int level, std::function<void()> onDone) override;
    void StartLevel() override;
    void StartLevelFirst() override;
    void Deactive() override;
    void Clear() override;
    bool CanHandleSelect() override;
    void DecreaseMoveCount() override;
    void OnFinishLevel(bool isWin, const std::string& loseBy, float timeDelay, ELoseBy typeLose) override;
    void UpdateTimer() override;
    void Revive(float timeBonus) override;
    void BonusTime(int x, bool isShowNoti) override;
    engine::Transform* ObjectHolder() override;
    engine::Transform* PointHolder() override;

    void CheckWin(AbsRope* rope);
    // Switches the solver's stepping: on at once, off kSolverStopDelay later.
    void SetStateUpdateSolver(bool enabled);
    bool IsLockedKnotExist() const;
    // Redraws the clock from the countdown.
    void RefreshTimeDisplay();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // The level the calendar hands the day (the day itself without a manager).
    int LevelOfDay() const;
    static DailyChallengeManager* Manager();
    void RegisterLoadEvents();
    void RemoveLoadEvents();
    void OnBoardBuilt();
    void RaiseLoadLevelComplete();
    void HandleBooster(float dt);
    void HandleBoosterHint(float dt);
    void Win(const std::string& loseBy);
    void Lose(const std::string& loseBy, ELoseBy typeLose);
    void OnReviveResult(bool revived, float seconds, const std::string& loseBy);
    void onPauseGame();
    void onResumeGame();

    std::function<void()> onDone_;
    // The level-load subscriptions (pulls, booster ends, pause and resume).
    controllers::LoadEvents loadEvents_;
    // The attempt number; a callback of an older attempt finds it changed.
    int attempt_ = 0;
};

} // namespace Vornic
