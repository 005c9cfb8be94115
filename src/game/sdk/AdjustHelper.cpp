/*
 * The first helper to wake takes Instance; later ones leave it alone.
 */
#include "sdk/AdjustHelper.h"

namespace zentrik::sdk {

void AdjustHelper::Awake() {
    if (Instance) return;
    Instance = this;
    isInit = false;
}

} // namespace zentrik::sdk
