#pragma once
// The offer-pack manager as the rest of the game reaches it: it starts pack
// windows, tells whether an offer is live and how often it was bought, and
// shows pack offers, one waiting offer at a time. The pack scheduler
// (IAPManager) implements it and lives under the game manager.
//
// Main thread only.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "shop/PackType.h"

class AbsIAPManager : public engine::Component {
    COMPONENT(, AbsIAPManager)
public:
    // Runs once when ShowPromo finds no waiting offer left, then is cleared.
    static inline std::function<void()> OnCloseAllPopup;

    // Runs every pack's activation rule.
    virtual void ActivePack() = 0;
    // Starts the pack's window now when its configuration exists, the window
    // has not started, it is not bought out and the player's level reaches
    // its activation level.
    virtual void ActivePack(master::PackType type) = 0;
    // The offer is live now.
    virtual bool IsActive(master::PackType type) = 0;
    // Purchases made of the pack.
    virtual int GetNumOfPurchase(master::PackType type) = 0;
    // With isWait, adds the pack to the waiting list once; otherwise shows
    // the pack's popup with the placement (nothing for a pack without offer
    // data).
    virtual void ShowPopupPromo(master::PackType packType, const std::string& where, bool isWait) = 0;
    // Shows the first waiting offer unless a pack popup shows; with none
    // waiting, runs OnCloseAllPopup once and clears it.
    virtual void ShowPromo(const std::string& where, bool isShowAction) = 0;

protected:
    AbsIAPManager() = default;
};
