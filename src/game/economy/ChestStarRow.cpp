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
    for (std::size_t i = 0; i < resUis.size(); ++i)
        if (ResUI* view = resUis[i].get()) {
            const bool shown = i < dataResourcesPrize.size();
            view->gameObject()->SetActive(shown);
            if (shown) view->Init(&dataResourcesPrize[i]);
        }
    engine::Ref<ChestStarRow> self(this);
    if (engine::Button* button = btnBuy.get())
        button->onClick.AddListener([self] {
            if (self) self->OnGetPrize();
        });
}

void ChestStarRow::OnGetPrize() {
    UIManager* ui = UIManager::Instance();
    if (CollectionCardManager::NumStar() < price) {
        if (ui) ui->NotifyContent(kToastNotEnough, "", 0);
        return;
    }
    GameEvent::OnReceiveResource.Raise(LogEvent::ReasonItem::reward, "", dataResourcesPrize);
    if (ui)
        if (auto* gift = ui->ShowPopup<PopupReceiveGift>(&CollectionCardManager::CheckCardPackShowPopup))
            gift->VisualShowGift(ETypeReceiveGiftt::popup, dataResourcesPrize);
    CollectionCardManager::NumStar(CollectionCardManager::NumStar() - price);
    if (ui)
        if (PopupCardStar* shop = ui->GetPopup<PopupCardStar>()) shop->SetNumStar();
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayOneShot(std::string_view(AUDIO_CLIP_NAME::CLICK_BUTTON));
}
