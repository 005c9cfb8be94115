#pragma once
// The Yandex proxy: it owns the plugin's Yandex object and is its listener (see
// AdsMyNetworkAndroid).

#include <memory>

#include "plugin_bridge/AdsMyYandexBridge.h"
#include "plugin_bridge/AdsMyNetworkAndroid.h"

namespace zentrik::plugin::Android {

class AdsMyYandexAndroid : public AdsMyNetworkAndroid<AdsMyYandexAndroid, zentrik::sdk::AdsMyYandexBridge> {
public:
    static constexpr const char* AdsMyYandexName = "zentrik.plugin.myads.myyandex.AdsMyYandex";
    static constexpr const char* IFAdsMyYandexName = "zentrik.plugin.myads.myyandex.IFAdsMyYandex";

    // Makes the proxy and its Java object (host activity, the proxy as its
    // listener); a missing class or a failing constructor raises
    // AndroidJavaException.
    static std::shared_ptr<AdsMyYandexAndroid> Create() { return Make(AdsMyYandexName); }
    static platform::android::AndroidJavaObject& ObjectOf(AdsMyYandexAndroid& proxy) { return proxy.adsMyYandex; }

    platform::android::AndroidJavaObject adsMyYandex;

private:
    friend class AdsMyNetworkAndroid<AdsMyYandexAndroid, zentrik::sdk::AdsMyYandexBridge>;
    AdsMyYandexAndroid() : AdsMyNetworkAndroid(IFAdsMyYandexName) {}
};

} // namespace zentrik::plugin::Android
