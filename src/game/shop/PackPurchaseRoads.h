#pragma once
// How a pack purchase completes, by the popup that sells the pack: the
// classes whose completion differs from the general one (PackPurchase::
// Complete) are listed by their class name, which is also the name of their
// template. A purchase answered after its popup closed, or handed back by
// the store after a restart, completes the same way as from the open popup.

#include <string_view>

#include "shop/PackPurchase.h"

class BasePack;

namespace PackPurchaseRoads {

// Completes the purchase as the popup class sells it; popup is the open
// popup, or null.
void Complete(std::string_view popupClass, const PackPurchase& purchase, BasePack* popup = nullptr);

} // namespace PackPurchaseRoads
