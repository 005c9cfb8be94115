/*
 * Runs an ad counter that pays gold on its last step. The button asks for a rewarded ad, and its
 * result reaches OnAdResult, which raises the stored count, pays once the count reaches MaxAds and
 * redraws. The count lives in DataManager and is read afresh at each redraw; the component itself
 * keeps only the gold amount.
 */
#include "shop/FreeTicketOnDay.h"

#include <string>

#include "ads/AdsHelperWrapper.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/GameEvent.h"
#include "engine/text/Format.h"
#include "ui/UIExtention.h"

using zentrik::sdk::AD_State;

void FreeTicketOnDay::Start() {
    gold = ConfigManager::CF_GoldFreeGoldPackage();
    if (engine::Text* text = _txtGoldConfig.get())
        UIExtention::SetText(text, "add_gold_x", zentrik::sdk::StateCapText::None, zentrik::sdk::FormatText::F_String,
                             engine::FormatArg(std::to_string(gold)));
    if (engine::Button* button = btnAds.get()) {
        engine::Ref<FreeTicketOnDay> self(this);
        button->onClick.AddListener([self] {
            // The listener and the ad callback may run after the component is gone, so both test
            // the reference first.
            if (!self) return;
            AdsHelperWrapper::ShowGift(
                kPlacement,
                [self](AD_State state) {
                    if (self) self->OnAdResult(state);
                },
                true, DataManager::Level());
        });
    }
    UpdateStatus();
}

void FreeTicketOnDay::OnEnable() { UpdateStatus(); }

void FreeTicketOnDay::UpdateStatus() {
    const int count = DataManager::CountAdsFreeTicket();
    const bool more = count < MaxAds;
    if (engine::Button* button = btnAds.get()) button->gameObject()->SetActive(more);
    if (engine::GameObject* active = objActive.get()) active->SetActive(more);
    if (engine::GameObject* done = objDeactive.get()) done->SetActive(!more);
    if (engine::Text* text = txtCountAds.get()) UIExtention::SetValue(text, engine::Format("{0}/{1}", count, MaxAds));
}

void FreeTicketOnDay::OnAdResult(AD_State state) {
    if (state != AD_State::AD_REWARD_OK) return;
    const int count = DataManager::CountAdsFreeTicket() + 1;
    DataManager::CountAdsFreeTicket(count);
    // With MaxAds at 2, the first ad stores 1 and pays nothing; the second stores 2 and pays.
    if (count >= MaxAds) {
        const int amount = gold > 0 ? gold : ConfigManager::CF_GoldFreeGoldPackage();
        GameEvent::OnReceiveResource.Raise(LogEvent::ReasonItem::exchange, kPlacement,
                                           {DataResource(zentrik::sdk::RES_type::GOLD, amount)});
    }
    UpdateStatus();
}
