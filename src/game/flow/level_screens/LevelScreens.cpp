/*
 * Gives the level flow a single set of static calls into its screens and popups. Calls about the
 * running level go to the current in-game screen and do nothing without one, except that a
 * completion callback is run at once so the flow doesn't stall. Popup calls report failure or take
 * a fallback route when the popup can't open. The remaining calls pass straight on to
 * ShowPopupController, StreakTimeManager or GameManager.
 */
#include "flow/level_screens/LevelScreens.h"

#include <utility>

#include "economy/StreakTimeManager.h"
#include "economy/UIBonusTimeStreakPopup.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "flow/GameManager.h"
#include "flow/ShowPopupController.h"
#include "flow/level_screens/UIBonusTimePopup.h"
#include "flow/level_screens/UIDailyChallengeTutorial.h"
#include "flow/level_screens/UIIngameScreen.h"
#include "flow/level_screens/UIRevivePopup.h"
#include "mechanics/boosters/UIBoosterButton.h"
#include "mechanics/boosters/UIBoosterPanel.h"
#include "modes/UIDailyChallengeFinishScreen.h"
#include "modes/UIDailyChallengePopup.h"
#include "ui/UIManager.h"

bool LevelScreens::ShowIngameScreen() {
    UIManager* ui = engine::FindObjectOfType<UIManager>();
    // False covers both a scene without a UIManager and a screen that failed to open.
    return ui && ui->ShowScreen<UIIngameScreen>() != nullptr;
}

void LevelScreens::AnimationFadeIn(std::function<void()> done) {
    if (UIIngameScreen* screen = UIIngameScreen::Current())
        screen->AnimationFadeIn(std::move(done));
    else if (done)
        done();
}

void LevelScreens::AnimationFadeOut(std::function<void()> done) {
    if (UIIngameScreen* screen = UIIngameScreen::Current())
        screen->AnimationFadeOut(std::move(done), true);
    else if (done)
        done();
}

void LevelScreens::UpdateLevelTime(float time, bool isStarted, bool isFreeze) {
    if (UIIngameScreen* screen = UIIngameScreen::Current()) screen->UpdateLevelTime(time, isStarted, isFreeze);
}

void LevelScreens::SetupLevel(int difficulty) {
    if (UIIngameScreen* screen = UIIngameScreen::Current()) screen->SetupLevel(difficulty);
}

void LevelScreens::SetTextLevel(int level) {
    if (UIIngameScreen* screen = UIIngameScreen::Current()) screen->SetTextLevel(level);
}

void LevelScreens::SetupRollingDoorUI(const DB_Map& map) {
    // Hands over the address of the caller's map; no copy is made here.
    if (UIIngameScreen* screen = UIIngameScreen::Current()) screen->SetupRollingDoorUI(&map);
}

void LevelScreens::SetDifficulty(int difficulty, std::function<void()> done) {
    if (UIIngameScreen* screen = UIIngameScreen::Current())
        screen->SetDifficulty(difficulty, std::move(done));
    else if (done)
        done();
}

void LevelScreens::AnimBonusTime(float duration, int x, bool isStreak, float timeStreak, int streakIndex,
                                 std::function<void()> done) {
    if (UIIngameScreen* screen = UIIngameScreen::Current())
        screen->AnimBonusTime(duration, static_cast<float>(x), std::move(done), isStreak, timeStreak, streakIndex);
    else if (done)
        done();
}

void LevelScreens::ShowNotiBonusTime(int x, std::function<void()> done) {
    if (UIIngameScreen* screen = UIIngameScreen::Current())
        screen->ShowNotiBonusTime(x, std::move(done));
    else if (done)
        done();
}

void LevelScreens::SetActiveHammer(bool show) {
    if (UIIngameScreen* screen = UIIngameScreen::Current()) screen->SetHammerButton(show);
}

bool LevelScreens::isRolling() {
    UIIngameScreen* screen = UIIngameScreen::Current();
    // No current screen counts as not rolling.
    return screen && screen->isRolling;
}

void LevelScreens::HighlightBooster(EBoosterType type, bool on) {
    // The screen, its booster panel and the button for this type may each be absent; the highlight
    // is then skipped.
    if (UIIngameScreen* screen = UIIngameScreen::Current())
        if (UIBoosterPanel* bar = screen->boosterPanel.get())
            if (UIBoosterButton* button = bar->GetBoosterButton(type)) button->EnableHighlight(on);
}

bool LevelScreens::IsUsingScissorOrHammer() {
    UIIngameScreen* screen = UIIngameScreen::Current();
    const UIBoosterPanel* bar = screen ? screen->boosterPanel.get() : nullptr;
    // One answer for both boosters; without a screen or panel it is false.
    return bar && (bar->usingScissor || bar->usingHammer);
}

void LevelScreens::SetStatusBoosterShuffe(bool isDisable) {
    if (UIIngameScreen* screen = UIIngameScreen::Current()) screen->SetStatusBoosterShuffe(isDisable);
}

void LevelScreens::ShowRevivePopup(ELoseBy cause, std::function<void(bool, float)> result) {
    UIRevivePopup::ShowRevive(cause, std::move(result));
}

bool LevelScreens::ShowBonusTimePopup(int level, std::function<void(int)> result) {
    UIManager* ui = engine::FindObjectOfType<UIManager>();
    UIBonusTimePopup* popup = ui ? ui->ShowPopup<UIBonusTimePopup>() : nullptr;
    // On false the result callback has been neither stored nor run, so the caller has to continue
    // by itself. On true it has been handed to the popup.
    if (!popup) return false;
    popup->SetUp(level, std::move(result));
    return true;
}

bool LevelScreens::ShowBonusTimeStreakPopup(int level, std::function<void(int)> result) {
    UIManager* ui = engine::FindObjectOfType<UIManager>();
    UIBonusTimeStreakPopup* popup = ui ? ui->ShowPopup<UIBonusTimeStreakPopup>() : nullptr;
    // Same contract as ShowBonusTimePopup: false means result will not be called.
    if (!popup) return false;
    popup->SetUp(level, std::move(result));
    return true;
}

std::optional<std::pair<int, int>> LevelScreens::GetStreakBonus() {
    // An inactive streak gives no value at all, which callers can tell apart from a streak whose
    // bonus is zero seconds.
    if (!StreakTimeManager::IsActiveStreakTime()) return std::nullopt;
    const int stage = StreakTimeManager::StreakCurrent();
    // Stage first, seconds second. The stage is read once, so the seconds belong to the stage
    // returned: stage 2 worth 15 seconds gives {2, 15}.
    return std::pair<int, int>{stage, StreakTimeManager::SecondsOfStage(stage)};
}

void LevelScreens::ShowPopupOnWinGame() { ShowPopupController::ShowPopupOnWinGame(); }

void LevelScreens::ShowDailyChallengeTutorial(std::function<void()> closed) {
    UIManager* ui = UIManager::Instance();
    // The callback is passed without a move because the failure branch still needs it; moving it
    // could leave that branch empty-handed and the level would not start.
    if (!ui || !ui->ShowPopup<UIDailyChallengeTutorial>(closed)) {
        engine::Log::Warning("LevelScreens: the daily challenge's first-level page did not open; the level starts");
        if (closed) closed();
    }
}

void LevelScreens::ShowDailyChallengeFinishScreen() {
    // The day's gold is the player's from the win on, whatever becomes of
    // the screen that plays it.
    UIDailyChallengeFinishScreen::GrantReward();
    UIManager* ui = UIManager::Instance();
    // The fallback below runs when either the manager or the screen is missing. The reward has
    // been granted by then, so going back to the calendar doesn't lose it.
    if (ui && ui->ShowScreen<UIDailyChallengeFinishScreen>()) return;
    engine::Log::Warning("LevelScreens: the daily challenge's finish screen did not open; back to the calendar");
    UIDailyChallengeFinishScreen::BackToCalendar(true);
}

void LevelScreens::ShowDailyChallengePopup() {
    // Without a UIManager the request is dropped, and the caller is not told.
    if (UIManager* ui = UIManager::Instance()) ui->ShowPopup<UIDailyChallengePopup>();
}

void LevelScreens::OnLose() { ShowPopupController::OnLose(); }

// Needs an existing GameManager, unlike the screen calls above, which tolerate an absent screen.
// The same holds for BackToMenu and LoadLevelRemote.
void LevelScreens::Play(const std::string& statePlay) { GameManager::Instance()->Play(statePlay); }

void LevelScreens::BackToMenu(std::function<void()> done) {
    GameManager::Instance()->BackToMenu(true, -1, std::move(done));
}

void LevelScreens::LoadLevelRemote(bool isStartGame) { GameManager::Instance()->LoadLevelRemote(isStartGame); }
