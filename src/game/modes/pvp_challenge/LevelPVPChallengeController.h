#pragma once
// The level controller of the PvP challenge: plays the mode's one level on
// the rope board. The player's score is the time the level took; a win hands
// over to the challenge result (the waiting view of a player's challenge, an
// immediate result of a bot's challenge) instead of the win screen, and a
// time-out offers the mode's own revive popup. Every load moves the mode on
// to its next level, whatever the outcome.
//
// The game flow instantiates it from its template under the game manager
// (GameManager::PlayPvPChallenge), and Deactive destroys it.
//
// Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/controllers/AbsLevelController.h"
#include "board/controllers/AbsLevelGenerate.h"
#include "board/controllers/AbsLevelHandleSelect.h"
#include "board/controllers/AbsLevelHandleTimer.h"
#include "board/controllers/LevelControllerLookups.h"
#include "engine/core/Ref.h"
#include "engine/loop/Engine.h"
#include "level_data/DB_LevelConfig.h"
#include "level_data/DB_LevelOrderPVPChallenge.h"

class DB_Level;

namespace Vornic {

class BackgroundChanger;

class LevelPVPChallengeController : public AbsLevelController {
    COMPONENT(Vornic, LevelPVPChallengeController)
public:
    static constexpr float kDefaultTimeLimit = 100.0f;
    // A revive sets the clock this much above the revive's seconds; the
    // extra is played but not counted in the player's time.
    static constexpr float kReviveExtraSeconds = 0.8f;
    static constexpr float kSolverStopDelay = 0.5f;
    static constexpr float kBoosterNavInterval = 5.0f;
    static constexpr float kBonusAnimSeconds = 0.5f;

    engine::Ref<AbsLevelHandleSelect> handleSelect;
    engine::Ref<AbsLevelHandleTimer> handleTimer;
    engine::Ref<AbsLevelGenerate> levelGenerate;
    engine::Ref<BackgroundChanger> backgroundChanger;
    std::string SFX_Complete = "SFX_Win_Level";
    std::string SFX_Lose = "SFX_Lose_Level";

    engine::Ref<engine::Transform> _objectHolder;
    engine::Ref<engine::Transform> _pointHolder;
    bool isEnded = false;
    float boosterNavTimer = 0.0f;
    std::optional<DB_LevelConfig> levelConfig;
    std::shared_ptr<DB_Level> levelData;
    std::optional<DB_LevelOrderPVPChallenge> levelOrder;
    bool ingameScreen = false;
    std::vector<engine::Ref<engine::Component>> components;
    bool hasRegisterEvent = false;
    engine::DelayedCallId tw1 = 0;
    // The starting countdown plus every revive's and bonus's seconds.
    float timeTotalLevel = 0.0f;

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

    void SetTimer(int seconds);
    void CheckWin(AbsRope* rope);
    void SetStateUpdateSolver(bool enabled);
    bool IsLockedKnotExist() const;
    void RefreshTimeDisplay();

    // The player's time: the time used rounded to hundredths, halves to even.
    static float PlayerTime(float timeTotal, float timeLeft);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void RegisterLoadEvents();
    void RemoveLoadEvents();
    void OnBoardBuilt();
    void HandleBoosterHint(float dt);
    void Win(const std::string& loseBy);
    void ShowResult();
    void Lose(const std::string& loseBy);
    void OnReviveResult(bool revived, float seconds, const std::string& loseBy);

    std::function<void()> onDone_;
    controllers::LoadEvents loadEvents_;
    int attempt_ = 0;
};

} // namespace Vornic
