/*
 * Shows the weekend offer's button from the state of the weekend component, which Start looks up
 * once and which stays null without a manager. Channel events run Refresh to decide visibility,
 * while Update runs the countdown and hides the button when it ends.
 */
#include "shop/BtnWeekendPack.h"

#include "core/Observer.h"
#include "sdk/LogEvent.h"
#include "shop/PackManagerOf.h"
#include "ui/UIExtention.h"

using Vornic::ComIAP_PackWeekend;

void BtnWeekendPack::Start() {
    AbsIAPManager* manager = ThePackManager();
    iapManager = manager;
    comIAP_PackWeekend = manager ? manager->GetComponentIAP<ComIAP_PackWeekend>() : nullptr;
    if (!hasRegisterEvent) {
        hasRegisterEvent = true;
        sub = master::Observer::GetObservable(master::ObserverName::active_pack_weekend, false)
                  .Subscribe([this](const master::ObserverValue&) { Refresh(); });
    }
    if (engine::Button* button = btn.get()) {
        engine::Ref<BtnWeekendPack> self(this);
        button->onClick.AddListener([self] {
            if (self) self->OnClick();
        });
    }
}

void BtnWeekendPack::Refresh() {
    gameObject()->SetActive(comIAP_PackWeekend && comIAP_PackWeekend->IsPackActive() &&
                            !comIAP_PackWeekend->IsPurchase());
}

// Start and length are read from the component on each call, so a new weekend's times take effect
// without a copy to renew here.
void BtnWeekendPack::Update() {
    if (!comIAP_PackWeekend) return;
    engine::GameObject* self = gameObject();
    UIExtention::CountTime(textTime.get(), comIAP_PackWeekend->TimeStart(), comIAP_PackWeekend->TimeActive(),
                           [self] { self->SetActive(false); });
}

void BtnWeekendPack::OnClick() {
    if (AbsIAPManager* manager = iapManager.get()) manager->ShowPopupPromo(master::PackType::WeekendPack, "main", false);
    LogEvent::LogIAPClick("home", IAP_ShowType::pack, "WeekendPack", IAP_ShowAction::click_button);
}

// The channel's callback holds a plain this, so the token must be given back here; the flag limits
// that to a subscription that was made.
void BtnWeekendPack::OnDestroy() {
    if (!hasRegisterEvent) return;
    hasRegisterEvent = false;
    master::Observer::GetObservable(master::ObserverName::active_pack_weekend).Unsubscribe(sub);
}
