#pragma once
// The lives pack card of a heart purchase popup: it initialises itself with
// the lives pack at "popup_refill_heart" and sells it as every pack sells.

#include "shop/BasePack.h"

class PackMiniHeart : public BasePack {
    COMPONENT(, PackMiniHeart)
public:
    static constexpr const char* kPlacement = "popup_refill_heart";

    void Hide(bool hasShowOutAnim) override;

protected:
    void Start() override;
};
