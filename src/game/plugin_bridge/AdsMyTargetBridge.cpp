/*
 * Builds the proxy out of line, because the Android proxy header itself includes the bridge
 * header.
 */
#include "plugin_bridge/AdsMyTargetBridge.h"

#include "plugin_bridge/AdsMyTargetAndroid.h"

namespace zentrik::sdk {

std::shared_ptr<AdsMyNetworkIF> AdsMyTargetBridge::MakeProxy() {
    return zentrik::plugin::Android::AdsMyTargetAndroid::Create();
}

} // namespace zentrik::sdk
