/*
 * Routes ad requests to the installed facade, or to the simulated default when none is installed.
 */
#include "ads/IAdsFacade.h"

#include "ads/SimulatedAdsFacade.h"

namespace zentrik::sdk {

IAdsFacade& IAdsFacade::Current() {
    if (installed_) return *installed_;
    return SimulatedAdsFacade::Default();
}

void IAdsFacade::Install(IAdsFacade* facade) { installed_ = facade; }

} // namespace zentrik::sdk
