#pragma once
// The operations of the plugin's Yandex ad object as the program calls them:
// one banner, one interstitial and one rewarded ad at a time.

#include "plugin_bridge/AdsMyNetworkIF.h"

namespace zentrik::sdk {

using AdsMyYandexIF = AdsMyNetworkIF;

} // namespace zentrik::sdk
