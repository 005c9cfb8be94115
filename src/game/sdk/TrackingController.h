#pragma once
// Level play tracking: per stage of the level, the seconds since the player
// first touched the board (totalDurations) and those of them not spent
// paused (durationsPlays), plus the level's reported limits. All of its
// state is class-wide; no instance is needed. Main thread only.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "flow/EGameMode.h"
#include "sdk/DataTrackingRopeAction.h"

class TrackingController : public engine::Component {
    COMPONENT(, TrackingController)
public:
    // The seconds counter ticks once per this many real seconds.
    static constexpr float kCountStepSeconds = 1.0f;

    // The predicted challenge score of the level-challenge level being
    // played; -1 while no such level is loaded.
    static inline float PeriodLevelChallenge = -1.0f;
    // Slots per array (one stage per level in every mode).
    static inline int numOfStageLevel = 1;
    // Seconds counted while not paused, and all seconds counted, per stage.
    static inline std::vector<int> durationsPlays = std::vector<int>(1, 0);
    static inline std::vector<int> totalDurations = std::vector<int>(1, 0);
    // The limits the level controllers report, per stage.
    static inline std::vector<int> requireTimes = std::vector<int>(1, 0);
    static inline std::vector<int> personalizationTime = std::vector<int>(1, 0);
    static inline std::vector<int> ropeTotals = std::vector<int>(1, 0);
    static inline std::vector<int> bonus_time = std::vector<int>(1, 0);
    // Per-stage rope handling and move counts; nothing creates them.
    static inline std::vector<std::vector<DataTrackingRopeAction>> ropeActions;
    static inline std::vector<int> moveTotals;
    static inline std::vector<int> moveRemains;
    // The seconds counter runs; the game is paused.
    static inline bool isCounttime = false;
    static inline bool isPauseGame = false;

    // A level loads: fresh zeroed stores, the counter stopped.
    static void OnStartGame(float time, float personalization_time, const std::string& playType);
    // The first touch of a level: starts the seconds counter unless it runs.
    static void StartCountTime();
    static void OnPauseGame() { isPauseGame = true; }
    static void OnResumeGame() { isPauseGame = false; }
    // A level's end, won or lost for good, as every level controller
    // reports it: the player's progress as it now stands becomes the
    // preference store's last good copy.
    static void OnEndGame(bool isWin, const std::string& lose_by);
    // Moments the level controllers and the settings popup report; nothing
    // is kept of them.
    static void SetBonusTime(int /*v*/) {}
    static void OnBackToMenu() {}
    static void OnReplay() {}
    // Stops the seconds counter at its next tick.
    static void StopCountTime() { isCounttime = false; }
    // Drops the stores (the personalisation times stay).
    static void ClearTracking();
    static const std::vector<int>& GetDurationsPlay() { return durationsPlays; }
    static const std::vector<int>& GetTotalDuration() { return totalDurations; }
    static const std::vector<int>& GetRequireTimes() { return requireTimes; }
    static const std::vector<int>& GetPersonalizationTime() { return personalizationTime; }
    static const std::vector<int>& GetRopeTotal() { return ropeTotals; }
    static const std::vector<std::vector<DataTrackingRopeAction>>& GetRopeActions() { return ropeActions; }
    static const std::vector<int>& GetTotalMove() { return moveTotals; }
    static const std::vector<int>& GetRemainMove() { return moveRemains; }
    static const std::vector<int>& GetBonusTime() { return bonus_time; }

    // Per-mode win and loss streaks ("consecutive_win_" / "consecutive_lose_"
    // and the mode number); with add set the value is added to the stored one.
    static constexpr const char* kKeyConsecutiveWin = "consecutive_win_";
    static constexpr const char* kKeyConsecutiveLose = "consecutive_lose_";
    static int ConsecutiveWin(EGameMode mode);
    static int ConsecutiveLose(EGameMode mode);
    static void SetConsecutiveWin(int value, bool add, EGameMode mode);
    static void SetConsecutiveLose(int value, bool add, EGameMode mode);

    // The game manager's play context.
    static EGameMode CurrentMode();
    static int CurrentLevel();
    static int LevelUse();
    static int LevelType();
    // A board of the level is set up: its required and personalised seconds
    // and its rope total go into the current stage's slots (the move total
    // is not kept).
    static void SetRequireStageLevel(int requireTime, int personalizedTime, int ropeTotal, int moveTotal);

    // The stage whose slot is counted: the game manager's current stage.
    static int CurrentStageLevel();

private:
    static void Tick(unsigned generation);
    // Bumped whenever a counter is stopped, so a pending tick of an older
    // counter ends instead of counting.
    static inline unsigned counterGeneration_ = 0;
};
