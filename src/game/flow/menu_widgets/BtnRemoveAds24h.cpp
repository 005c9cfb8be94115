/*
 * Shows a menu button while AdsHelper reports ads as not removed, and opens the 24-hour offer on a
 * tap. Both channels end in setStatusAds, which ignores the value sent and asks AdsHelper afresh.
 * The offer's own state does not decide visibility.
 */
#include "flow/menu_widgets/BtnRemoveAds24h.h"

#include "ads/AdsHelper.h"
#include "engine/core/GameObject.h"
#include "shop/ComIAP_RemoveAds24h.h"
#include "shop/PackManagerOf.h"

void BtnRemoveAds24h::Start() {
    iapManager = ThePackManager();
    HookMenuButton(btn.get(), this, &BtnRemoveAds24h::OnClick);
    RegisterListener();
}

void BtnRemoveAds24h::RegisterListener() {
    if (hasRegisterEvent) return;
    hasRegisterEvent = true;
    AbsIAPManager* manager = iapManager.get();
    const auto* offer = manager ? manager->GetComponentIAP<Vornic::ComIAP_RemoveAds24h>() : nullptr;
    // The offer's state serves only as the channel's first value, used when the channel is new. It
    // is read through iapManager, so Start has to set that first.
    channels_.Attach(master::ObserverName::state_pack_remove_ads_24h, offer ? offer->IsActive() : false,
                     [this] { setStatusAds24h(); });
    channels_.Attach(master::ObserverName::purchase_success, -1, [this] { setStatusAds(); });
}

void BtnRemoveAds24h::RemoveListener() {
    if (!hasRegisterEvent) return;
    hasRegisterEvent = false;
    channels_.DetachAll();
}

void BtnRemoveAds24h::setStatusAds24h() { setStatusAds(); }

void BtnRemoveAds24h::setStatusAds() { gameObject()->SetActive(!zentrik::sdk::AdsHelper::isRemoveAds(0)); }

void BtnRemoveAds24h::OnClick() {
    if (AbsIAPManager* manager = iapManager.get())
        manager->ShowPopupPromo(master::PackType::RemoveAdsFull24h, "main", false);
}

void BtnRemoveAds24h::OnDestroy() { RemoveListener(); }
