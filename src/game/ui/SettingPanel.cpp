#include "ui/SettingPanel.h"

#include "engine/core/Log.h"
#include "shop/InappHelper.h"
#include "ui/SettingView.h"

using zentrik::sdk::InappHelper;

void SettingPanel::Initialize(MainScreenUI* screen) {
    MenuTabPanel::Initialize(screen);
    if (SettingView* view = _settingView.get()) view->Initialized();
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

void SettingPanel::ReStorePucharse() {
    if (InappHelper* store = InappHelper::Instance()) {
        store->RestorePurchases();
        return;
    }
    engine::Log::Warning("SettingPanel: no store service, nothing to restore");
}

void SettingPanel::PrivacyPolicy() {
    if (InappHelper* store = InappHelper::Instance()) {
        store->onclickPolicy();
        return;
    }
    engine::Log::Warning("SettingPanel: no store service, no privacy page");
}
