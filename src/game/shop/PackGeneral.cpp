/*
 * Lays out the first option's gifts and picks the backgrounds by pack kind. Purchases go through
 * the general completion, with one more step for the starter pack.
 */
#include "shop/PackGeneral.h"

#include "shop/AbsIAPManager.h"
#include "shop/ComIAP_ControlPack.h"
#include "shop/PackGiftLists.h"

void PackGeneral::ReInitialize() {
    BasePack::ReInitialize();
    if (isDispose) return;
    std::vector<DataResource> gifts = FirstGroupGifts();
    if (ResUI* big = bigRes.get()) {
        if (!gifts.empty()) {
            big->Init(&gifts.front());
            // The large gift leaves this local list so that the small list does not show it again.
            // Gifts A, B, C give A large and B, C small.
            gifts.erase(gifts.begin());
        }
        PackGiftLists::Fill(listResUI, gifts);
    } else {
        PackGiftLists::Fill(listResUI, gifts);
    }
    // The first entry of the pack's kind wins; with no match the default set stays.
    const GroupBackgroundPack* set = &defaultGroupSprite;
    for (const GroupBackgroundPack& entry : groupBackgroundPacks)
        if (entry.type == type) {
            set = &entry;
            break;
        }
    if (engine::Image* image = imgBg.get()) image->set_sprite(set->bg);
    if (engine::Image* image = imgBgIn.get()) image->set_sprite(set->bgIn);
    if (engine::Image* image = imgHeader.get()) image->set_sprite(set->header);
}

void PackGeneral::OnBuySuccess(const std::vector<DataResource>& gift, std::int32_t idx, const std::string& sku) {
    CompletePurchase(PurchaseOf(gift, idx, sku), this);
}

void PackGeneral::CompletePurchase(const PackPurchase& purchase, BasePack* popup) {
    purchase.Complete(popup);
    if (purchase.type != master::PackType::StarterPack) return;
    // The scheduler is taken from the purchase, so this step does not depend on the popup after
    // its completion.
    AbsIAPManager* manager = purchase.iapManager.get();
    if (auto* control = manager ? manager->GetComponentIAP<Vornic::ComIAP_ControlPack>() : nullptr) {
        control->ActiveSpecialPack();
        control->ResetCountShowPack();
    }
}
