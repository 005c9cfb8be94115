/*
 * Splits the first gift group over two lists, shows the bonus seconds, and after a purchase sets
 * the end of the add-time window. CompletePurchase looks the component up again through the
 * purchase's own manager, so it does not depend on the card having been initialised.
 */
#include "shop/PackMiniAddTimeLevel.h"

#include "engine/text/Format.h"
#include "shop/PackGiftLists.h"
#include "shop/PackSeasonSteps.h"

using Vornic::ComIAP_AddTimeLevelPack;

void PackMiniAddTimeLevel::Initialize(AbsIAPManager* absIAP, master::PackType tp, const std::string& placement) {
    BasePack::Initialize(absIAP, tp, placement);
    std::vector<DataResource> large, small;
    for (const DataResource& gift : FirstGroupGifts())
        (PackGiftLists::Contains(listResBigGift, gift.resType) ? large : small).push_back(gift);
    PackGiftLists::Fill(listLargeRes, large);
    PackGiftLists::Fill(listSmallRes, small);
    comIAP_AddTimeLevelPack = PackSeasonSteps::ComponentOf<ComIAP_AddTimeLevelPack>(iapManager.get());
    // A BonusSecondsLevel of 15 reads "+15s"; without the component the text keeps what it had.
    if (engine::Text* t = txtTime1.get(); t && comIAP_AddTimeLevelPack)
        t->set_text(engine::Format("+{0}s", comIAP_AddTimeLevelPack->BonusSecondsLevel));
}

void PackMiniAddTimeLevel::OnBuySuccess(const std::vector<DataResource>& gift, std::int32_t idx,
                                        const std::string& sku) {
    CompletePurchase(PurchaseOf(gift, idx, sku), this);
}

void PackMiniAddTimeLevel::CompletePurchase(const PackPurchase& purchase, BasePack* popup) {
    // The general completion runs first, and the window's end is set only after it.
    purchase.Complete(popup);
    if (auto* addTime = PackSeasonSteps::ComponentOf<ComIAP_AddTimeLevelPack>(purchase.iapManager.get()))
        addTime->SetTimeEnd();
}

// BasePack::Hide is not called: the card is just switched off, whatever the animation argument
// says.
void PackMiniAddTimeLevel::Hide(bool) { gameObject()->SetActive(false); }
