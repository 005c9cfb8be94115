/*
 * Wires the tab's two store buttons to setting_store and drives the shared SettingView: Initialize
 * wires its switches, Active shows them at their saved values, DisposePanel stops them acting.
 */
#include "ui/SettingPanel.h"

#include "ui/SettingStoreActions.h"
#include "ui/SettingView.h"

void SettingPanel::Initialize(MainScreenUI* screen) {
    MenuTabPanel::Initialize(screen);
    if (SettingView* view = _settingView.get()) view->Initialized();
    // The listeners hold a Ref, not `this`, and look the panel up at each click, so a click after
    // the panel is gone does nothing.
    engine::Ref<SettingPanel> self(this);
    if (engine::Button* restore = _btnRestore.get())
        restore->onClick.AddListener([self] {
            if (SettingPanel* panel = self.get()) panel->ReStorePucharse();
        });
    if (engine::Button* privacy = _btnPrivacy.get())
        privacy->onClick.AddListener([self] {
            if (SettingPanel* panel = self.get()) panel->PrivacyPolicy();
        });
}

void SettingPanel::Active() {
    MenuTabPanel::Active();
    if (SettingView* view = _settingView.get()) view->Show();
}

void SettingPanel::DisposePanel() {
    if (SettingView* view = _settingView.get()) view->set_isShowing(false);
}

void SettingPanel::ReStorePucharse() { setting_store::Restore(); }

void SettingPanel::PrivacyPolicy() { setting_store::OpenPolicy(); }
