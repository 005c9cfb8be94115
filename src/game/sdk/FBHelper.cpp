/*
 * The latest helper to wake replaces whatever Instance held before.
 */
#include "sdk/FBHelper.h"

#include "engine/core/Log.h"

namespace zentrik::sdk {

void FBHelper::Awake() {
    Instance = this;
    engine::Log::Info("travok: FBHelper awake");
}

} // namespace zentrik::sdk
