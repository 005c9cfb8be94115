/*
 * Shows the remove-ads button while ads are still on and the manager reports the offer active, and
 * opens the offer on a tap. Purchases and pack changes both trigger the same fresh check.
 */
#include "flow/menu_widgets/BtnRemoveAdsFull.h"

#include "ads/AdsHelper.h"
#include "engine/core/GameObject.h"
#include "sdk/SdkUtil.h"
#include "shop/PackManagerOf.h"

void BtnRemoveAdsFull::Start() {
    // Returning before anything is hooked keeps the button hidden for good: with no listener
    // attached, no channel can call setStatusAds and show it again. OnDestroy copes, since
    // RemoveListener stops at the unset flag.
    if (checkIpad && zentrik::sdk::SdkUtil::isiPad()) {
        gameObject()->SetActive(false);
        return;
    }
    iapManager = ThePackManager();
    HookMenuButton(btn.get(), this, &BtnRemoveAdsFull::OnClick);
    RegisterListener();
}

void BtnRemoveAdsFull::RegisterListener() {
    if (hasRegisterEvent) return;
    hasRegisterEvent = true;
    channels_.Attach(master::ObserverName::purchase_success, -1, [this] { setStatusAds(); });
    channels_.Attach(master::ObserverName::active_pack, -1, [this] { setStatusAds(); });
}

void BtnRemoveAdsFull::RemoveListener() {
    if (!hasRegisterEvent) return;
    hasRegisterEvent = false;
    channels_.DetachAll();
}

void BtnRemoveAdsFull::setStatusAds() {
    AbsIAPManager* manager = iapManager.get();
    // Once ads are removed the manager is not asked at all.
    gameObject()->SetActive(!zentrik::sdk::AdsHelper::isRemoveAds(0) && manager &&
                            manager->IsActive(master::PackType::RemoveAdsFull));
}

void BtnRemoveAdsFull::OnClick() {
    if (AbsIAPManager* manager = iapManager.get())
        manager->ShowPopupPromo(master::PackType::RemoveAdsFull, "gameplay", false);
}

void BtnRemoveAdsFull::OnDestroy() { RemoveListener(); }
