#pragma once
// A heart card of the shop's list: a pack card with the base behaviour.

#include "shop/BasePack.h"

class PackHeartShop : public BasePack {
    COMPONENT(, PackHeartShop)
};
