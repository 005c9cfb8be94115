#pragma once
// Buying a pack card the way a player does, through the simulated store:
// tap the card's buy button, wait until the store was asked and tap Buy on
// its payment sheet; then wait for the purchase's gift popup and tap its
// claim away.

#include <cstddef>

#include "economy/RewardReceivedHub.h"
#include "economy/UIReceiveGift.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTestDriver.h"
#include "platform/store/SimulatedStore.h"
#include "shop/BasePack.h"
#include "tests/support/payment_sheet.h"

namespace store_taps {

// Taps the option's buy button and Buy on the payment sheet; true once the
// store has been asked and the player has paid.
inline bool BuyByTap(engine::Engine& engine, const platform::store::SimulatedStore& store, BasePack& card, float dt,
                     std::size_t option = 0) {
    if (option >= card.packs.size() || !card.packs[option].buyButton) return false;
    const std::size_t asked = store.purchaseRequests().size();
    if (!engine::ui::Click(card.packs[option].buyButton->gameObject(), dt)) return false;
    if (!engine.RunUntil([&store, asked] { return store.purchaseRequests().size() > asked; }, 60, dt)) return false;
    return payment_sheet::TapBuy(engine, dt);
}

// Waits for the purchase's gift popup and taps its claim away; true once it
// has closed.
inline bool ClaimGift(engine::Engine& engine, float dt) {
    auto showing = [] {
        UIReceiveGift* gift = engine::FindObjectOfType<UIReceiveGift>();
        return gift && gift->isShowing();
    };
    if (!engine.RunUntil(showing, 300, dt)) return false;
    for (int tries = 0; tries < 40 && showing(); ++tries) {
        engine.RunFrames(30, dt);
        if (RewardReceivedHub* hub = engine::FindObjectOfType<RewardReceivedHub>())
            for (engine::Button* claim : hub->gameObject()->GetComponentsInChildren<engine::Button>(false))
                if (claim->gameObject()->activeInHierarchy()) engine::ui::Click(claim->gameObject(), dt);
    }
    engine.RunFrames(30, dt);
    return !showing();
}

} // namespace store_taps
