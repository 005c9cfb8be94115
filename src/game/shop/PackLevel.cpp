/*
 * Fills the level-pack popup from the level chain's record and completes its purchase. Initialize
 * looks the chain up on the pack manager and keeps a copy of the running record; Update counts
 * down from that copy and does nothing without one. CompletePurchase takes what it needs from the
 * purchase itself, so the popup may be null.
 */
#include "shop/PackLevel.h"

#include "core/DataManager.h"
#include "core/MutilLanguage.h"
#include "shop/AbsIAPManager.h"
#include "shop/IAPManager.h"
#include "shop/PackBuySteps.h"
#include "shop/PackGiftLists.h"
#include "ui/UIExtention.h"

namespace {

constexpr std::int64_t kLevelPopupMsPerHour = 3'600'000;

// Gives null both when the manager is gone and when it has no level chain, so callers need one
// check.
Vornic::ComIAP_LevelPack* LevelPackOf(const engine::Ref<AbsIAPManager>& manager) {
    AbsIAPManager* m = manager.get();
    return m ? m->GetComponentIAP<Vornic::ComIAP_LevelPack>() : nullptr;
}

} // namespace

void PackLevel::Initialize(AbsIAPManager* absIAP, master::PackType tp, const std::string& placement) {
    BasePack::Initialize(absIAP, tp, placement);
    if (isDispose) return;
    comIAP_LevelPack = LevelPackOf(iapManager);
    const Vornic::WrapDataPackLevel* record = comIAP_LevelPack ? comIAP_LevelPack->GetData(tp) : nullptr;
    // With no record, or one outside its window, the old copy is dropped before closing, so Update
    // has nothing left to count.
    if (!record || !record->IsActive(IAPManager::Now())) {
        dataPackLevel.reset();
        Hide(false);
        return;
    }
    dataPackLevel = *record;
    comIAP_LevelPack->ViewPack(tp);
    std::vector<DataResource> large;
    std::vector<DataResource> small;
    // Tickets count as large here by their type; listResBigGift plays no part in this split.
    for (const DataResource& gift : FirstGroupGifts())
        (gift.resType == zentrik::sdk::RES_type::Ticket || PackGiftLists::IsSkin(gift) ? large : small).push_back(gift);
    PackGiftLists::Fill(listLargeRes, large);
    PackGiftLists::Fill(listSmallRes, small);
}

void PackLevel::Update() {
    if (!textTime2 || !dataPackLevel) return;
    // timeActive is in hours: 24 becomes 86,400,000 ms after startTime.
    UIExtention::CountTimeLeft(textTime2.get(), dataPackLevel->startTime,
                               dataPackLevel->timeActive * kLevelPopupMsPerHour, [this] {
                                   if (engine::Text* t = textTime2.get())
                                       t->set_text(MutilLanguage::getStringWithKeyNormal("_finish", "Finished"));
                               });
}

void PackLevel::OnBuySuccess(const std::vector<DataResource>& gift, std::int32_t idx, const std::string& sku) {
    CompletePurchase(PurchaseOf(gift, idx, sku), this);
}

void PackLevel::CompletePurchase(const PackPurchase& purchase, BasePack* popup) {
    PackBuySteps::Grant(purchase);
    PackBuySteps::Record(purchase);
    if (Vornic::ComIAP_LevelPack* chain = LevelPackOf(purchase.iapManager)) {
        // The purchase must be in the chain before IsShowPack is asked with the player's level.
        // Neither its result nor next is read here; the call is made for what it does to the
        // chain.
        chain->AddPurchase(purchase.type);
        master::PackType next{};
        chain->IsShowPack(DataManager::Level(), next);
    }
    PackBuySteps::LogPurchase(purchase);
    PackBuySteps::NotifyPurchaseSuccess(purchase);
    if (popup) popup->Hide(false);
}
