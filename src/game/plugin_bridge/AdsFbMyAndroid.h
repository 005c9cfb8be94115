#pragma once
// The Meta native proxy: it owns the plugin's Meta object and is its
// listener. Callbacks with code 3 go to the bridge's native full-screen
// entry points, code 30 to the native-icon ones; others are dropped, and so
// is every callback while no bridge is live.

#include <memory>

#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidJavaProxy.h"
#include "plugin_bridge/AdsFbMyIF.h"

namespace zentrik::plugin::Android {

using zentrik::sdk::PluginText;

class AdsFbMyAndroid : public platform::android::AndroidJavaProxy, public zentrik::sdk::AdsFbMyIF {
public:
    static constexpr const char* adsFbMyName = "zentrik.plugin.myads.adsfb.AdsFbMy";
    static constexpr const char* IFadsFbMyName = "zentrik.plugin.myads.adsfb.IFAdsFbMy";

    // Makes the proxy and its Java object (host activity, the proxy as its
    // listener); a missing class or a failing constructor raises
    // AndroidJavaException.
    static std::shared_ptr<AdsFbMyAndroid> Create();

    void Initialize() override;
    void setLog(bool isLog) override;
    void setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) override;
    void setCfNtFullFbExcluse(int rows, int columns, const PluginText& areaExcluse) override;
    void loadNativeFull(const PluginText& placement, const PluginText& adsId, int orient) override;
    bool showNativeFull(const PluginText& placement, bool isNham, int timeShowBtClose, int timeDelay,
                        bool isAutoCloseWhenClick) override;
    void loadNativeIcFull(const PluginText& placement, const PluginText& adsId, int orient) override;
    bool showNativeIcFull(const PluginText& placement, bool isNham, int timeShowBtClose, int timeDelay,
                          bool isAutoCloseWhenClick) override;

    // Not an operation of the interface.
    void setTestDevices(const PluginText& testDevices);

    platform::android::AndroidJavaObject adsFbMy;

private:
    AdsFbMyAndroid();
};

} // namespace zentrik::plugin::Android
