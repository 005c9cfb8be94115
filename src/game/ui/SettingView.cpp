/*
 * Keeps three switches in step with the music, sound and vibration settings. Initialized routes
 * each switch's clicks to its OnChange handler, and Show draws the saved values and opens the
 * isShowing_ gate. A click then reads the saved setting, flips it, stores it through AudioManager
 * or GameHelper and redraws the switch without a wipe.
 */
#include "ui/SettingView.h"

#include "core/audio/AudioManager.h"
#include "flow/level_screens/PopUpSetting.h"
#include "sdk/GameHelper.h"

namespace {
constexpr int kOn = 1;
constexpr int kOff = 0;

// Only 1 counts as on, so 1 gives 0, while 0 or a stray 5 gives 1.
int Flipped(int setting) { return setting == kOn ? kOff : kOn; }
} // namespace

// The token is a reference to the switch's own field, so the next call finds the listener to
// remove. Two live listeners would flip the setting twice per click and leave it unchanged.
void SettingView::Route(ToggleButton* toggle, engine::EventToken& token, void (SettingView::*handler)()) {
    if (!toggle || !toggle->button()) return;
    engine::Button* button = toggle->button();
    if (token != engine::kNoEventToken) button->onClick.RemoveListener(token);
    engine::Ref<SettingView> self(this);
    token = button->onClick.AddListener([self, handler] {
        if (SettingView* view = self.get()) (view->*handler)();
    });
}

void SettingView::Initialized() {
    isShowing_ = false;
    Route(_btnMusic.get(), musicClick_, &SettingView::OnChangeMusic);
    Route(_btnSound.get(), soundClick_, &SettingView::OnChangeSound);
    Route(_btnVibrate.get(), vibrateClick_, &SettingView::OnChangeVibrate);
}

void SettingView::ShowState(ToggleButton* toggle, int setting) {
    if (toggle) toggle->ChangeState(setting == kOn, false);
}

void SettingView::Show() {
    isShowing_ = true;
    ShowState(_btnMusic.get(), AudioManager::MusicSetting());
    ShowState(_btnSound.get(), AudioManager::SoundSetting());
    ShowState(_btnVibrate.get(), PopUpSetting::vibrateSetting());
}

void SettingView::Hide() { isShowing_ = false; }

void SettingView::OnChangeMusic() {
    if (!isShowing_) return;
    const int value = Flipped(AudioManager::MusicSetting());
    AudioManager::Instance()->EnableMusic(value);
    ShowState(_btnMusic.get(), value);
}

void SettingView::OnChangeSound() {
    if (!isShowing_) return;
    const int value = Flipped(AudioManager::SoundSetting());
    AudioManager::Instance()->EnableSound(value);
    ShowState(_btnSound.get(), value);
}

void SettingView::OnChangeVibrate() {
    if (!isShowing_) return;
    const int value = Flipped(PopUpSetting::vibrateSetting());
    zentrik::sdk::GameHelper::ChangeSettingVibrate(value);
    ShowState(_btnVibrate.get(), value);
}
