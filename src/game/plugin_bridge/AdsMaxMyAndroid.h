#pragma once
// The MAX proxy: it would own the plugin's MAX object and be its listener
// (code 7 to the bridge's app-open entry points, code 3 to its native
// full-screen ones). Nothing builds it in this game.

#include <memory>

#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidJavaProxy.h"
#include "plugin_bridge/AdsMaxMyIF.h"

namespace zentrik::plugin::Android {

using zentrik::sdk::PluginText;

class AdsMaxMyAndroid : public platform::android::AndroidJavaProxy, public zentrik::sdk::AdsMaxMyIF {
public:
    static constexpr const char* AdsMaxMyName = "zentrik.plugin.myads.adsmax.AdsMaxMy";
    static constexpr const char* IFAdsMaxMyName = "zentrik.plugin.myads.adsmax.IFAdsMaxMy";

    // Makes the proxy and its Java object (host activity, the proxy as its
    // listener); a missing class or a failing constructor raises
    // AndroidJavaException.
    static std::shared_ptr<AdsMaxMyAndroid> Create();

    void Initialize() override;
    void loadOpenAd(const PluginText& placement, const PluginText& adsId) override;
    bool showOpenAd(const PluginText& placement, int timeDelay) override;
    void setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) override;
    void loadNativeFull(const PluginText& placement, const PluginText& adsId, int orient) override;
    bool showNativeFull(const PluginText& placement, int timeShowBtClose, int timeDelay,
                        bool isAutoCloseWhenClick) override;

    // Not an operation of the interface.
    void setTestDevices(const PluginText& testDevices);

    platform::android::AndroidJavaObject adsMaxMy;

private:
    AdsMaxMyAndroid();
};

} // namespace zentrik::plugin::Android
