/*
 * Keeps the Android proxy out of the bridge header, which that proxy's header includes.
 */
#include "plugin_bridge/AdsMyYandexBridge.h"

#include "plugin_bridge/AdsMyYandexAndroid.h"

namespace zentrik::sdk {

std::shared_ptr<AdsMyNetworkIF> AdsMyYandexBridge::MakeProxy() {
    return zentrik::plugin::Android::AdsMyYandexAndroid::Create();
}

} // namespace zentrik::sdk
