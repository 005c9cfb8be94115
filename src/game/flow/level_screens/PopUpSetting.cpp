#include "flow/level_screens/PopUpSetting.h"

#include "sdk/PlayerPrefsBase.h"
#include "ui/SettingView.h"

int PopUpSetting::vibrateSetting() { return zentrik::sdk::PlayerPrefsBase::Instance().getInt(kKeyVibrate, 1); }

void PopUpSetting::set_vibrateSetting(int value) { zentrik::sdk::PlayerPrefsBase::Instance().setInt(kKeyVibrate, value); }

void PopUpSetting::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    if (SettingView* view = _settingView.get()) view->Initialized();
}

void PopUpSetting::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    if (SettingView* view = _settingView.get()) view->Show();
}

void PopUpSetting::Hide() {
    if (SettingView* view = _settingView.get()) view->Hide();
    PopupUI::Hide();
}
