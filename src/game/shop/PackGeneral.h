#pragma once
// The general offer popup: the base pack view with its options, badges and
// counter.

#include "shop/BasePack.h"

class PackGeneral : public BasePack {
    COMPONENT(, PackGeneral)
};
