#pragma once
// The myTarget proxy: it owns the plugin's myTarget object and is its listener (see
// AdsMyNetworkAndroid).

#include <memory>

#include "plugin_bridge/AdsMyTargetBridge.h"
#include "plugin_bridge/AdsMyNetworkAndroid.h"

namespace zentrik::plugin::Android {

class AdsMyTargetAndroid : public AdsMyNetworkAndroid<AdsMyTargetAndroid, zentrik::sdk::AdsMyTargetBridge> {
public:
    static constexpr const char* AdsMyTargetName = "zentrik.plugin.myads.mytarget.AdsMyTarget";
    static constexpr const char* IFAdsMyTargetName = "zentrik.plugin.myads.mytarget.IFAdsMyTarget";

    // Makes the proxy and its Java object (host activity, the proxy as its
    // listener); a missing class or a failing constructor raises
    // AndroidJavaException.
    static std::shared_ptr<AdsMyTargetAndroid> Create() { return Make(AdsMyTargetName); }
    static platform::android::AndroidJavaObject& ObjectOf(AdsMyTargetAndroid& proxy) { return proxy.adsMyTarget; }

    platform::android::AndroidJavaObject adsMyTarget;

private:
    friend class AdsMyNetworkAndroid<AdsMyTargetAndroid, zentrik::sdk::AdsMyTargetBridge>;
    AdsMyTargetAndroid() : AdsMyNetworkAndroid(IFAdsMyTargetName) {}
};

} // namespace zentrik::plugin::Android
