/*
 * Runs the completion steps in a fixed order on a const record: the gifts first, then the
 * scheduler's record, the log and the notifications, and the opener's action last. Neither a
 * missing gift popup nor a missing scheduler stops the steps after it; each costs one log line.
 */
#include "shop/PackPurchase.h"

#include "core/GameEvent.h"
#include "core/Observer.h"
#include "economy/UIReceiveGift.h"
#include "engine/core/Log.h"
#include "flow/ShowPopupController.h"
#include "sdk/LogEvent.h"
#include "shop/BasePack.h"
#include "shop/IAPManager.h"
#include "ui/UIManager.h"

void PackPurchase::Complete(BasePack* popup) const {
    if (!gifts.empty()) {
        GameEvent::OnReceiveResource.Raise(LogEvent::ReasonItem::purchase, where, gifts);
        if (auto* gift = UIManager::Instance()->ShowPopup<UIReceiveGift>())
            gift->Initialized(gifts);
        else
            engine::Log::Warning("IAP: the gift popup is not loaded; the gifts are granted without it");
    }
    if (AbsIAPManager* manager = iapManager.get()) {
        manager->AddPurchase(type, idx, sku);
        // The limit is asked for only after this purchase is recorded, so that the answer can take
        // it into account.
        if (manager->IsMaxPurchase(type)) {
            manager->RemovePack(type);
            if (popup) popup->Hide(false);
        }
    } else {
        engine::Log::Error("IAP: no pack scheduler to record the purchase of " + sku);
    }
    // Cleared before the notifications below, so a step that a listener adds there is kept.
    ShowPopupController::listAction.clear();
    LogEvent::LogIAPPurchase(where, IAP_ShowType::pack, IAP_ShowAction::auto_show, engine::EnumToString(type), sku);
    master::Observer::Notify(master::ObserverName::purchase_success, static_cast<int>(type), true);
    IAPManager::OnBuyPackageDone.Raise(type);
    if (onActionByDone) {
        engine::Log::Info("Play Action By Done");
        onActionByDone(gifts);
    } else {
        engine::Log::Info("Don't Have Action By Done");
    }
}
