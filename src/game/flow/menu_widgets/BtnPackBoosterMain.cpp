/*
 * Shows or hides a menu button by asking the pack manager's booster control whether packType is
 * active now, and opens that pack's popup on a tap. Start fetches the manager before registering,
 * because attaching the listener runs setStatus at once. The listener stays until OnDestroy, so a
 * later purchase can bring a hidden button back.
 */
#include "flow/menu_widgets/BtnPackBoosterMain.h"

#include "engine/core/GameObject.h"
#include "shop/ComIAP_ControlPack.h"
#include "shop/PackManagerOf.h"

void BtnPackBoosterMain::Start() {
    iapManager = ThePackManager();
    HookMenuButton(btn.get(), this, &BtnPackBoosterMain::OnClick);
    RegisterListener();
}

void BtnPackBoosterMain::RegisterListener() {
    if (hasRegisterEvent) return;
    hasRegisterEvent = true;
    channels_.Attach(master::ObserverName::purchase_success, 0, [this] { setStatus(); });
}

void BtnPackBoosterMain::RemoveListener() {
    if (!hasRegisterEvent) return;
    hasRegisterEvent = false;
    channels_.DetachAll();
}

void BtnPackBoosterMain::setStatus() {
    AbsIAPManager* manager = iapManager.get();
    // Without a manager or its control the button hides.
    auto* control = manager ? manager->GetComponentIAP<Vornic::ComIAP_ControlPack>() : nullptr;
    gameObject()->SetActive(control && control->IsActivePackBooster(packType));
}

void BtnPackBoosterMain::OnClick() {
    if (AbsIAPManager* manager = iapManager.get()) manager->ShowPopupPromo(packType, "main", false);
}

void BtnPackBoosterMain::OnDestroy() { RemoveListener(); }
