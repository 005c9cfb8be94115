// The shop's statics at a fresh launch's values.

#include "core/GameStatics.h"
#include "shop/AbsIAPManager.h"
#include "shop/IAPManager.h"

void ResetShopStatics() {
    AbsIAPManager::OnCloseAllPopup = {};
    IAPManager::listPromoWaitShow.clear();
    IAPManager::OnBuyPackageDone.Clear();
}
