/*
 * Sells one chest for stars: Start fills in the price and prizes and wires the button, and
 * OnGetPrize carries out the purchase.
 */
#include "economy/ChestStarRow.h"

#include "core/GameEvent.h"
#include "core/audio/AudioManager.h"
#include "economy/CollectionCardManager.h"
#include "economy/PopupCardStar.h"
#include "economy/PopupReceiveGift.h"
#include "engine/text/Format.h"
#include "sdk/LogEvent.h"
#include "ui/AUDIO_CLIP_NAME.h"
#include "ui/ResUI.h"
#include "ui/UIExtention.h"
#include "ui/UIManager.h"

void ChestStarRow::Start() {
    UIExtention::SetValue(textPrice.get(), engine::Format("{0}", price));
    ResUI::InitAll(resUis, dataResourcesPrize);
    // The listener tests this reference first, so a click after the row is gone does nothing.
    engine::Ref<ChestStarRow> self(this);
    if (engine::Button* button = btnBuy.get())
        button->onClick.AddListener([self] {
            if (self) self->OnGetPrize();
        });
}

void ChestStarRow::OnGetPrize() {
    UIManager* ui = CollectionCardManager::UI();
    // Having exactly the price is enough: 50 stars buy a chest of 50 and leave 0.
    if (CollectionCardManager::NumStar() < price) {
        if (ui) ui->NotifyContent(kToastNotEnough, "", 0);
        return;
    }
    // Granting does not depend on the popup, so the prizes are raised even when there is no UI.
    GameEvent::OnReceiveResource.Raise(LogEvent::ReasonItem::reward, "", dataResourcesPrize);
    if (ui)
        if (auto* gift = ui->ShowPopup<PopupReceiveGift>(&CollectionCardManager::CheckCardPackShowPopup))
            gift->VisualShowGift(ETypeReceiveGiftt::popup, dataResourcesPrize);
    CollectionCardManager::NumStar(CollectionCardManager::NumStar() - price);
    // Refreshed after the stars are taken, so that the shop reads the new balance.
    if (ui)
        if (PopupCardStar* shop = ui->GetPopup<PopupCardStar>()) shop->SetNumStar();
    AudioManager::PlayOnce(AUDIO_CLIP_NAME::CLICK_BUTTON);
}
