#pragma once
// The level screens of the game scene: the in-level screen now showing (its
// clock, banners, bonus animations, rolling door and flip-board button), the
// revive popups, the win-streak bonus with its popup, the popup sequence's
// win and lose steps and the game manager's play flow, and the booster
// bar's hints and busy state, and the level-start bonus-time offer. What the
// game has no screen for (the board background) behaves as the null object
// does.
//
// Main thread only.

#include "board/controllers/NullLevelScreens.h"

class LevelScreens : public Vornic::NullLevelScreens {
public:
    bool ShowIngameScreen() override;
    void AnimationFadeIn(std::function<void()> done) override;
    // The level's end fades out with the half-time flag, so it goes on mid-fade.
    void AnimationFadeOut(std::function<void()> done) override;
    void UpdateLevelTime(float time, bool isStarted, bool isFreeze) override;
    void SetupLevel(int difficulty) override;
    void SetTextLevel(int level) override;
    void SetupRollingDoorUI(const DB_Map& map) override;
    void SetDifficulty(int difficulty, std::function<void()> done) override;
    void AnimBonusTime(float duration, int x, bool isStreak, float timeStreak, int streakIndex,
                       std::function<void()> done) override;
    void ShowNotiBonusTime(int x, std::function<void()> done) override;
    void SetActiveHammer(bool show) override;
    bool isRolling() override;
    void SetStatusBoosterShuffe(bool isDisable) override;
    void HighlightBooster(EBoosterType type, bool on) override;
    bool IsUsingScissorOrHammer() override;

    void ShowRevivePopup(ELoseBy cause, std::function<void(bool revived, float seconds)> result) override;
    bool ShowBonusTimePopup(int level, std::function<void(int x)> result) override;
    bool ShowBonusTimeStreakPopup(int level, std::function<void(int x)> result) override;

    // The daily challenge's tutorial popup, finish screen and calendar. One
    // the game does not have yet is logged: the tutorial popup counts as
    // closed, and in place of the finish screen the game returns to the menu.
    void ShowDailyChallengeTutorial(std::function<void()> closed) override;
    void ShowDailyChallengeFinishScreen() override;
    void ShowDailyChallengePopup() override;

    // The win-streak bonus while streak time is on: the stored stage (-1
    // without one) and its seconds (0 without one).
    std::optional<std::pair<int, int>> GetStreakBonus() override;

    void ShowPopupOnWinGame() override;
    void OnLose() override;

    void Play(const std::string& statePlay) override;
    void BackToMenu(std::function<void()> done) override;
    void LoadLevelRemote(bool isStartGame) override;
};
