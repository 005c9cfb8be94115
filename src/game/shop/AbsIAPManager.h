#pragma once
// The offer-pack manager as the rest of the game reaches it: it starts pack
// windows and shows pack offers. The pack scheduler (IAPManager) implements
// it and lives under the game manager; so far this holds the operations the
// level flow calls.
//
// Main thread only.

#include <string>

#include "engine/core/Component.h"
#include "shop/PackType.h"

class AbsIAPManager : public engine::Component {
    COMPONENT(, AbsIAPManager)
public:
    // Runs every pack's activation rule.
    virtual void ActivePack() = 0;
    // With isWait, adds the pack to the waiting list once; otherwise shows
    // the pack's popup with the placement (nothing for a pack without offer
    // data).
    virtual void ShowPopupPromo(master::PackType packType, const std::string& where, bool isWait) = 0;

protected:
    AbsIAPManager() = default;
};
