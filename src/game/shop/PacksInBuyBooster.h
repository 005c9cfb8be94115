#pragma once
// The offer slot of the booster purchase popup: the offer pack of the
// booster on sale.

#include "core/EBoosterType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "shop/PackMiniBooster.h"
#include "shop/PackMiniBoosterOffer.h"
#include "shop/PackType.h"

class AbsIAPManager;

class PacksInBuyBooster : public engine::Component {
    COMPONENT(, PacksInBuyBooster)
public:
    static constexpr const char* kPlacement = "buy_booster";

    engine::Ref<PackMiniBooster> packMiniBooster;
    engine::Ref<PackMiniBoosterOffer> packMiniBoosterOffer;
    engine::Ref<AbsIAPManager> iapManager;

    // The offer pack of the booster.
    static master::PackType OfferOf(EBoosterType boosterType);
    void Show(EBoosterType boosterType);
};
