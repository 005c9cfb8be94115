/*
 * Shows the bundle's gifts and bonus seconds, and reports the outcome to the host through one
 * callback. A purchase and Hide both go through Answer, so whichever comes first uses the callback
 * up.
 */
#include "shop/PackMiniSafetyBundle.h"

#include <string>

#include "shop/PackBuySteps.h"
#include "shop/PackGiftLists.h"

void PackMiniSafetyBundle::Initialize(AbsIAPManager* absIAP, master::PackType tp, const std::string& placement) {
    BasePack::Initialize(absIAP, tp, placement);
    std::vector<DataResource> large, small;
    for (const DataResource& gift : FirstGroupGifts())
        (PackGiftLists::Contains(listResBigGift, gift.resType) ? large : small).push_back(gift);
    PackGiftLists::Fill(listLargeRes, large);
    PackGiftLists::Fill(listSmallRes, small);
    if (GoldenText* text = txtTimeBonus.get()) text->Initialize("continue_with_x", true, std::to_string(timeBonus));
}

void PackMiniSafetyBundle::Answer(int seconds) {
    // The callback is moved out and cleared before it runs, so a host that hides the card or sets
    // a new callback from inside it neither gets a second answer nor loses the new one.
    std::function<void(int)> answer = std::move(callback);
    callback = {};
    if (answer) answer(seconds);
}

void PackMiniSafetyBundle::OnBuySuccess(const std::vector<DataResource>& gift, std::int32_t idx,
                                        const std::string& sku) {
    CompletePurchase(PurchaseOf(gift, idx, sku), this);
}

void PackMiniSafetyBundle::CompletePurchase(const PackPurchase& purchase, BasePack* popup) {
    auto* card = dynamic_cast<PackMiniSafetyBundle*>(popup);
    // Grant runs even without a card, as it stands first in the condition. With timeBonus 30 the
    // host hears 30, and a later Hide finds no callback for its 0.
    if (PackBuySteps::Grant(purchase) && card) card->Answer(card->timeBonus);
    PackBuySteps::Record(purchase);
    PackBuySteps::LogPurchase(purchase);
    PackBuySteps::NotifyPurchaseSuccess(purchase);
}

void PackMiniSafetyBundle::Hide(bool) {
    Answer(0);
    gameObject()->SetActive(false);
}
