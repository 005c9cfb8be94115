#pragma once
// A part of the game that sells through the store and takes back the
// purchases paid while the game was stopped before it could grant them. It
// registers under the key it gives its purchases; a handed-back purchase
// reaches it once, with the catalogue id it asked for, and the order is
// confirmed to the store only after the owner has saved its grant.

#include <string>

#include "shop/PurchaseCallback.h"

class IPurchaseOwner {
public:
    virtual ~IPurchaseOwner() = default;
    // Grants (and saves) the purchase of the catalogue id bought at the
    // placement.
    virtual void OnPurchaseHandedBack(const std::string& catalogueId, const std::string& where,
                                      const PurchaseCallback& result) = 0;
    // The same, with what the purchase was for in the owner's own words (the
    // text it gave when it bought; empty when it gave none). Owners that sell
    // several goods under one catalogue id read it; the others need not.
    virtual void OnItemPurchaseHandedBack(const std::string& catalogueId, const std::string& where,
                                          const std::string& item, const PurchaseCallback& result) {
        (void)item;
        OnPurchaseHandedBack(catalogueId, where, result);
    }
};
