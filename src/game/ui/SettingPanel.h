#pragma once
// The main menu's settings tab: the music, sound and vibration switches and
// the restore-purchases and privacy-policy buttons.

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/MenuTabPanel.h"

class SettingView;

class SettingPanel : public MenuTabPanel {
    COMPONENT(, SettingPanel)
public:
    engine::Ref<SettingView> _settingView;
    engine::Ref<engine::Button> _btnRestore;
    engine::Ref<engine::Button> _btnPrivacy;

    void Initialize(MainScreenUI* screen) override;
    void Active() override;
    void DisposePanel() override;

    // Asks the store to restore the player's earlier purchases and tells
    // the player its answer.
    void ReStorePucharse();
    // Opens the privacy-policy page and tells the player its address.
    void PrivacyPolicy();
};
