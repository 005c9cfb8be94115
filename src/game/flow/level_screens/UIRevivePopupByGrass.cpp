/*
 * Fills the grass popup's offers from ConfigManager and shows gold or tickets, not both, by the
 * configured prices.
 */
#include "flow/level_screens/UIRevivePopupByGrass.h"

#include <string>

#include "core/ConfigManager.h"

void UIRevivePopupByGrass::FillOffers(int i) {
    ConfigManager* config = ConfigManager::Instance();
    const int gold = config->GetReviveByGold(i);
    const int ticket = config->GetNumberItemReviveByTicket(i);
    if (reviveAdsButton) reviveAdsButton->gameObject()->SetActive(config->GetNumberItemReviveByAds(i) != 0);
    // A ticket price wins: gold 900 with ticket 0 shows gold, gold 900 with ticket 1 shows
    // tickets, and 0 for both shows neither.
    if (reviveGoldButton) reviveGoldButton->gameObject()->SetActive(gold > 0 && ticket < 1);
    if (reviveTicketButton) reviveTicketButton->gameObject()->SetActive(ticket > 0);
    if (goldText) goldText->set_text(std::to_string(gold));
    if (txtTimeGold) txtTimeGold->set_text("+" + std::to_string(config->GetReviveTimeByGold(i)) + "s");
    if (txtTicket) txtTicket->set_text("");
    if (txtTimeTicket) txtTimeTicket->set_text("x" + std::to_string(ticket));
}

engine::Prefab UIRevivePopupByGrass::Template() { return MakeTemplate<UIRevivePopupByGrass>("Covered by grass!"); }
