#pragma once
// Opening the gold or ticket mini shop for a payment the player is short of,
// so that a purchase in it goes straight on with what opened it: once a
// purchase leaves the opener ready (its popup still waits and the balance now
// covers the price), the shop closes and the opener's action runs. A purchase
// that still falls short keeps the shop open for another card.
//
// The action belongs to this opening only: the shop forgets it when it
// closes, so a later opener never runs it.
//
// Main thread only.

#include <functional>
#include <utility>
#include <vector>

#include "core/DataResource.h"
#include "engine/core/Ref.h"
#include "ui/UIManager.h"

namespace MiniShopThen {

// Shows the mini shop Shop over the opener, with onClose as its close action
// (run however it closes); null when it is not loaded. An empty ready counts
// any purchase.
template <typename Shop>
Shop* Show(UIManager* manager, std::function<bool()> ready, std::function<void()> goOn,
           std::function<void()> onClose = {}) {
    if (!manager) manager = UIManager::Instance();
    Shop* shop = manager ? manager->template ShowPopup<Shop>(std::move(onClose)) : nullptr;
    if (!shop) return nullptr;
    engine::Ref<Shop> self(shop);
    shop->SetActionBuyDone(
        [self, ready = std::move(ready), goOn = std::move(goOn)](const std::vector<DataResource>&) {
            if (!self || !self->isShowing() || (ready && !ready())) return;
            // The shop runs a copy of this action, so closing it here (which
            // clears the action) is safe.
            const std::function<void()> next = goOn;
            self->Hide();
            if (next) next();
        });
    shop->SetActionOnHideInPlace([self] {
        if (self) self->SetActionBuyDone({});
    });
    return shop;
}

} // namespace MiniShopThen
