#pragma once
// The myTarget bridge: the myTarget adapter's calls go to the plugin's myTarget object
// through its proxy, and the object's callbacks come back as class-wide
// events (see AdsMyNetworkBridge); its banner click is queued like the others.

#include <memory>

#include "plugin_bridge/AdsMyTargetIF.h"
#include "plugin_bridge/AdsMyNetworkBridge.h"

namespace zentrik::sdk {

class AdsMyTargetBridge : public AdsMyNetworkBridge<AdsMyTargetBridge> {
    COMPONENT(zentrik::sdk, AdsMyTargetBridge)
public:
    static constexpr const char* kObjectName = "AdsMyTargetBridge";
    static constexpr bool kBannerClickAtOnce = false;

    // The proxy (none on a bridge that is not the live one, or whose plugin
    // object could not be made).
    std::shared_ptr<AdsMyTargetIF> adsMyTargetIF;

    static std::shared_ptr<AdsMyNetworkIF>& ProxyOf(AdsMyTargetBridge& bridge) { return bridge.adsMyTargetIF; }
    // Makes the proxy and its plugin object; raises when it cannot be made.
    static std::shared_ptr<AdsMyNetworkIF> MakeProxy();
};

} // namespace zentrik::sdk
