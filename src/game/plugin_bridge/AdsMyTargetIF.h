#pragma once
// The operations of the plugin's myTarget ad object as the program calls them:
// one banner, one interstitial and one rewarded ad at a time.

#include "plugin_bridge/AdsMyNetworkIF.h"

namespace zentrik::sdk {

using AdsMyTargetIF = AdsMyNetworkIF;

} // namespace zentrik::sdk
