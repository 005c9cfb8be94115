#pragma once
// The level screens of a game without screens: nothing is shown, every
// animation, banner and notice is done at once, no popup opens (a revive
// offer is declined, the daily tutorial popup is closed at once), the booster bar is idle, the popup sequence and the
// play flow do nothing, and a return to the menu is there at once. Screens
// that serve only part of the interface derive from it.
//
// Main thread only.

#include "board/controllers/ILevelScreens.h"

namespace Vornic {

class NullLevelScreens : public ILevelScreens {
public:
    bool ShowIngameScreen() override { return false; }
    void AnimationFadeIn(std::function<void()> done) override;
    void AnimationFadeOut(std::function<void()> done) override;
    void UpdateLevelTime(float, bool, bool) override {}
    void SetupLevel(int) override {}
    void SetTextLevel(int) override {}
    void SetupRollingDoorUI(const DB_Map&) override {}
    void SetDifficulty(int difficulty, std::function<void()> done) override;
    void AnimBonusTime(float duration, int x, bool isStreak, float timeStreak, int streakIndex,
                       std::function<void()> done) override;
    void ShowNotiBonusTime(int x, std::function<void()> done) override;
    void SetActiveHammer(bool) override {}
    bool isRolling() override { return false; }

    void SetStatusBoosterShuffe(bool) override {}
    void HighlightBooster(EBoosterType, bool) override {}
    bool IsUsingScissorOrHammer() override { return false; }

    void ShowRevivePopup(ELoseBy cause, std::function<void(bool revived, float seconds)> result) override;
    bool ShowBonusTimePopup(int, std::function<void(int)>) override { return false; }
    bool ShowBonusTimeStreakPopup(int, std::function<void(int)>) override { return false; }

    void ShowDailyChallengeTutorial(std::function<void()> closed) override;
    void ShowDailyChallengeFinishScreen() override {}
    void ShowDailyChallengePopup() override {}

    std::optional<std::pair<int, int>> GetStreakBonus() override { return std::nullopt; }

    void ShowPopupOnWinGame() override {}
    void OnLose() override {}

    void Play(const std::string&) override {}
    void BackToMenu(std::function<void()> done) override;
    void LoadLevelRemote(bool) override {}
};

} // namespace Vornic
