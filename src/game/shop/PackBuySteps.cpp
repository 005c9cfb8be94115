/*
 * Holds the single steps of a completed purchase, which work from the PackPurchase alone and need
 * no popup. They do not call each other, so the order is the caller's to keep.
 */
#include "shop/PackBuySteps.h"

#include "core/GameEvent.h"
#include "core/Observer.h"
#include "engine/core/Log.h"
#include "sdk/LogEvent.h"
#include "shop/AbsIAPManager.h"

namespace PackBuySteps {

// The result tells the caller whether gifts went out; PackHalloween opens the next pack only then.
bool Grant(const PackPurchase& purchase) {
    if (purchase.gifts.empty()) return false;
    GameEvent::OnReceiveResource.Raise(LogEvent::ReasonItem::purchase, purchase.where, purchase.gifts);
    return true;
}

// Without a scheduler the purchase is only logged, and the caller's later steps still run.
void Record(const PackPurchase& purchase) {
    if (AbsIAPManager* manager = purchase.iapManager.get())
        manager->AddPurchase(purchase.type, purchase.idx, purchase.sku);
    else
        engine::Log::Error("IAP: no pack scheduler to record the purchase of " + purchase.sku);
}

void LogPurchase(const PackPurchase& purchase) {
    LogEvent::LogIAPPurchase(purchase.where, IAP_ShowType::pack, IAP_ShowAction::auto_show,
                             engine::EnumToString(purchase.type), purchase.sku);
}

void NotifyPurchaseSuccess(const PackPurchase& purchase) {
    master::Observer::Notify(master::ObserverName::purchase_success, static_cast<int>(purchase.type), true);
}

} // namespace PackBuySteps
