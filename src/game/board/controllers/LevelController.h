#pragma once
// The level controller of the classic mode: plays one classic level from its
// level file to a win or a loss. It loads the level's data and time limit,
// keeps the rope solver, has the board builder lay out the board, starts the
// level with the difficulty banner and the start-of-level time offers, runs
// freeze time and the booster hints, checks for a win after each pulled
// rope, and ends the attempt: a win with its bookkeeping everywhere else, or
// a loss by time, grass or bomb with the revive offer of that cause.
//
// Its five parts (touch input, builder, free-rope detector, shuffle, timer)
// are the fields below; a field left empty when Initialize runs is filled
// with the first such part among the components of the controller's object
// and its children.
//
// The screens, popups and the play flow around a level live elsewhere; the
// controller reaches them through ILevelScreens::Current(), which the game
// scene installs. Without installed screens the level plays as in a game
// without screens: a step that waits for a screen goes on at once.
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
#include "board/controllers/ILevelControllerComponent.h"
#include "core/EBoosterType.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/loop/Engine.h"
#include "level_data/DB_LevelConfig.h"
#include "level_data/DB_LevelOrder.h"

// Messages of the level file (level_data/DB_Level.proto).
class DB_Level;
class DB_Map;

class RollingDoorMechanicManager;

namespace engine {
struct Prefab;
}

namespace Myapi {
enum class LevelPassStatus;
}

namespace Vornic {

class BackgroundChanger;

class LevelController : public AbsLevelController {
    COMPONENT(Vornic, LevelController)
public:
    // A level whose time limit is 0 or less is played with this many seconds.
    static constexpr float kDefaultTimeLimit = 100.0f;
    // The solver stops stepping this long after an attempt ends or the game pauses.
    static constexpr float kSolverStopDelay = 0.5f;
    // Seconds between two booster hints.
    static constexpr float kBoosterNavInterval = 15.0f;
    // Above this many seconds left the freeze-time button is not hinted.
    static constexpr float kFreezeHintMaxTime = 30.0f;
    // Length of the bonus-time animation on the in-level screen.
    static constexpr float kBonusAnimSeconds = 0.5f;
    // The streak bonus's completion follows its animation after this long.
    static constexpr float kStreakCompleteDelay = 0.1f;
    // The tutorials of the level start: free bonus seconds, and bonus seconds
    // bought with the gold button guided.
    static constexpr int kTutorialFreeBonusTime = 6;
    static constexpr int kTutorialBuyBonusTime = 7;

    // A classic win, with the level's difficulty.
    static inline engine::Event<int> OnWinLevelDifficult;
    // The end of LoadLevel.
    static inline engine::Event<> OnLoadLevel;
    // A classic loss is shown (also raised by the settings popup's leave and retry).
    static inline engine::Event<> OnLoseLevel;

    // The parts (editor-set, or found at Initialize).
    engine::Ref<AbsLevelHandleSelect> handleSelect;
    engine::Ref<AbsLevelHandleTimer> handleTimer;
    engine::Ref<AbsLevelGenerate> levelGenerate;
    engine::Ref<RollingDoorMechanicManager> _rollingDoorMechanicManager;
    engine::Ref<BackgroundChanger> backgroundChanger;
    // The solver template; without one a plain solver with its stepper is made.
    const engine::Prefab* solverTemplate = nullptr;
    // The win and loss sounds (names in the common sound table).
    std::string SFX_Complete = "SFX_Win_Level";
    std::string SFX_Lose = "SFX_Lose_Level";

    engine::Ref<engine::Transform> _objectHolder;
    engine::Ref<engine::Transform> _pointHolder;
    int personalizationTime = 0;
    bool hasRegisterEvent = false;
    bool isEnded = false;
    float timeCacheLog = 0.0f;
    float boosterNavTimer = 0.0f;
    std::optional<DB_LevelConfig> levelConfig;
    std::shared_ptr<DB_Level> levelData;
    std::optional<DB_LevelOrder> levelOrder;
    // The in-level screen was shown at load.
    bool ingameScreen = false;
    // The parts in registration order.
    std::vector<engine::Ref<engine::Component>> components;
    // The ropes of the board, counted once the builder has made them all.
    int total_items = 0;
    // The pending switch-off of the solver's stepping.
    engine::DelayedCallId tw1 = 0;

    void Initialize() override;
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
    void LogLevelExit(const std::string& play_type) override;

    // Switches the solver's stepping: on at once, off kSolverStopDelay later.
    void SetStateUpdateSolver(bool enabled);
    // After a pulled rope: a win once no rope is active any more.
    void CheckWin(AbsRope* rope);
    void BonusTimeStreak(int x, bool isShowNoti, float timeStreak, int streakIndex, std::function<void()> onCompleted);
    bool IsLockedKnotExist() const;
    void SetTimer(int time);
    // Seconds played: the starting countdown plus every bonus, minus what is left.
    float GetPlayTime() const;
    // The pulled-rope order as "3, 0, 5" (empty when none).
    std::string GetRopeSequence() const;
    int GetIndexRopeClear() const { return static_cast<int>(listRopeSequence.size()); }
    int clear_items() const { return GetIndexRopeClear(); }
    // Whether the flip board must be disabled now.
    bool IsHaveMechanicKnotErrorShuffe() const;

    // Analytics values.
    int AnalyticsLevel() const;
    int AnalyticsLevelUse() const;
    int AnalyticsLevelType() const;
    std::string AnalyticsPlayType() const;
    std::string AnalyticsMode() const;
    float AnalyticsRequireTime() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RegisterLoadEvents();
    void RemoveLoadEvents();
    void OnBoardBuilt();
    void RefreshTimeDisplay();
    template <class Controller>
    friend void ShowBonusTime(Controller* controller, int seconds, bool withNotice);
    void RaiseLoadLevelComplete();
    void StepBoosterHint();
    void ContinueFinish(bool isWin, const std::string& loseBy, float timeDelay, ELoseBy typeLose);
    void Win(const std::string& loseBy);
    void Lose(const std::string& loseBy, ELoseBy typeLose);
    void OnReviveResult(bool revived, float seconds, const std::string& loseBy, ELoseBy typeLose);
    void LogLevelEnd(const std::string& result, const std::string& reason);
    // The SDK layer's level tracker: the level opens once it has started and
    // closes at its end, each time with its record for the event log.
    void OpenLevelInSdk();
    void CloseLevelInSdk(Myapi::LevelPassStatus status, const std::string& where);
    void CheckShuffeAfterPull(AbsRope* rope);
    void onPauseGame();
    void onResumeGame();

    std::function<void()> onDone_;
    // The level-load subscriptions (pulls, booster ends, pause and resume).
    controllers::LoadEvents loadEvents_;
    engine::EventToken tokenShuffeCheck_ = engine::kNoEventToken;
    engine::EventToken settingToHome = engine::kNoEventToken;
    engine::EventToken retry = engine::kNoEventToken;
    engine::EventToken tokenLoadComplete_ = engine::kNoEventToken;
    // A channel delivers its current value at once on subscription; that
    // first delivery is not a notification.
    bool subscribing_ = false;
    // The attempt number; a callback of an older attempt finds it changed.
    int attempt_ = 0;
    // This attempt was opened in the SDK layer's level tracker and not closed yet.
    bool levelOpenInSdk_ = false;
};

} // namespace Vornic
