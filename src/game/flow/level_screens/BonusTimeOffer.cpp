/*
 * Prices, pays for and counts the bonus-time offers. It keeps no state of its own: balances and
 * the ad count live in DataManager, prices and the cap in ConfigManager. The two spending
 * functions either deduct at once and return true, or pass goOn to a mini shop and return false,
 * so a caller should grant the time on true only.
 */
#include "flow/level_screens/BonusTimeOffer.h"

#include <string>
#include <utility>

#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "shop/GoldMiniShop.h"
#include "ui/MiniShopThen.h"
#include "ui/TicketMiniShop.h"
#include "ui/UIExtention.h"
#include "ui/UIManager.h"

namespace BonusTimeOffer {

namespace {

void SetOfferButtonLook(engine::Button* button, const engine::Sprite& sprite) {
    if (!button) return;
    if (auto* image = button->gameObject()->GetComponent<engine::Image>()) image->set_sprite(sprite);
}

UIManager* ManagerOr(UIManager* ui) { return ui ? ui : UIManager::Instance(); }

} // namespace

void SetLevelText(engine::Text* text, int level, bool dailyAsDay) {
    if (!text) return;
    const std::string line = " " + std::to_string(level);
    // The day wording needs both the caller's consent and the daily challenge mode. The leading
    // space belongs to the argument, so level 12 is passed as " 12".
    UIExtention::SetText(text, dailyAsDay && GameManager::CurrentMode == EGameMode::DailyChallenge ? "_day_x" : "_level_x",
                         zentrik::sdk::StateCapText::FirstCap, zentrik::sdk::FormatText::F_String,
                         engine::FormatArg(line));
}

void ShowPrices(engine::Text* txtTimeAds, engine::Text* txtTimeGold, engine::Text* txtGold, engine::Button* adsButton,
                const std::array<engine::Sprite, 2>& spAdsBtn, engine::Button* ticketButton,
                const std::array<engine::Sprite, 2>& spTicketBtn) {
    ConfigManager* config = ConfigManager::Instance();
    if (txtTimeAds) UIExtention::SetValue(txtTimeAds, engine::Format("+{0}s", config->GetTimeBonusByAds()));
    // The gold label uses the ticket's seconds, since gold and a ticket buy the same amount of
    // time.
    if (txtTimeGold) UIExtention::SetValue(txtTimeGold, engine::Format("+{0}s", config->GetTimeBonusByTicket()));
    if (txtGold) UIExtention::SetValue(txtGold, engine::Format("x{0}", ConfigManager::CF_GoldBuyBonusTime()));
    // Entry 1 of a sprite pair is the available look, entry 0 the unavailable one. With a cap of
    // 3, two ads watched pick entry 1 and three pick entry 0.
    SetOfferButtonLook(adsButton, spAdsBtn[CanWatchAd() ? 1 : 0]);
    SetOfferButtonLook(ticketButton, spTicketBtn[DataManager::Ticket() > 0 ? 1 : 0]);
}

bool SpendGold(UIManager* ui, std::string_view owner, std::function<void()> goOn) {
    const int price = ConfigManager::CF_GoldBuyBonusTime();
    // A balance equal to the price is enough: at a price of 100, 100 gold pays and 99 opens the
    // shop.
    if (DataManager::Gold() < price) {
        if (!MiniShopThen::Show<GoldMiniShop>(
                ManagerOr(ui), [price] { return DataManager::Gold() >= price; }, std::move(goOn)))
            engine::Log::Info(std::string(owner) + ": too little gold, and the gold mini shop is not loaded");
        return false;
    }
    DataManager::Instance()->AddGold(-price, kPlacement, 0.0f, true);
    return true;
}

bool SpendTicket(UIManager* ui, std::string_view owner, std::function<void()> goOn) {
    if (DataManager::Ticket() < 1) {
        if (!MiniShopThen::Show<TicketMiniShop>(
                ManagerOr(ui), [] { return DataManager::Ticket() >= 1; }, std::move(goOn)))
            engine::Log::Info(std::string(owner) + ": no ticket, and the ticket mini shop is not loaded");
        // False also when the shop could not open; no ticket has been taken in either case.
        return false;
    }
    DataManager::Instance()->AddTicket(-1, kPlacement, 0.0f, true);
    return true;
}

bool CanWatchAd() { return DataManager::CountAdsBonusTime() < ConfigManager::Instance()->GetCountAdsBonusTime(); }

// Adds one without testing the cap, so CanWatchAd has to be asked before the ad is shown.
void CountAd() { DataManager::CountAdsBonusTime(DataManager::CountAdsBonusTime() + 1); }

} // namespace BonusTimeOffer
