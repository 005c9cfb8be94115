// The shop's statics at a fresh launch's values.

#include "core/GameStatics.h"
#include "shop/AbsIAPManager.h"

void ResetShopStatics() { AbsIAPManager::OnCloseAllPopup = {}; }
