#pragma once
// The Yandex bridge: the Yandex adapter's calls go to the plugin's Yandex object
// through its proxy, and the object's callbacks come back as class-wide
// events (see AdsMyNetworkBridge); its banner click is raised at once on
// the plugin's thread, like the interstitial and rewarded clicks.

#include <memory>

#include "plugin_bridge/AdsMyYandexIF.h"
#include "plugin_bridge/AdsMyNetworkBridge.h"

namespace zentrik::sdk {

class AdsMyYandexBridge : public AdsMyNetworkBridge<AdsMyYandexBridge> {
    COMPONENT(zentrik::sdk, AdsMyYandexBridge)
public:
    static constexpr const char* kObjectName = "AdsMyYandexBridge";
    static constexpr bool kBannerClickAtOnce = true;

    // The proxy (none on a bridge that is not the live one, or whose plugin
    // object could not be made).
    std::shared_ptr<AdsMyYandexIF> adsMyYandexIF;

    static std::shared_ptr<AdsMyNetworkIF>& ProxyOf(AdsMyYandexBridge& bridge) { return bridge.adsMyYandexIF; }
    // Makes the proxy and its plugin object; raises when it cannot be made.
    static std::shared_ptr<AdsMyNetworkIF> MakeProxy();
};

} // namespace zentrik::sdk
