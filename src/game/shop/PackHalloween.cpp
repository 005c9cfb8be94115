/*
 * Ties the popup to the season component, which decides whether the pack may be shown and supplies
 * its window. Initialize fetches that component, and Update counts down from its start time.
 * CompletePurchase looks it up again from the purchase, so it can run with no popup.
 */
#include "shop/PackHalloween.h"

#include "shop/PackBuySteps.h"
#include "shop/PackGiftLists.h"
#include "shop/PackSeasonSteps.h"

using Vornic::ComIAP_HalloweenPack;

namespace {
// The big gifts shown in the first large list; the others go to the second.
constexpr std::size_t kHalloweenFirstLarge = 2;
} // namespace

void PackHalloween::Initialize(AbsIAPManager* absIAP, master::PackType tp, const std::string& placement) {
    BasePack::Initialize(absIAP, tp, placement);
    if (isDispose) return;
    comIAP_HalloweenPack = PackSeasonSteps::ComponentOf<ComIAP_HalloweenPack>(iapManager.get());
    if (!comIAP_HalloweenPack) {
        Hide(false);
        return;
    }
    // Has to come before the window check, or a popup closed by that check would leave no view
    // recorded.
    comIAP_HalloweenPack->ViewPack(tp);
    if (!comIAP_HalloweenPack->IsPackActive()) {
        Hide(false);
        return;
    }
    // Assigns only the shared base part, which is where the window settings live.
    static_cast<SeasonPackWindowConfig&>(config) = comIAP_HalloweenPack->GetPackHalloweenConfig();
    PackSeasonSteps::SetTitle(imgTitle.get(), groupPackHalloweens, tp);
    std::vector<DataResource> large, large2, small;
    // Order is kept within each list: big gifts A, B, C and a small gift s give A, B in the first,
    // C in the second and s in the small one.
    for (const DataResource& gift : FirstGroupGifts()) {
        if (!PackGiftLists::Contains(listResBigGift, gift.resType))
            small.push_back(gift);
        else
            (large.size() < kHalloweenFirstLarge ? large : large2).push_back(gift);
    }
    PackGiftLists::Fill(listLargeRes, large);
    PackGiftLists::Fill(listLargeRes2, large2);
    PackGiftLists::Fill(listSmallRes, small);
}

void PackHalloween::Update() {
    // Stays idle until Initialize has found the component.
    if (!comIAP_HalloweenPack) return;
    PackSeasonSteps::CountDown(textTime2.get(), comIAP_HalloweenPack->StartTime(),
                               config.timeActive * PackSeasonSteps::kMsPerHour);
}

void PackHalloween::OnBuySuccess(const std::vector<DataResource>& gift, std::int32_t idx, const std::string& sku) {
    CompletePurchase(PurchaseOf(gift, idx, sku), this);
}

void PackHalloween::CompletePurchase(const PackPurchase& purchase, BasePack* popup) {
    auto* season = PackSeasonSteps::ComponentOf<ComIAP_HalloweenPack>(purchase.iapManager.get());
    // Grant stands on the left so that the gifts go out even when there is no season component;
    // swapped, the test would skip them.
    if (PackBuySteps::Grant(purchase) && season) season->ShowPackActive(purchase.where);
    PackBuySteps::Record(purchase);
    PackBuySteps::LogPurchase(purchase);
    if (season) season->AddPurchase(purchase.type);
    PackBuySteps::NotifyPurchaseSuccess(purchase);
    if (popup) popup->Hide(false);
}
