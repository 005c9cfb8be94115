/*
 * Takes the payment for a second chance and builds the buttons that offer it. PayGold and
 * PayTicket compare the balance with the price and either deduct it and return true, or hand a
 * balance check and the goOn callback to a mini shop and return false. AskAd tests the day's count
 * before the ad and raises it after the reward. Balances and the ad count live in DataManager;
 * nothing is stored here between calls.
 */
#include "flow/level_screens/ReviveOffers.h"

#include <string>
#include <utility>

#include "ads/AdsHelperWrapper.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "engine/core/Log.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "flow/GameManager.h"
#include "flow/level_screens/UIRevivePopup.h"
#include "shop/GoldMiniShop.h"
#include "ui/MiniShopThen.h"
#include "ui/TicketMiniShop.h"
#include "ui/UIManager.h"

namespace ReviveOffers {

namespace {

// When the shop can't be shown, the only trace is a log line: the caller gets the same false from
// PayGold or PayTicket as when the shop did open.
template <typename Shop>
void OpenShortShop(UIManager* manager, const char* who, const char* what, std::function<bool()> covered,
                   std::function<void()> goOn) {
    if (!MiniShopThen::Show<Shop>(manager, std::move(covered), std::move(goOn)))
        engine::Log::Info(std::string(who) + ": not enough " + what + ", and the mini shop is not loaded");
}

// The icon's share of an offer's height, and its room from the left edge.
constexpr float kOfferIconShare = 0.36f;
constexpr float kOfferIconInset = 24.0f;
constexpr float kOfferLineHeight = 70.0f;

} // namespace

engine::ui::Node OfferRow(engine::ui::Node& parent, const char* name, float spacing) {
    engine::ui::Node offers = engine::ui::Node(parent, name).Stretch();
    auto* row = offers.go()->AddComponent<engine::HorizontalLayoutGroup>();
    row->set_spacing(spacing);
    row->set_childAlignment(engine::TextAnchor::MiddleCenter);
    // With control and expansion off on both axes, the buttons keep the size OfferButton gave them
    // and stay packed at the set spacing instead of being stretched over the row.
    row->set_childControlWidth(false);
    row->set_childControlHeight(false);
    row->set_childForceExpandWidth(false);
    row->set_childForceExpandHeight(false);
    return offers;
}

engine::ui::Node OfferButton(engine::ui::Node& row, const char* name, const char* sprite, const char* icon,
                             glm::vec2 size, int fontSize, engine::Ref<engine::Text>* price,
                             engine::Ref<engine::Text>* seconds) {
    namespace ui = engine::ui;
    ui::Node button = ui::Node(row, name).Rect({0.5f, 0.5f}, size).Image(sprite).Button();
    // For a 300 x 200 button the icon is 72 wide and its centre lies at -150 + 36 + 24 = -90,
    // which leaves 24 units to the left edge. The price is then 228 wide and moved 36 to the
    // right.
    const float iconSize = size.y * kOfferIconShare;
    // Alone, the icon stands in the middle of the price line.
    const float iconX = price ? -size.x / 2.0f + iconSize * 0.5f + kOfferIconInset : 0.0f;
    ui::Node(button, "Icon").Rect({0.5f, 0.3f}, {iconSize, iconSize}, {iconX, 0.0f}).Image(icon).Clickless();
    if (price)
        *price = ui::Node(button, "Price")
                     .Rect({0.5f, 0.3f}, {size.x - iconSize, kOfferLineHeight}, {iconSize * 0.5f, 0.0f})
                     .Text("", fontSize)
                     .text();
    if (seconds)
        *seconds =
            ui::Node(button, "Seconds").Rect({0.5f, 0.75f}, {size.x, kOfferLineHeight}).Text("", fontSize).text();
    return button;
}

bool PayGold(UIManager* manager, int price, const char* who, std::function<void()> goOn) {
    // A balance equal to the price pays at once. The shop's check uses the same bound, so a
    // purchase that satisfies it also passes here when goOn pays again.
    if (DataManager::Gold() < price) {
        OpenShortShop<GoldMiniShop>(
            manager, who, "gold", [price] { return DataManager::Gold() >= price; }, std::move(goOn));
        return false;
    }
    DataManager::Instance()->AddGold(-price, "buy_revive", 0.0f, true);
    return true;
}

bool PayTicket(UIManager* manager, int price, const char* who, std::function<void()> goOn) {
    if (DataManager::Ticket() < price) {
        OpenShortShop<TicketMiniShop>(
            manager, who, "tickets", [price] { return DataManager::Ticket() >= price; }, std::move(goOn));
        return false;
    }
    DataManager::Instance()->AddTicket(-price, UIRevivePopup::kPlacementAds, 0.0f, true);
    return true;
}

void AskAd(std::function<bool()> open, std::function<void()> granted) {
    // With a cap of 3, counts 0 to 2 ask for the ad and 3 returns silently, with neither callback
    // run.
    if (DataManager::CountAdsRewardLose() >= ConfigManager::Instance()->GetCountAdsRewardLose()) return;
    AdsHelperWrapper::ShowGift(
        UIRevivePopup::kPlacementAds,
        [open = std::move(open), granted = std::move(granted)](zentrik::sdk::AD_State state) {
            // An empty open counts as a refusal, while an empty granted is allowed: the watched ad
            // is still counted.
            if (state != zentrik::sdk::AD_State::AD_REWARD_OK || !open || !open()) return;
            DataManager::CountAdsRewardLose(DataManager::CountAdsRewardLose() + 1);
            if (granted) granted();
        },
        false, GameManager::CurrentLevel);
}

} // namespace ReviveOffers
