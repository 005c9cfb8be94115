#pragma once
// The settings popup. On the main menu it holds the music, sound and
// vibration switches and the policy and restore-purchase buttons; inside a
// level it also offers going back to the menu and restarting the level.
// Leaving or restarting goes through the warnings of what the level has at
// stake (the streak warning, the heart warning, the stake warning), each of
// which hides this popup's body so the game stays paused; a cancelled chain
// fades the popup out and its close action resumes the game. A confirmed one
// offers an interstitial, counts the loss and goes home or restarts.
//
// Main thread only.

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/PopupUI.h"

class SettingView;

class PopUpSetting : public PopupUI {
    COMPONENT(, PopUpSetting)
public:
    // The vibration switch: preference "key_config_vibrate", 1 (on) when never set.
    static constexpr const char* kKeyVibrate = "key_config_vibrate";
    static constexpr const char* kPlacementBackToMenu = "back_to_menu";
    static constexpr const char* kPlacementReplay = "replay";
    static constexpr float kFadeInSeconds = 0.5f;
    static constexpr float kFadeOutSeconds = 0.3f;

    static int vibrateSetting();
    static void set_vibrateSetting(int value);

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnBackToMenu;
    engine::Ref<engine::Button> btnReplay;
    engine::Ref<engine::Button> btnPolicy;
    engine::Ref<engine::Button> btnRestore;
    engine::Ref<engine::Button> btnSaveProgress;
    // The in-level group: back to menu and replay.
    engine::Ref<engine::GameObject> storageBtns;
    engine::Ref<engine::GameObject> objSaveData;
    engine::Ref<SettingView> _settingView;

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> onClose) override;
    void Hide() override;
    // The in-level buttons only inside a level, the save-progress group only
    // on the menu while data sync is on.
    void SetShowLocation(bool onMenu);
    // Fades out, then hides.
    void Close();
    void BackToMenu();
    void Replay();

    static engine::Prefab Template();
    static void RegisterTemplate();

private:
    void ShowBody(bool shown);
    // In a classic level with a streak at stake, the quit popup warns first
    // (its button worded by buttonKey) and its quit button goes on with
    // next; false when nothing is at stake.
    bool StreakWarning(const char* buttonKey, bool retry, void (PopUpSetting::*next)());
    // The leave road after the streak warning: the heart warning, the stake
    // warning, the answer.
    void HomeHeartWarning();
    void HomeStakeWarning();
    void HomeAnswer(int answer);
    // After the interstitial on the way home; countLoss ends the win streak.
    static void HomeAfterAd(bool countLoss);
    // The restart road after the streak warning.
    void RetryHeartWarning();
    void RetryStakeWarning();
    void RetryDecide();
    void RetryReplay();
    void RetryHome();

    bool closing_ = false;
};
