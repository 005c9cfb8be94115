#pragma once
// The shop's permanent no-ads card, always the last of the list. When the
// no-ads pack is not on offer (sold out, or not yet reached) the card goes
// away for good. The card is never the scheduler's shown offer, so its
// going leaves the offer queue alone.

#include "shop/BasePack.h"

class PackAdsShop : public BasePack {
    COMPONENT(, PackAdsShop)
public:
    void Hide(bool hasShowOutAnim) override;
};
