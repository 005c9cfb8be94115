#pragma once
// What a classic level asks of the game around its board: the in-level
// screen and its booster bar, the popups of a level, the win-streak bonus,
// the popup sequence and the play flow. The level controller and the win
// screen call it through Current(): the screens the game scene installs,
// else a null object (NullLevelScreens) that behaves as a game without
// screens, so a step that waits for a screen goes on at once.
//
// Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/EBoosterType.h"

class DB_Map;
enum class ELoseBy;

namespace Vornic {

class ILevelScreens {
public:
    virtual ~ILevelScreens() = default;

    // --- the in-level screen ---
    // Shows it; false when the game has none.
    virtual bool ShowIngameScreen() = 0;
    // Its fade-in, and its fade-out (with the time flag on); done runs when
    // the fade has finished.
    virtual void AnimationFadeIn(std::function<void()> done) = 0;
    virtual void AnimationFadeOut(std::function<void()> done) = 0;
    // The time display: seconds left, clock started, freeze look.
    virtual void UpdateLevelTime(float time, bool isStarted, bool isFreeze) = 0;
    // The difficulty frame, the level number and the rolling-door display.
    virtual void SetupLevel(int difficulty) = 0;
    virtual void SetTextLevel(int level) = 0;
    virtual void SetupRollingDoorUI(const DB_Map& map) = 0;
    // The difficulty banner; done runs when it has finished.
    virtual void SetDifficulty(int difficulty, std::function<void()> done) = 0;
    // The bonus-time animation; done runs when it has finished.
    virtual void AnimBonusTime(float duration, int x, bool isStreak, float timeStreak, int streakIndex,
                               std::function<void()> done) = 0;
    // The bonus-time notice of x seconds; done runs when it closes.
    virtual void ShowNotiBonusTime(int x, std::function<void()> done) = 0;
    // Offers or hides the hammer button.
    virtual void SetActiveHammer(bool show) = 0;
    // A rolling-door scroll is in progress.
    virtual bool isRolling() = 0;

    // --- the booster bar ---
    virtual void SetStatusBoosterShuffe(bool isDisable) = 0;
    virtual void HighlightBooster(EBoosterType type, bool on) = 0;
    // The scissors or the hammer are in use.
    virtual bool IsUsingScissorOrHammer() = 0;

    // --- popups ---
    // The revive popup of a cause; it reports (revived, seconds) once.
    virtual void ShowRevivePopup(ELoseBy cause, std::function<void(bool revived, float seconds)> result) = 0;
    // The bonus-time popup and the streak bonus-time popup for the player's
    // level; they report the seconds bought (0 when closed). False when the
    // game has no such popup (result is then never called).
    virtual bool ShowBonusTimePopup(int level, std::function<void(int x)> result) = 0;
    virtual bool ShowBonusTimeStreakPopup(int level, std::function<void(int x)> result) = 0;

    // --- the daily challenge ---
    // The popup before the first daily level; closed runs when it closes.
    virtual void ShowDailyChallengeTutorial(std::function<void()> closed) = 0;
    // The finish screen of a won day; the day's gold is granted first.
    virtual void ShowDailyChallengeFinishScreen() = 0;
    // The month's calendar.
    virtual void ShowDailyChallengePopup() = 0;

    // --- the win streak ---
    // The win-streak bonus time when it is on: the stage and its seconds.
    virtual std::optional<std::pair<int, int>> GetStreakBonus() = 0;

    // --- the popup sequence ---
    // The win sequence of the popup queue, and its lose step.
    virtual void ShowPopupOnWinGame() = 0;
    virtual void OnLose() = 0;

    // --- the play flow ---
    // Plays the level again (or the next one) with that play type.
    virtual void Play(const std::string& statePlay) = 0;
    // Returns to the menu behind the loading cover; done runs when there.
    virtual void BackToMenu(std::function<void()> done) = 0;
    // Prefetches the next levels' bundles.
    virtual void LoadLevelRemote(bool isStartGame) = 0;

    // The installed screens, else the null object.
    static ILevelScreens& Current();
    // Puts screens in front of the null object; nullptr takes them away. The
    // caller keeps ownership and must outlive its installation.
    static void Install(ILevelScreens* screens);
    static ILevelScreens* Installed() { return installed_; }

private:
    static inline ILevelScreens* installed_ = nullptr;
};

} // namespace Vornic
