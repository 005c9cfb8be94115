#pragma once
// The steps the pack popups and cards compose into their own completion of a
// purchase, each popup in its own order: grant the option's gifts, record the
// purchase with the scheduler, send "iap_purchase" and tell the channel
// purchase_success. The general completion (gift popup and all) is
// PackPurchase::Complete.

#include <string>

#include "shop/PackPurchase.h"

namespace PackBuySteps {

// Grants the gifts, when there are any; true when there were.
bool Grant(const PackPurchase& purchase);
// Records the purchase with the scheduler (one line without scheduler).
void Record(const PackPurchase& purchase);
void LogPurchase(const PackPurchase& purchase);
void NotifyPurchaseSuccess(const PackPurchase& purchase);
// Grant, record and log in that order: the head every replacing completion shares.
inline void GrantRecordLog(const PackPurchase& purchase) {
    Grant(purchase);
    Record(purchase);
    LogPurchase(purchase);
}

} // namespace PackBuySteps
