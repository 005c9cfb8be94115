#include "flow/level_screens/ReviveOffers.h"

#include <string>

#include "ads/AdsHelperWrapper.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "engine/core/Log.h"
#include "flow/GameManager.h"
#include "flow/level_screens/UIRevivePopup.h"
#include "shop/GoldMiniShop.h"
#include "ui/TicketMiniShop.h"
#include "ui/UIManager.h"

namespace ReviveOffers {

namespace {

template <typename Shop>
void OpenShortShop(UIManager* manager, const char* who, const char* what) {
    if (!manager) manager = UIManager::Instance();
    // A shop left with an earlier opener's action runs none for this one.
    if (Shop* shop = manager->ShowPopup<Shop>())
        shop->SetActionBuyDone({});
    else
        engine::Log::Info(std::string(who) + ": not enough " + what + ", and the mini shop is not loaded");
}

} // namespace

bool PayGold(UIManager* manager, int price, const char* who) {
    if (DataManager::Gold() < price) {
        OpenShortShop<GoldMiniShop>(manager, who, "gold");
        return false;
    }
    DataManager::Instance()->AddGold(-price, "buy_revive", 0.0f, true);
    return true;
}

bool PayTicket(UIManager* manager, int price, const char* who) {
    if (DataManager::Ticket() < price) {
        OpenShortShop<TicketMiniShop>(manager, who, "tickets");
        return false;
    }
    DataManager::Instance()->AddTicket(-price, UIRevivePopup::kPlacementAds, 0.0f, true);
    return true;
}

void AskAd(std::function<bool()> open, std::function<void()> granted) {
    if (DataManager::CountAdsRewardLose() >= ConfigManager::Instance()->GetCountAdsRewardLose()) return;
    AdsHelperWrapper::ShowGift(
        UIRevivePopup::kPlacementAds,
        [open = std::move(open), granted = std::move(granted)](zentrik::sdk::AD_State state) {
            if (state != zentrik::sdk::AD_State::AD_REWARD_OK || !open || !open()) return;
            DataManager::CountAdsRewardLose(DataManager::CountAdsRewardLose() + 1);
            if (granted) granted();
        },
        false, GameManager::CurrentLevel);
}

} // namespace ReviveOffers
