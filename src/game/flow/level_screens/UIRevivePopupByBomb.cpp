/*
 * Fills the bomb popup's offers from ConfigManager for one revive index and builds its template
 * with the base class's MakeTemplate.
 */
#include "flow/level_screens/UIRevivePopupByBomb.h"

#include <string>

#include "core/ConfigManager.h"

void UIRevivePopupByBomb::FillOffers(int i) {
    ConfigManager* config = ConfigManager::Instance();
    // A count of 0 hides the ad offer; a later call with another count shows it again.
    if (reviveAdsButton) reviveAdsButton->gameObject()->SetActive(config->GetNumberItemReviveByAds(i) != 0);
    if (goldText) goldText->set_text(std::to_string(config->GetReviveByGold(i)));
    if (txtTimeGold) txtTimeGold->set_text("+" + std::to_string(config->GetReviveTimeByGold(i)) + "s");
    if (txtTicket) txtTicket->set_text("x" + std::to_string(config->GetNumberItemReviveByTicket(i)));
    if (txtTimeTicket) txtTimeTicket->set_text("+" + std::to_string(config->GetReviveTimeByTicket(i)) + "s");
}

engine::Prefab UIRevivePopupByBomb::Template() { return MakeTemplate<UIRevivePopupByBomb>("Boom!"); }
