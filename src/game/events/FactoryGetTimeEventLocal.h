#pragma once
// The time providers of the local events, one of each, by position.

#include "core/FactoryBase.h"
#include "events/EEventPosition.h"
#include "events/IGetTimeEventLocal.h"

class FactoryGetTimeEventLocal : public master::FactoryBase<EEventPosition, IGetTimeEventLocal> {
public:
    FactoryGetTimeEventLocal();
};
