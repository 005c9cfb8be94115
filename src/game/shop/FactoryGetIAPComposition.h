#pragma once
// The scheduler's pack components by class name: one instance of every
// component class, each handed the scheduler as it is made.

#include <string>

#include "core/FactoryBase.h"
#include "shop/IIAPComponent.h"

class AbsIAPManager;

class FactoryGetIAPComposition : public master::FactoryBase<std::string, IIAPComponent> {
public:
    explicit FactoryGetIAPComposition(AbsIAPManager* iapManager);
};
