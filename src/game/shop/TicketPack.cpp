/*
 * Adds the display of the first gift and re-arming after a purchase to BasePack.
 */
#include "shop/TicketPack.h"

#include "shop/PackShop.h"
#include "ui/ResUI.h"

void TicketPack::ReInitialize() {
    BasePack::ReInitialize();
    const std::vector<DataResource>* gifts = PackShop::FirstGifts(*this);
    // The list can be null or empty, and front() on an empty vector is undefined.
    if (gifts && !gifts->empty() && resUI) resUI->Init(&gifts->front());
}

void TicketPack::OnBuySuccess(const std::vector<DataResource>& gift, std::int32_t idx, const std::string& sku) {
    BasePack::OnBuySuccess(gift, idx, sku);
    PackShop::ReArmSpecialPack(*this, false);
}

void TicketPack::Hide(bool) { gameObject()->SetActive(false); }
