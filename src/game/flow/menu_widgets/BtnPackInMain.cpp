/*
 * Keeps a menu button visible only while the manager reports packType active, and opens its popup
 * on a tap. Start sets the manager before it registers, since attaching a channel runs setStatus
 * immediately.
 */
#include "flow/menu_widgets/BtnPackInMain.h"

#include "engine/core/GameObject.h"
#include "shop/PackManagerOf.h"

void BtnPackInMain::Start() {
    iapManager = ThePackManager();
    HookMenuButton(btn.get(), this, &BtnPackInMain::OnClick);
    RegisterListener();
}

void BtnPackInMain::RegisterListener() {
    if (hasRegisterEvent) return;
    hasRegisterEvent = true;
    channels_.Attach(master::ObserverName::purchase_success, 0, [this] { setStatus(); });
    // Detaching waits for OnDestroy, not for hiding, so this channel can show a hidden button
    // again.
    channels_.Attach(master::ObserverName::active_pack, 0, [this] { setStatus(); });
}

void BtnPackInMain::RemoveListener() {
    if (!hasRegisterEvent) return;
    hasRegisterEvent = false;
    channels_.DetachAll();
}

void BtnPackInMain::setStatus() {
    AbsIAPManager* manager = iapManager.get();
    gameObject()->SetActive(manager && manager->IsActive(packType));
}

void BtnPackInMain::OnClick() {
    if (AbsIAPManager* manager = iapManager.get()) manager->ShowPopupPromo(packType, "main", false);
}

void BtnPackInMain::OnDestroy() { RemoveListener(); }
