/*
 * Swaps the info bar shown under a popup. ShowBarInfoEvent stores the popup, removes the previous
 * bar and tries the templates in list order until one reports an active event. ClosePopup and
 * ActivePopup later hide and reopen that stored popup, and do nothing when it is gone.
 */
#include "events/BarBottomManager.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "events/AbsBarInforBottom.h"
#include "ui/PopupUI.h"

int BarBottomManager::CF_ActiveBarBottom() { return engine::PlayerPrefs::GetInt(kKeyActiveBar, 1); }

bool BarBottomManager::ShowBarInfoEvent(PopupUI* popup) {
    popupUI = popup;
    if (AbsBarInforBottom* current = absBarCurrent.get()) {
        engine::GameObject* old = current->gameObject();
        // The old bar is detached and its reference cleared before the switch is read, so a false
        // return leaves no bar.
        old->transform()->SetParent(nullptr);
        engine::Object::Destroy(old);
        absBarCurrent = nullptr;
    }
    if (CF_ActiveBarBottom() < 1) return false;
    for (const engine::Prefab& prefab : listBarInfoEventPrefab) {
        if (!prefab.build) continue;
        engine::GameObject* made = engine::Instantiate(prefab, rect_Spawn.get());
        AbsBarInforBottom* bar = made ? made->GetComponent<AbsBarInforBottom>() : nullptr;
        // IsEventActive needs a live component, so a template is instantiated first and destroyed
        // again if refused.
        if (!bar || !bar->IsEventActive()) {
            if (made) engine::Object::Destroy(made);
            continue;
        }
        absBarCurrent = bar;
        bar->Initialized(this);
        bar->SetUpVisual();
        return true;
    }
    return false;
}

void BarBottomManager::ClosePopup() {
    if (PopupUI* popup = popupUI.get()) popup->gameObject()->SetActive(false);
}

void BarBottomManager::ActivePopup() {
    PopupUI* popup = popupUI.get();
    if (!popup) return;
    popup->gameObject()->SetActive(true);
    popup->Show(popup->OnHide);
}
