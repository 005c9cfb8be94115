/*
 * Shows the pass's countdown and turns a purchase into the premium unlock. Initialize keeps the
 * manager and a copy of the pass data, which Update reads for the counter. CompletePurchase is
 * static and also works without a popup, falling back to the shared manager.
 */
#include "shop/PackBattlePass.h"

#include "core/MutilLanguage.h"
#include "core/Observer.h"
#include "engine/core/Log.h"
#include "flow/GameManager.h"
#include "shop/PackBuySteps.h"
#include "ui/UIExtention.h"

void PackBattlePass::Initialize(AbsIAPManager* absIAP, master::PackType tp, const std::string& placement) {
    BasePack::Initialize(absIAP, tp, placement);
    manager = TheBattlePassManager();
    hasBattlePass = manager != nullptr;
    if (BattlePassManager* pass = manager.get()) db_battlePass = pass->GetDBBattlePass();
}

void PackBattlePass::Update() {
    BattlePassManager* pass = manager.get();
    if (!hasBattlePass || !pass) return;
    // The start comes from the manager on each update, the length from the copy taken in
    // Initialize, multiplied by 1000 to match the start's unit.
    UIExtention::CountTime(txtTimeBattlePass.get(), pass->TimeActive(), db_battlePass.TimeActive() * 1000, [this] {
        if (engine::Text* t = txtTimeBattlePass.get())
            t->set_text(MutilLanguage::getStringWithKeyNormal("_finish", "Finished"));
    });
}

void PackBattlePass::OnBuySuccess(const std::vector<DataResource>& gift, std::int32_t idx, const std::string& sku) {
    CompletePurchase(PurchaseOf(gift, idx, sku), this);
}

void PackBattlePass::CompletePurchase(const PackPurchase& purchase, BasePack* popup) {
    auto* view = dynamic_cast<PackBattlePass*>(popup);
    // The pass is picked before the popup hides, because the view is not touched after that.
    BattlePassManager* pass = view && view->manager ? view->manager.get() : TheBattlePassManager();
    if (popup) popup->Hide(false);
    // The purchase is recorded even when no pass is found to unlock.
    PackBuySteps::Record(purchase);
    if (pass)
        pass->UnLockGift(EGiftBattlePass::Premium);
    else
        engine::Log::Error("IAP: no battle pass to unlock the premium track bought with " + purchase.sku);
    PackBuySteps::LogPurchase(purchase);
    PackBuySteps::NotifyPurchaseSuccess(purchase);
    master::Observer::Notify(master::ObserverName::unlock_premium_battlepass, true, true);
}
