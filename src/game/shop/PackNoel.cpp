/*
 * Shows the running noel pack with its title, three gift lists and countdown, and moves the season
 * on when it is bought. Initialize stores the season component and window settings that Update
 * counts from, and hides the popup when there is no active pack. CompletePurchase finds the season
 * through the purchase, so it also works without a popup.
 */
#include "shop/PackNoel.h"

#include "shop/PackBuySteps.h"
#include "shop/PackGiftLists.h"
#include "shop/PackSeasonSteps.h"

using Vornic::ComIAP_NoelPack;

void PackNoel::Initialize(AbsIAPManager* absIAP, master::PackType tp, const std::string& placement) {
    BasePack::Initialize(absIAP, tp, placement);
    // A popup already disposed after the base step must not go on to look up the season or fill
    // lists.
    if (isDispose) return;
    comIAP_NoelPack = PackSeasonSteps::ComponentOf<ComIAP_NoelPack>(iapManager.get());
    if (!comIAP_NoelPack) {
        Hide(false);
        return;
    }
    comIAP_NoelPack->ViewPack(tp);
    if (!comIAP_NoelPack->IsPackActive()) {
        Hide(false);
        return;
    }
    static_cast<SeasonPackWindowConfig&>(config) = comIAP_NoelPack->GetPackNoelConfig();
    PackSeasonSteps::SetTitle(imgTitle.get(), groupPackNoels, tp);
    std::vector<DataResource> large, large2, small;
    for (const DataResource& gift : FirstGroupGifts()) {
        // Only types in listResBigGift are large, and of those tickets get a list of their own; a
        // ticket missing from it goes with the small gifts.
        if (!PackGiftLists::Contains(listResBigGift, gift.resType))
            small.push_back(gift);
        else
            (gift.resType == zentrik::sdk::RES_type::Ticket ? large2 : large).push_back(gift);
    }
    PackGiftLists::Fill(listLargeRes, large);
    PackGiftLists::Fill(listLargeRes2, large2);
    PackGiftLists::Fill(listSmallRes, small);
}

void PackNoel::Update() {
    if (!comIAP_NoelPack) return;
    // The countdown takes a length, not an end: a start of 1,000 and an end of 61,000 give 60,000.
    PackSeasonSteps::CountDown(textTime2.get(), config.startTime, config.endTime - config.startTime);
}

void PackNoel::OnBuySuccess(const std::vector<DataResource>& gift, std::int32_t idx, const std::string& sku) {
    CompletePurchase(PurchaseOf(gift, idx, sku), this);
}

void PackNoel::CompletePurchase(const PackPurchase& purchase, BasePack* popup) {
    auto* season = PackSeasonSteps::ComponentOf<ComIAP_NoelPack>(purchase.iapManager.get());
    // Grant is called first whether or not there is a season; the next pack is shown only when it
    // succeeds.
    if (PackBuySteps::Grant(purchase) && season) season->ShowPackActive(purchase.where, false);
    PackBuySteps::Record(purchase);
    PackBuySteps::LogPurchase(purchase);
    if (season) season->AddPurchase(purchase.type);
    PackBuySteps::NotifyPurchaseSuccess(purchase);
    if (popup) popup->Hide(false);
}
