#pragma once
// The pack show rules by EShowPack, one instance of every rule class.

#include "core/FactoryBase.h"
#include "shop/IShowPack.h"

class FactoryShowPack : public master::FactoryBase<EShowPack, IShowPack> {
public:
    FactoryShowPack();
};
