#include "ads/IAdsFacade.h"

#include "ads/AdsHelper.h"
#include "ads/SimulatedAdsFacade.h"

namespace zentrik::sdk {

IAdsFacade& IAdsFacade::Current() {
    if (installed_) return *installed_;
    if (AdsHelper* live = AdsHelper::Instance.get()) return *live;
    return SimulatedAdsFacade::Default();
}

void IAdsFacade::Install(IAdsFacade* facade) { installed_ = facade; }

} // namespace zentrik::sdk
