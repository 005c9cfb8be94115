/*
 * Opens the offer only if the scheduler has the season's component and that component reports the
 * pack active; otherwise Initialize hides the popup. A purchase made here is packed into a
 * PackPurchase and handed to the static CompletePurchase, which works from that record and treats
 * the popup as optional.
 */
#include "shop/PackSummer.h"

#include "shop/PackBuySteps.h"
#include "shop/PackGiftLists.h"
#include "shop/PackSeasonSteps.h"

using Vornic::ComIAP_SummerPack;

void PackSummer::Initialize(AbsIAPManager* absIAP, master::PackType tp, const std::string& placement) {
    BasePack::Initialize(absIAP, tp, placement);
    if (isDispose) return;
    comIAP_SummerPack = PackSeasonSteps::ComponentOf<ComIAP_SummerPack>(iapManager.get());
    if (!comIAP_SummerPack) {
        Hide(false);
        return;
    }
    comIAP_SummerPack->ViewPack(tp);
    if (!comIAP_SummerPack->IsPackActive()) {
        Hide(false);
        return;
    }
    // The cast assigns only the shared window part of config, which brings the timeActive that
    // Update counts down from.
    static_cast<SeasonPackWindowConfig&>(config) = comIAP_SummerPack->GetPackSummerConfig();
    PackSeasonSteps::SetTitle(imgTitle.get(), groupPackSummers, tp);
    std::vector<DataResource> large, small;
    for (const DataResource& gift : FirstGroupGifts())
        (PackGiftLists::Contains(listResBigGift, gift.resType) ? large : small).push_back(gift);
    PackGiftLists::Fill(listLargeRes, large);
    PackGiftLists::Fill(listSmallRes, small);
}

void PackSummer::Update() {
    if (!comIAP_SummerPack) return;
    // The product is 64-bit because kMsPerHour is: 600 hours give 2,160,000,000 ms, more than a
    // 32-bit int holds.
    PackSeasonSteps::CountDown(textTime2.get(), comIAP_SummerPack->StartTime(),
                               config.timeActive * PackSeasonSteps::kMsPerHour);
}

void PackSummer::OnBuySuccess(const std::vector<DataResource>& gift, std::int32_t idx, const std::string& sku) {
    CompletePurchase(PurchaseOf(gift, idx, sku), this);
}

void PackSummer::CompletePurchase(const PackPurchase& purchase, BasePack* popup) {
    auto* season = PackSeasonSteps::ComponentOf<ComIAP_SummerPack>(purchase.iapManager.get());
    // Grant stands first in the condition so that it runs even without a season component.
    if (PackBuySteps::Grant(purchase) && season) season->ShowPackActive(purchase.where);
    PackBuySteps::Record(purchase);
    PackBuySteps::LogPurchase(purchase);
    PackBuySteps::NotifyPurchaseSuccess(purchase);
    if (season) season->AddPurchase(purchase.type);
    if (popup) popup->Hide(false);
}
