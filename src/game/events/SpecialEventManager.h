#pragma once
// The seasonal switches: whether the Halloween and the Christmas (Noel)
// season is switched on in the configuration (no time check here).
//
// Main thread only.

#include "core/Singleton.h"

namespace Vornic {

class SpecialEventManager : public ::Singleton<SpecialEventManager> {
    COMPONENT(Vornic, SpecialEventManager)
public:
    // The Halloween record's switch is above 0.
    bool IsHalloweenActive() const;
    // The Noel record's switch is above 0.
    bool IsNoelActive() const;
};

} // namespace Vornic
