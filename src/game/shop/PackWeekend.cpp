/*
 * Lists the weekend pack's gifts, leaving out the types in listResIgnore, and counts down from the
 * start time the component gives. A purchase made here takes the same static path as one completed
 * without a popup.
 */
#include "shop/PackWeekend.h"

#include "shop/PackGiftLists.h"
#include "shop/PackSeasonSteps.h"

using Vornic::ComIAP_PackWeekend;

void PackWeekend::Initialize(AbsIAPManager* absIAP, master::PackType tp, const std::string& placement) {
    BasePack::Initialize(absIAP, tp, placement);
    if (isDispose) return;
    comIAP_PackWeekend = PackSeasonSteps::ComponentOf<ComIAP_PackWeekend>(iapManager.get());
    std::vector<DataResource> shown;
    for (const DataResource& gift : FirstGroupGifts())
        if (!PackGiftLists::Contains(listResIgnore, gift.resType)) shown.push_back(gift);
    PackGiftLists::Fill(listSmallRes, shown);
}

void PackWeekend::Update() {
    // Without the component the gifts are still listed; only the countdown is left out.
    if (!comIAP_PackWeekend) return;
    PackSeasonSteps::CountDown(txtTime2.get(), comIAP_PackWeekend->TimeStart(), ComIAP_PackWeekend::kTimeActive);
}

void PackWeekend::OnBuySuccess(const std::vector<DataResource>& gift, std::int32_t idx, const std::string& sku) {
    CompletePurchase(PurchaseOf(gift, idx, sku), this);
}

void PackWeekend::CompletePurchase(const PackPurchase& purchase, BasePack* popup) {
    purchase.Complete(popup);
    if (auto* weekend = PackSeasonSteps::ComponentOf<ComIAP_PackWeekend>(purchase.iapManager.get()))
        weekend->AddPurchase();
    // Complete hides the popup only when the pack has reached its limit, so this call closes it
    // after the other purchases too.
    if (popup) popup->Hide(false);
}
