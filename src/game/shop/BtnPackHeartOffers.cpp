/*
 * Start either hides the whole button and leaves it without a listener, or wires the tap to
 * OnClick, which asks the pack manager for the popup without queuing it and then logs the click.
 */
#include "shop/BtnPackHeartOffers.h"

#include "economy/HeartManager.h"
#include "sdk/LogEvent.h"
#include "shop/PackManagerOf.h"

void BtnPackHeartOffers::Start() {
    if (!HeartManager::IsActiveHeart()) {
        gameObject()->SetActive(false);
        return;
    }
    if (engine::Button* button = btn.get()) {
        engine::Ref<BtnPackHeartOffers> self(this);
        button->onClick.AddListener([self] {
            if (self) self->OnClick();
        });
    }
}

void BtnPackHeartOffers::OnClick() {
    if (AbsIAPManager* manager = ThePackManager())
        manager->ShowPopupPromo(master::PackType::HeartOffers, "main", false);
    LogEvent::LogIAPClick("home", IAP_ShowType::pack, "HeartOffers", IAP_ShowAction::click_button);
}
